#include "tests/variants/klondike/max_score_game.h"

#include <gtest/gtest.h>

namespace Tessary::Controller::Testing {

namespace {

// Pile numbers of the columns the chains end up in, and of the dug ones.
constexpr int kChainA = kColumn0;      // spades on odd ranks, hearts on even
constexpr int kChainB = kColumn0 + 1;  // hearts on odd ranks, spades on even
constexpr int kChainC = kColumn0 + 2;  // clubs on odd ranks, diamonds on even
constexpr int kChainD = kColumn0 + 3;  // diamonds on odd ranks, clubs on even

bool Move(KlondikeTable& table, std::string_view card, int pile) {
  const bool moved = table.Drag(card, pile);
  if (!moved) ADD_FAILURE() << card << " onto pile " << pile << " was refused";
  return moved;
}

bool FromStock(KlondikeTable& table, std::string_view card, int pile) {
  if (!table.DrawUntilOnWaste(card)) {
    ADD_FAILURE() << card << " never came up from the stock";
    return false;
  }
  return Move(table, card, pile);
}

int FoundationOf(std::string_view card) {
  switch (card.back()) {
    case 'S': return kFoundation0;
    case 'H': return kFoundation0 + 1;
    case 'C': return kFoundation0 + 2;
    default: return kFoundation0 + 3;
  }
}

// The chains' cards from the top (the aces) down to the kings.
std::vector<std::string> FoundationOrder() {
  std::vector<std::string> order;
  for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
    for (const char* suit : {"S", "H", "C", "D"}) order.push_back(std::string(rank) + suit);
  return order;
}

}  // namespace

Deal MaxScoreDeal() {
  return Deal{}
      .Column(0, {"7S"})
      .Column(1, {"6H", "7H"})
      .Column(2, {"5S", "6S", "7C"})
      .Column(3, {"5C", "4H", "5H", "6D"})
      .Column(4, {"5D", "4D", "4S", "3S", "KS"})
      .Column(5, {"AS", "4C", "3C", "3H", "2H", "KH"})
      .Column(6, {"2C", "AC", "AH", "3D", "2D", "2S", "KC"})
      .StockDrawOrder({"AD", "QH", "JS", "10H", "9S", "8H", "QS", "JH", "10S", "9H", "8S", "QD",
                       "JC", "10D", "9C", "8D", "KD", "QC", "JD", "10C", "9D", "8C", "7D", "6C"});
}

bool PlayAllButTheLastCard(KlondikeTable& table) {
  // Three foundation payments replayed by the three undos, before any card
  // has earned a column payment (an undo gives card identities to other
  // card objects, whose marks stay with them).
  for (int undo = 0; undo < 3; ++undo) {
    if (!FromStock(table, "AD", FoundationOf("AD"))) return false;
    table.Undo();
  }
  // The stock's high cards onto the kings on top of columns 4-6.
  for (const char* card : {"QH", "JS", "10H", "9S", "8H"})
    if (!FromStock(table, card, kColumn0 + 4)) return false;
  for (const char* card : {"QS", "JH", "10S", "9H", "8S"})
    if (!FromStock(table, card, kColumn0 + 5)) return false;
  for (const char* card : {"QD", "JC", "10D", "9C", "8D"})
    if (!FromStock(table, card, kColumn0 + 6)) return false;
  // Columns 0-3 dug onto those chains.
  struct Dig {
    const char* card;
    int pile;
  };
  for (const Dig& dig : {Dig{"7S", kColumn0 + 4}, Dig{"7H", kColumn0 + 5}, Dig{"6H", kColumn0 + 4},
                         Dig{"7C", kColumn0 + 6}, Dig{"6S", kColumn0 + 5}, Dig{"5S", kColumn0 + 4},
                         Dig{"6D", kColumn0 + 6}, Dig{"5H", kColumn0 + 5}, Dig{"4H", kColumn0 + 4},
                         Dig{"5C", kColumn0 + 6}})
    if (!Move(table, dig.card, dig.pile)) return false;
  // The chains move to the emptied columns, their kings paid as they go.
  if (!Move(table, "KS", kChainA) || !Move(table, "KH", kChainB) || !Move(table, "KC", kChainC)) return false;
  for (const char* card : {"KD", "QC", "JD", "10C", "9D", "8C", "7D", "6C"})
    if (!FromStock(table, card, kChainD)) return false;
  // The cards the kings covered, dug onto the four chains.
  for (const Dig& dig : {Dig{"3S", kChainA}, Dig{"4S", kChainB}, Dig{"4D", kChainC}, Dig{"5D", kChainD},
                         Dig{"2H", kChainA}, Dig{"3H", kChainB}, Dig{"3C", kChainC}, Dig{"4C", kChainD},
                         Dig{"AS", kChainA}, Dig{"2S", kChainB}, Dig{"2D", kChainC}, Dig{"3D", kChainD},
                         Dig{"AH", kChainB}, Dig{"AC", kChainC}, Dig{"2C", kChainD}})
    if (!Move(table, dig.card, dig.pile)) return false;
  if (!FromStock(table, "AD", kChainD)) return false;
  // Up they go, all but the king of diamonds.
  const std::vector<std::string> order = FoundationOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    if (!Move(table, order[i], FoundationOf(order[i]))) return false;
  return true;
}

bool PlayTheLastCard(KlondikeTable& table) { return Move(table, "KD", FoundationOf("KD")); }

}  // namespace Tessary::Controller::Testing
