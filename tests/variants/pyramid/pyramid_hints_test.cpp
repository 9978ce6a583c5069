// The Pyramid hint search: a king alone as a Click hint, pairs with the
// stock's or the waste's top card, and layout pairs in both directions, in
// card-list order; auto-complete is never offered.

#include <gtest/gtest.h>

#include "tests/variants/pyramid/pyramid_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::HintAnimationType;
using Model::Enum::DeckType;

std::shared_ptr<PyramidLayoutData> Triangle() {
  return MakePyramidLayout(1, {{1, 1, {2, 3}, {0, 110}}, {2, 0, {}, {-86, 0}}, {3, 0, {}, {86, 0}}});
}

struct Hint {
  int card;
  DeckType destination;
  HintAnimationType type;
  bool operator==(const Hint&) const = default;
};

std::vector<Hint> Listed(const PyramidTableView& t) {
  std::vector<Hint> hints;
  for (const auto& hint : t.hints->Hints)
    hints.push_back({hint.HintCard->CardNumber, hint.DestinationDeck ? hint.DestinationDeck->Type : DeckType::DECK_TYPE_EMPTY,
                     hint.Type});
  return hints;
}

int N(std::string_view card) { return PyramidCardNumber(card); }

TEST(PyramidHints, FindKingsPairsWithTheStockTopAndLayoutPairsEachWay) {
  struct Case {
    const char* name;
    std::vector<std::string_view> slots, stockTop;
    std::vector<Hint> hints;
  };
  const auto L = DeckType::DECK_TYPE_PYRAMID;
  const auto S = DeckType::DECK_TYPE_PACK;
  const auto Move = HintAnimationType::Move;
  // Card-list order is card-object order: the stock's top card comes
  // before the layout's, and slot 3's before slot 2's.
  const Case cases[] = {
      {"a layout pair gives a hint each way", {"9H", "6H", "7D"}, {"2C"}, {{N("7D"), L, Move}, {N("6H"), L, Move}}},
      {"a layout card and the stock top",
       {"9H", "7H", "2D"},
       {"6D"},
       {{N("6D"), L, Move}, {N("7H"), S, Move}}},
      {"a king alone, and nothing else for it",
       {"9H", "KH", "QD"},
       {"AC"},
       {{N("AC"), L, Move}, {N("QD"), S, Move}, {N("KH"), DeckType::DECK_TYPE_EMPTY, HintAnimationType::Click}}},
      {"a covered card gives none", {"6H", "7H", "2D"}, {"3C"}, {}},
  };
  for (const Case& c : cases) {
    PyramidFixture table({Triangle()});
    table.Open(PyramidDeal(c.slots, c.stockTop));
    EXPECT_EQ(Listed(*table.table), c.hints) << c.name;
    EXPECT_TRUE(table.table->hints->AutoCompleteHints.empty()) << c.name;
  }
}

TEST(PyramidHints, TheHintButtonWalksThroughTheListAndPutsEachCardBack) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}, {"2C"}));
  const PyramidTableView& t = *table.table;
  const Platform::Vector3 six = table.InSlot(2)->transform().position();
  ASSERT_EQ(t.hints->Hints.size(), 2u);
  table.session->Run(Runner::TableCommand{Runner::TableCommand::Kind::Hint});
  EXPECT_EQ(t.hints->CurrentHintIndex, 1);
  table.session->Run(Runner::TableCommand{Runner::TableCommand::Kind::Hint});
  EXPECT_EQ(t.hints->CurrentHintIndex, 0);
  EXPECT_EQ(table.InSlot(2)->transform().position(), six);
  EXPECT_FALSE(t.trash->HasCards()) << "a hint removes nothing";
}

}  // namespace
}  // namespace Tessary::Controller::Testing
