/*
 * Runs the Pyramid table: it deals into the layout, removes cards that are dropped, draws from the
 * stock and notices a win. OnDragEnd tries the three kinds of removal in turn, and `removed` tells
 * it when to stop. A removal saves the undo state, moves the cards between piles and pays the
 * score at once; only then do the cards fly, and FinishRemoval settles the piles. Since a new deal
 * can start during a flight, the deal number is taken beforehand and compared afterwards.
 */
#include "variants/pyramid/pyramid_card_logic.h"

#include <algorithm>
#include <vector>

#include "engine/controller/cards/math_utils.h"
#include "engine/controller/cards/table_hall.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"
#include "variants/layouts/layout_slot_scale.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_deck.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {

constexpr std::string_view kTag = "Pyramid";

// How high above its path each flight's control point rises.
constexpr Platform::Vector2 kKingRise{75.0f, 125.0f};
// x and y are not coordinates here but the least and greatest rise, between which RandomOffset
// draws: 75 to 125 for this one.
constexpr Platform::Vector2 kStockPartnerRise{75.0f, 125.0f};
constexpr Platform::Vector2 kStockCardRise{150.0f, 175.0f};
constexpr Platform::Vector2 kLayoutPartnerRise{150.0f, 200.0f};
constexpr Platform::Vector2 kLayoutCardRise{75.0f, 125.0f};

}  // namespace

void PyramidCardLogic::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  if (Deck* layout = fields.ComponentAt<Deck>("layoutPile")) {
    PyramidDeck = layout;
    // The pile needs this link back to the logic. A pile the fields do not name stays unset, which
    // the methods below test for.
    layout->CardLogicComponent = this;
  }
  if (Deck* trash = fields.ComponentAt<Deck>("trash")) {
    PyramidTrashDeck = trash;
    trash->CardLogicComponent = this;
  }
  // A table without layouts is told so when it deals.
  LayoutContainer = std::make_shared<PyramidLayoutContainer>();
  (void)LayoutContainer->TakeAuthoredLayouts();
}

bool PyramidCardLogic::IsLandscape() const {
  return OrientationComponent->CurrentScreen() == OrientationScreen::Landscape;
}

float PyramidCardLogic::LayoutPositionScale() const { return LayoutSlotScale(*this); }

void PyramidCardLogic::InitAllDeckArray() {
  // DeckNum is the pile's place in this array, not a fixed number per type: with all four piles
  // the waste is 2, without a trash it is 1. Changing the order of the table below renumbers the
  // piles.
  AllDeckArray.clear();
  const std::pair<const Ref<Deck>*, DeckType> piles[] = {{&PyramidDeck, DeckType::DECK_TYPE_PYRAMID},
                                                         {&PyramidTrashDeck, DeckType::DECK_TYPE_PYRAMID_TRASH},
                                                         {&WasteDeck, DeckType::DECK_TYPE_WASTE},
                                                         {&PackDeck, DeckType::DECK_TYPE_PACK}};
  for (const auto& [pile, type] : piles) {
    if (!*pile) continue;
    (*pile)->Type = type;
    AllDeckArray.push_back(*pile);
  }
  for (std::size_t i = 0; i < AllDeckArray.size(); ++i) AllDeckArray[i]->DeckNum = static_cast<std::int32_t>(i);
}

Platform::Status PyramidCardLogic::GenerateRandomCardNums() {
  // A match brings its own deal, which takes the place of the random one.
  if (TableHall::Data().SolitaireData() != nullptr) return TakeMatchDeal("Pyramid SolitaireData.balls ");
  return CardLogic::GenerateRandomCardNums();
}

Platform::Status PyramidCardLogic::Shuffle(bool bReplay) {
  // The layout is chosen first, and when that fails the base shuffle does not run.
  if (Platform::Status chosen = ChooseDealLayout(LayoutContainer.get(), isFirstGeneration, bReplay, kTag); !chosen)
    return chosen;
  return CardLogic::Shuffle(bReplay);
}

void PyramidCardLogic::InitDeckCards() {
  Deck& stock = *PackDeck;
  if (Deck* waste = WasteDeck.Get()) {
    waste->UpdateCardsPosition(true);
    waste->UpdateDraggableStatus();
  }
  if (Deck* layout = PyramidDeck.Get()) DealIntoLayout<PyramidCard, &AsPyramidCard>(stock, *layout, *LayoutContainer);
  if (Deck* trash = PyramidTrashDeck.Get()) trash->UpdateCardsPosition(true);
  // Done after DealIntoLayout, which works on the stock too, so that the positions and draggable
  // flags match the cards left in it.
  stock.UpdateCardsPosition(true);
  stock.UpdateDraggableStatus();
}

Platform::Routine PyramidCardLogic::OnDragEnd(Ref<Card> card) {
  bool removed = false;
  // Each attempt clears `removed` itself and sets it only when cards have changed piles. The error
  // sound is therefore heard just when all three have declined the drop.
  co_await OnDragEndKing(card, removed);
  if (removed) co_return;
  co_await OnDragEndDefault(card, removed);
  if (removed) co_return;
  co_await OnDragEndWithPyramidDeck(card, removed);
  if (!removed) AudioCtrl->Play(AudioType::Error);
}

Platform::Routine PyramidCardLogic::OnDragEndKing(Ref<Card> card, bool& removed) {
  removed = false;
  Card* king = card.Get();
  Deck* trash = PyramidTrashDeck.Get();
  // A king, whose Number equals the size of a suit, is the one card that goes without a partner.
  if (king == nullptr || trash == nullptr || king->Number != Public::CARD_NUMS_OF_SUIT) co_return;
  // Taken before the move, because afterwards GetDeck names the trash and the old pile could no
  // longer be refreshed.
  const Ref<Deck> from(king->GetDeck());
  if (!from) co_return;
  const int deal = DealCount();
  // Must precede the pile changes, so that the saved state is the one before the removal.
  WriteUndoState(false);
  from->RemoveCard(*king);
  trash->PushCard(*king, false, 1);
  PayForRemoval();
  // Set before the flight because the piles have already changed; a flight cut short does not take
  // the removal back.
  removed = true;
  co_await BezierMoveTo(card, king->transform().position(), trash->transform().position(), RandomOffset(kKingRise),
                        kRemovalSeconds);
  FinishRemoval(deal, {from, PyramidTrashDeck});
}

Platform::Routine PyramidCardLogic::OnDragEndDefault(Ref<Card> card, bool& removed) {
  removed = false;
  Card* dropped = card.Get();
  Deck* trash = PyramidTrashDeck.Get();
  if (dropped == nullptr || trash == nullptr) co_return;
  for (const Ref<Deck>* candidate : {&WasteDeck, &PackDeck}) {
    // Controller:: is needed, as the member PyramidDeck hides the class of the same name here. A
    // pile of another class gives null and is passed over.
    auto* pile = dynamic_cast<Controller::PyramidDeck*>(candidate->Get());
    if (pile == nullptr || (pile->Type != DeckType::DECK_TYPE_WASTE && pile->Type != DeckType::DECK_TYPE_PACK)) continue;
    if (!pile->OverlapWithCard(*dropped) || !pile->AcceptCard(*dropped)) continue;
    const Ref<Deck> from(dropped->GetDeck());
    if (!from) co_return;
    const int deal = DealCount();
    WriteUndoState(false);
    from->RemoveCard(*dropped);
    // Popped only after the dropped card has left its pile; otherwise a card dropped on its own
    // pile could be popped as its own partner.
    const Ref<Card> partner(pile->Pop());
    trash->PushCard(*partner, false, 1);
    trash->PushCard(*dropped, false, 1);
    PayForRemoval();
    removed = true;
    co_await FlyPair(partner, kStockPartnerRise, card, kStockCardRise);
    FinishRemoval(deal, {*candidate, from, PyramidTrashDeck});
    co_return;
  }
}

Platform::Routine PyramidCardLogic::OnDragEndWithPyramidDeck(Ref<Card> card, bool& removed) {
  removed = false;
  Card* dropped = card.Get();
  auto* layout = dynamic_cast<Controller::PyramidDeck*>(PyramidDeck.Get());
  Deck* trash = PyramidTrashDeck.Get();
  if (dropped == nullptr || layout == nullptr || trash == nullptr) co_return;
  // A copy without the dropped card: RemoveCard below changes CardsArray while the loop still
  // holds `each`, and a card must not be matched with itself.
  std::vector<Ref<Card>> others;
  others.reserve(layout->CardsArray.size());
  for (const Ref<Card>& each : layout->CardsArray)
    if (each.Get() != dropped) others.push_back(each);
  for (const Ref<Card>& each : others) {
    Card& second = *each;
    // The first card in pile order that both overlaps and fits is taken, even if the dropped card
    // touches a better centred one further on.
    if (!layout->OverlapWithCard(*dropped, second) || !layout->AcceptCard(*dropped, second)) continue;
    const Ref<Deck> from(dropped->GetDeck());
    if (!from) co_return;
    const int deal = DealCount();
    WriteUndoState(false);
    from->RemoveCard(*dropped);
    layout->RemoveCard(second);
    trash->PushCard(second, false, 1);
    trash->PushCard(*dropped, false, 1);
    PayForRemoval();
    removed = true;
    co_await FlyPair(each, kLayoutPartnerRise, card, kLayoutCardRise);
    FinishRemoval(deal, {PyramidDeck, from, PyramidTrashDeck});
    co_return;
  }
}

Platform::Routine PyramidCardLogic::FlyPair(Ref<Card> partner, Platform::Vector2 partnerRise, Ref<Card> card,
                                            Platform::Vector2 cardRise) {
  const Deck* trash = PyramidTrashDeck.Get();
  if (trash == nullptr || !partner || !card) co_return;
  const Platform::Vector3 to = trash->transform().position();
  // The partner flies on a routine of its own, so both travel at once.
  Platform::RoutineHandle partnerFlight = StartRoutine(
      BezierMoveTo(partner, partner->transform().position(), to, RandomOffset(partnerRise), kRemovalSeconds));
  co_await BezierMoveTo(card, card->transform().position(), to, RandomOffset(cardRise), kRemovalSeconds);
  // The two flights last equally long but run as separate routines, so the partner may still be
  // under way. Waiting here lets FinishRemoval run after both.
  if (partnerFlight.IsRunning()) {
    Platform::WaitUntil landed([&partnerFlight] { return !partnerFlight.IsRunning(); });
    co_await landed;
  }
}

Platform::Routine PyramidCardLogic::BezierMoveTo(Ref<Card> target, Platform::Vector3 from, Platform::Vector3 to,
                                                 Platform::Vector3 offset, float time) {
  Card* card = target.Get();
  if (card == nullptr) co_return;
  // Counted while the frame lives, so a flight stopped midway is uncounted too.
  struct Counted {
    int& flights;
    explicit Counted(int& count) : flights(++count) {}
    ~Counted() { --flights; }
  } counted(_flights);
  card->sceneObject().SetAsLastSibling();
  // The control point lies near the target's x and above the start's y, which bends the path. From
  // (0, 0) to (300, 200) with offset (20, 100) it is (320, 100).
  const Platform::Vector3 control(to.x + offset.x, from.y + offset.y, 0.0f);
  // With tweens completing at once the flight lands in the frame it starts.
  const bool instant = Platform::Engine::Current().tweens().completeInstantly() || time <= 0.0f;
  // A new deal meanwhile has laid the card out where it now belongs.
  const int deal = DealCount();
  float t = 0.0f;
  while (true) {
    // An instant flight goes straight to 1 and so avoids dividing by a zero time. Otherwise, with
    // time 0.5 and frames of 0.2 s, t runs 0.4, 0.8, 1.2 and the loop ends.
    t = instant ? 1.0f : t + Platform::Time::deltaTime() / time;
    card->SetPosition(MathUtils::EvaluateBezierValue(from, control, to, t));
    if (!instant) {
      Platform::NextFrame frame;
      co_await frame;
      // Fetched anew after each wait, since the card may have been destroyed while the routine was
      // suspended.
      card = target.Get();
      if (card == nullptr || DealCount() != deal) co_return;
    }
    // A removed card already belongs to the trash while it flies, so it is the trash that is told
    // of each new position.
    if (Deck* pile = card->GetDeck()) {
      const Platform::Vector3 at = card->transform().position();
      pile->SetPositionFromCard(*card, at.x, at.y);
    }
    if (t >= 1.0f) co_return;
  }
}

Platform::Vector3 PyramidCardLogic::RandomOffset(Platform::Vector2 rise) {
  return {MathUtils::GetRandomBetween(-50.0f, 50.0f), MathUtils::GetRandomBetween(rise.x, rise.y), 0.0f};
}

void PyramidCardLogic::PayForRemoval() {
  AudioCtrl->Play(AudioType::MoveToAce);
  GameManagerComponent->AddScoreValue(Public::SCORE_MOVE_TO);
}

void PyramidCardLogic::FinishRemoval(int deal, std::initializer_list<Ref<Deck>> piles) {
  // After a new deal these piles hold other cards, and the step must not count towards it.
  if (DealCount() != deal) return;
  for (const Ref<Deck>& pile : piles)
    if (Deck* each = pile.Get()) each->UpdateCardsPosition(false);
  ActionAfterEachStep();
}

void PyramidCardLogic::OnClickPack() {
  Deck* stock = PackDeck.Get();
  Deck* waste = WasteDeck.Get();
  if (stock == nullptr || waste == nullptr || (!stock->HasCards() && !waste->HasCards())) {
    AudioCtrl->Play(AudioType::Error);
    return;
  }
  // Comes after the check for two empty piles, so a tap that does nothing leaves no undo step.
  WriteUndoState(false);
  // Counted before Pop: true when this tap draws the last stock card, false when the stock is
  // already empty.
  IsNeedResetPack = stock->CardsCount() == 1;
  if (stock->HasCards()) {
    waste->PushCard(*stock->Pop(), true, 1);
    stock->UpdateCardsPosition(false);
    waste->UpdateCardsPosition(false);
    AudioCtrl->Play(AudioType::MoveToWaste);
  } else {
    MoveFromWasteToPack();
  }
  ActionAfterEachStep();
}

void PyramidCardLogic::CheckWinGame() {
  const Deck* layout = PyramidDeck.Get();
  // Clearing the layout is enough to win; cards left in the stock or waste do not matter.
  if (layout == nullptr || layout->HasCards()) return;
  GameManagerComponent->HasWinGame();
  IsGameStarted = false;
}

bool PyramidCardLogic::CheckOverlapping(const PyramidCard& card) const { return card.OverlapsByAny(); }

int PyramidCardLogic::MaxScore(int undoCounts, int startingSeconds, int pointsPerSecond) {
  // Allows a payment for each card and each undo, though PayForRemoval pays once for a whole pair.
  // With 2 undos, 300 seconds and 10 points a second, the time part is 3000 and the card count
  // grows by 2.
  return (Public::PYRAMID_CARD_NUMS + undoCounts) * Public::SCORE_MOVE_TO + startingSeconds * pointsPerSecond;
}

}  // namespace Tessary::Controller
