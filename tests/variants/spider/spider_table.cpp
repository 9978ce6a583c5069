/*
 * Opens a Spider session on the source tree's content and lets a test rewrite its piles, then drag
 * or tap cards by name. ParseName turns a name into suit and rank, and Shows compares that with
 * card objects, both when card() looks through the piles and when Lay() picks from the logic's
 * full card list. The accessors dereference the session's table, so the constructor has to have
 * opened it. Drag, Tap and TapStock settle the session before returning, so a test reads the table
 * after the move has played out.
 */
#include "tests/variants/spider/spider_table.h"

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "variants/spider/spider_runner_variant.h"

namespace Tessary::Controller::Testing {

namespace {

constexpr int kCards = 104;

// Runs while _session is being initialised, so the variant and content path are in place before
// the session exists. A deal given by the test wins over the seed.
Runner::SessionOptions Options(const SpiderOptions& options) {
  Runner::RegisterSpiderRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  Runner::SessionOptions session;
  session.variant = "spider";
  session.deal = options.deal.empty() ? Platform::PinnedDeal(options.seed, kCards) : options.deal;
  session.settings = options.settings;
  session.instant = options.instant;
  return session;
}

// The face a test name shows: "[7H]" is the seven of hearts face down.
struct NamedFace {
  // Stays -1 when the name could not be read; otherwise the suit in CardId's order, with number
  // counting from 1 for the ace.
  int type = -1;
  int number = 0;
  bool faceUp = true;
};

// "[7H]" loses its brackets and "7H" gives id 19, hence type 19 / 13 = 1 and number 19 % 13 + 1 =
// 7, face down.
NamedFace ParseName(std::string_view name) {
  NamedFace face;
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
    face.faceUp = false;
    name = name.substr(1, name.size() - 2);
  }
  const int id = CardId(name);
  if (id < 0) return face;
  face.type = id / 13;
  face.number = id % 13 + 1;
  return face;
}

bool Shows(const Card& card, const NamedFace& face) {
  return card.CardType == face.type && card.Number == face.number;
}

}  // namespace

// Ranks count from 1 but card numbers from 0, hence rank - 1. Numbers 0 to 12 are spades, so
// swapping the last character changes the suit: SuitRun(3, 1, 'H') gives 3H, 2H, AH. The result is
// empty when high is below low.
std::vector<std::string> SuitRun(int high, int low, char suit) {
  std::vector<std::string> names;
  for (int rank = high; rank >= low; --rank) {
    const std::string spade = CardName(rank - 1);
    names.push_back(spade.substr(0, spade.size() - 1) + suit);
  }
  return names;
}

// The recording audio is installed before Open, so it is there for whatever opening the table
// plays. A constructor cannot use ASSERT, so a failed open is recorded and the object still comes
// into being.
SpiderTable::SpiderTable(SpiderOptions options) : _session(Options(options)) {
  TableAudio::Install(audio);
  const Platform::Status opened = _session.Open();
  if (!opened) ADD_FAILURE() << "the Spider table did not open: " << opened.message();
}

SpiderTable::~SpiderTable() = default;

// These casts are to references, so a table built with another type throws std::bad_cast instead
// of handing out a null.
SpiderCardLogic& SpiderTable::logic() const { return dynamic_cast<SpiderCardLogic&>(*_session.table().logic); }
SpiderGameManager& SpiderTable::manager() const { return dynamic_cast<SpiderGameManager&>(*_session.table().manager); }
SpiderHintManager& SpiderTable::hints() const { return dynamic_cast<SpiderHintManager&>(*_session.table().hints); }
SpiderUndoPerformer& SpiderTable::undo() const { return dynamic_cast<SpiderUndoPerformer&>(*_session.table().undo); }
// at() throws for a number past the last pile, and for a negative one too, since the cast makes it
// huge.
SpiderDeck& SpiderTable::pile(int deckNum) const {
  return dynamic_cast<SpiderDeck&>(*logic().AllDeckArray.at(static_cast<std::size_t>(deckNum)));
}

Card* SpiderTable::card(std::string_view name) const {
  const NamedFace face = ParseName(name);
  Card* anyInPlay = nullptr;
  for (const Platform::Ref<Deck>& each : logic().AllDeckArray) {
    for (auto it = each->CardsArray.rbegin(); it != each->CardsArray.rend(); ++it) {
      Card& card = **it;
      if (!Shows(card, face)) continue;
      // A plain name ends the search at its first face-up match; otherwise the first match met is
      // kept as the fallback, and the scan goes on through the later piles.
      if (card.CardStatus == 1 && face.faceUp) return &card;
      if (anyInPlay == nullptr) anyInPlay = &card;
    }
  }
  return anyInPlay;
}

std::string SpiderTable::Pile(int deckNum) const {
  std::string text;
  for (const Platform::Ref<Card>& each : pile(deckNum).CardsArray) {
    // Reverses ParseName's split: type 1 and number 7 give 1 * 13 + 7 - 1 = 19, "7H".
    const std::string name = CardName(each->CardType * 13 + each->Number - 1);
    text += (text.empty() ? "" : " ") + (each->CardStatus == 1 ? name : "[" + name + "]");
  }
  return text;
}

void SpiderTable::Arrange(const std::map<int, std::vector<std::string>>& piles) { Lay(-1, piles); }

void SpiderTable::ArrangeWithRestUnder(int restPile, const std::map<int, std::vector<std::string>>& piles) {
  Lay(restPile, piles);
}

// Picks all the named cards first and moves cards only afterwards, the unnamed ones before the
// named, so that the named cards end on top of restPile.
void SpiderTable::Lay(int restPile, const std::map<int, std::vector<std::string>>& piles) {
  SpiderCardLogic& rules = logic();
  for (const Platform::Ref<Deck>& each : rules.AllDeckArray) each->Clear();
  // Runs parallel to CardsArray, so a second "8S" passes over the object already picked and takes
  // the next one showing that face.
  std::vector<bool> taken(rules.CardsArray.size(), false);
  std::map<int, std::vector<std::pair<Card*, bool>>> placed;
  for (const auto& [deckNum, names] : piles) {
    for (const std::string& name : names) {
      const NamedFace face = ParseName(name);
      Card* found = nullptr;
      for (std::size_t i = 0; i < rules.CardsArray.size() && found == nullptr; ++i) {
        if (taken[i] || !Shows(*rules.CardsArray[i], face)) continue;
        taken[i] = true;
        found = rules.CardsArray[i].Get();
      }
      // Fails when a face is asked for more often than the table's suits supply it. The return
      // leaves the piles cleared, as nothing has been pushed yet.
      ASSERT_NE(found, nullptr) << "no card left shows " << name;
      placed[deckNum].emplace_back(found, face.faceUp);
    }
  }
  for (std::size_t i = 0; i < rules.CardsArray.size(); ++i) {
    if (taken[i]) continue;
    Card& rest = *rules.CardsArray[i];
    // Arrange passes -1, which switches the unnamed cards off instead of laying them in a pile.
    if (restPile >= 0) {
      pile(restPile).PushCard(rest, true, 0);
    } else {
      rest.IsDraggable = false;
      rest.sceneObject().SetActive(false);
    }
  }
  for (const auto& [deckNum, cards] : placed)
    for (const auto& [card, faceUp] : cards) {
      // An earlier Arrange may have switched this card off as unnamed.
      card->sceneObject().SetActive(true);
      pile(deckNum).PushCard(*card, true, faceUp ? 1 : 0);
    }
  // Layout, drag status and the move search wait until the last card is down, so they work on
  // finished piles.
  for (const Platform::Ref<Deck>& each : rules.AllDeckArray) {
    each->UpdateCardsPosition(false);
    each->UpdateDraggableStatus();
  }
  rules.HintManagerComponent.Use().UpdateAvailableForDragCards(false);
}

// An unknown name returns false without touching the session. The result is taken before settling,
// so it tells what the drag itself did.
bool SpiderTable::Drag(std::string_view name, int deckNum) {
  Card* moved = card(name);
  if (moved == nullptr) return false;
  const bool left = _session.DragTo(*moved, _session.DropPoint(pile(deckNum)));
  _session.Settle();
  return left;
}

void SpiderTable::Tap(std::string_view name) {
  Platform::PointerEventData event;
  if (Card* tapped = card(name)) tapped->OnPointerClick(event);
  _session.Settle();
}

void SpiderTable::TapStock() {
  Platform::PointerEventData event;
  Deck& stock = pile(kStock);
  if (Card* top = stock.GetTopCard())
    top->OnPointerClick(event);
  else
    stock.OnPointerClick(event);
  _session.Settle();
}

}  // namespace Tessary::Controller::Testing
