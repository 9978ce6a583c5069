#include <gtest/gtest.h>

#include "engine/model/deck_type.h"

namespace Tessary::Model::Enum {
namespace {

TEST(DeckTypeTest, NamesAreTheEnumeratorsAndEmptyOutsideIt) {
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_BOTTOM), "DECK_TYPE_BOTTOM");
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_PYRAMID_TRASH), "DECK_TYPE_PYRAMID_TRASH");
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_EMPTY), "DECK_TYPE_EMPTY");
  EXPECT_EQ(DeckTypeName(static_cast<DeckType>(0)), "");
  EXPECT_EQ(DeckTypeName(static_cast<DeckType>(9)), "");
}

}  // namespace
}  // namespace Tessary::Model::Enum
