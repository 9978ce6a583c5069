/*
 * Checks two small value types without building a table: the name given for each pile type, and
 * how a card position converts between float and integer forms.
 */
#include <gtest/gtest.h>

#include "engine/controller/cards/card_position.h"
#include "engine/model/deck_type.h"

namespace Tessary::Model::Enum {
namespace {

TEST(DeckTypeTest, NamesAreTheEnumeratorsAndEmptyOutsideIt) {
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_BOTTOM), "DECK_TYPE_BOTTOM");
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_PYRAMID_TRASH), "DECK_TYPE_PYRAMID_TRASH");
  EXPECT_EQ(DeckTypeName(DeckType::DECK_TYPE_EMPTY), "DECK_TYPE_EMPTY");
  // Neither 0 nor 9 is an enumerator, so the cast values give an empty name.
  EXPECT_EQ(DeckTypeName(static_cast<DeckType>(0)), "");
  EXPECT_EQ(DeckTypeName(static_cast<DeckType>(9)), "");
}

TEST(CardPositionTest, IntegerPositionsTruncateTowardZero) {
  using Controller::CardPosition;
  const CardPosition position(Platform::Vector3{12.9f, -3.7f, -0.2f});
  // Truncation differs from floor below zero: -3.7 gives -3, not -4, and -0.2 gives 0.
  EXPECT_EQ(position.VectorPosInt(), (Controller::Vector3Int{12, -3, 0}));
  EXPECT_EQ(position.VectorPos(), (Platform::Vector3{12.9f, -3.7f, -0.2f}));
  EXPECT_EQ(CardPosition(Controller::Vector2Int{4, -5}).VectorPos(), (Platform::Vector3{4.0f, -5.0f, 0.0f}));
  const CardPosition copy(position);
  EXPECT_EQ(copy, position);
  EXPECT_EQ(CardPosition().VectorPos(), Platform::Vector3{});
}

}  // namespace
}  // namespace Tessary::Model::Enum
