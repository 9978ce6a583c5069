/*
 * Deals a TriPeaks table, carries out its two moves, pays for them and ends the match. A dropped
 * layout card or a stock tap takes the same path: write the undo state, move the card, lay both
 * piles out again, then run the step's bookkeeping. IdsInWaste links these rules to the layout
 * pile, which reads it to decide which cards are open, so it has to be current before that pile is
 * laid out. The end of a match is either immediate or delayed behind the perfect-clear effect.
 */
#include "variants/tripeaks/tripeaks_card_logic.h"

#include <algorithm>
#include <iterator>

#include "engine/controller/match/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/tweens.h"
#include "platform/ui/image.h"
#include "variants/layouts/layout_slot_scale.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_deck.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {

constexpr std::string_view kTag = "Tripeaks";

// The drop has been decided by the time OnDragEnd returns.
Platform::Routine AlreadyDone() { co_return; }

// An effect the layout does not supply is a null reference and is skipped.
void Show(const Ref<Platform::SceneObject>& object) {
  if (Platform::SceneObject* shown = object.Get()) shown->SetActive(true);
}

void Hide(const Ref<Platform::SceneObject>& object) {
  if (Platform::SceneObject* shown = object.Get()) shown->SetActive(false);
}

}  // namespace

void TripeaksCardLogic::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  if (Deck* layout = fields.ComponentAt<Deck>("layoutPile")) {
    TripeaksDeck = layout;
    // The pile reaches these rules through this link. Without it, each card with a covering slot
    // stays blocked even after that slot is played, and slot positions go unscaled.
    layout->CardLogicComponent = this;
  }
  _animationContainer = fields.Object("animationContainer");
  BlockInputs = fields.Object("blockInputs");
  Plus200Spine = fields.Object("plus200Spine");
  Plus400Spine = fields.Object("plus400Spine");
  Plus800Spine = fields.Object("plus800Spine");
  PerfectSpine = fields.Object("perfectSpine");
  // A table without layouts is told so when it deals.
  LayoutContainer = std::make_shared<TripeaksLayoutContainer>();
  (void)LayoutContainer->TakeAuthoredLayouts();
}

float TripeaksCardLogic::LayoutPositionScale() const { return LayoutSlotScale(*this); }

void TripeaksCardLogic::InitAllDeckArray() {
  AllDeckArray.clear();
  for (const Ref<Deck>& pile : AceDeckArray) {
    if (!pile) continue;
    pile->Type = DeckType::DECK_TYPE_ACE;
    AllDeckArray.push_back(pile);
  }
  const std::pair<const Ref<Deck>*, DeckType> piles[] = {{&TripeaksDeck, DeckType::DECK_TYPE_TRIPEAKS},
                                                         {&WasteDeck, DeckType::DECK_TYPE_WASTE},
                                                         {&PackDeck, DeckType::DECK_TYPE_PACK}};
  for (const auto& [pile, type] : piles) {
    if (!*pile) continue;
    (*pile)->Type = type;
    AllDeckArray.push_back(*pile);
  }
  // A pile's number is its index here. Missing piles were skipped above, so the numbers have no
  // gaps: without foundations the layout is 0, the waste 1 and the stock 2.
  for (std::size_t i = 0; i < AllDeckArray.size(); ++i) AllDeckArray[i]->DeckNum = static_cast<std::int32_t>(i);
}

Platform::Status TripeaksCardLogic::Shuffle(bool bReplay) {
  // The deal reads the chosen layout, so the choice comes first, and a failed choice returns
  // before the base shuffle starts.
  if (Platform::Status chosen = ChooseDealLayout(LayoutContainer.get(), isFirstGeneration, bReplay, kTag); !chosen)
    return chosen;
  return CardLogic::Shuffle(bReplay);
}

void TripeaksCardLogic::InitDeckCards() {
  Deck& stock = *PackDeck;
  // Ids left from an earlier deal would count slots as played and open cards that are still
  // covered.
  IdsInWaste.clear();
  if (Deck* waste = WasteDeck.Get()) {
    if (Card* first = stock.Pop()) waste->PushCard(*first, true, 1);
    waste->UpdateCardsPosition(true);
    waste->UpdateDraggableStatus();
  }
  if (Deck* layout = TripeaksDeck.Get()) DealIntoLayout<TripeaksCard, &AsTripeaksCard>(stock, *layout, *LayoutContainer);
  stock.UpdateCardsPosition(true);
  stock.UpdateDraggableStatus();
}

Platform::Routine TripeaksCardLogic::OnDragEnd(Ref<Card> card) {
  DropCard(card.Get());
  return AlreadyDone();
}

// Plays the card, sounds the error or does nothing. Piles other than the waste are noted without
// an overlap test, so a layout card dropped on empty space sounds the error, while a stock card
// that misses the waste stays silent. A refusal by the waste sounds it for either.
void TripeaksCardLogic::DropCard(Card* dropped) {
  TripeaksCard* card = AsTripeaksCard(dropped);
  if (card == nullptr) return;
  bool otherPileMet = false;
  bool refused = false;
  for (const Ref<Deck>& pile : AllDeckArray) {
    auto* deck = dynamic_cast<Controller::TripeaksDeck*>(pile.Get());
    if (deck == nullptr) continue;
    if (deck->Type != DeckType::DECK_TYPE_WASTE) {
      otherPileMet = true;
      continue;
    }
    if (!deck->OverlapWithCard(*card)) continue;
    Deck* from = card->GetDeck();
    if (from == nullptr) continue;
    if (!deck->AcceptCard(*card)) {
      refused = true;
      continue;
    }
    PlayOntoWaste(*card, *from, *deck);
    return;
  }
  const Deck* from = card->GetDeck();
  const bool fromStock = from != nullptr && from->Type == DeckType::DECK_TYPE_PACK;
  if (refused || (otherPileMet && !fromStock)) PlayError();
}

void TripeaksCardLogic::PlayOntoWaste(TripeaksCard& card, Deck& from, Deck& waste) {
  const std::int32_t slotId = card.Info->Id;
  // The id goes in before the source pile is laid out again, because that step opens a card only
  // when every slot covering it is in the set. If slots 5 and 6 cover a card and 5 is already in,
  // playing 6 opens it within this move.
  if (slotId >= 1) IdsInWaste.insert(slotId);
  WriteUndoState(false);
  from.RemoveCard(card);
  waste.PushCard(card, true, 1);
  // The waste last, so its cards stay in front: the dragged card's drop lays
  // its new pile out again and then finds them there already.
  from.UpdateCardsPosition(false);
  waste.UpdateCardsPosition(false);
  // Paid before the step's bookkeeping: that may end the match for lack of
  // moves, and the total it reports must include this card.
  PayForPlay(slotId);
  ActionAfterEachStep();
  AudioCtrl->Play(AudioType::MoveToAce);
}

void TripeaksCardLogic::PayForPlay(std::int32_t slotId) {
  ITableMatch* manager = GameManagerComponent.Get();
  const Platform::Vector2 effectAt = GetScoreSpinePlayingPositionByCardInfoID(slotId);
  const bool peakTop = std::find(std::begin(kPeakTopIds), std::end(kPeakTopIds), slotId) != std::end(kPeakTopIds);
  if (peakTop) {
    // The count before this play picks the bonus and the effect, whichever peak it is. The first
    // peak top on a table brings 200 + 60 = 260, the second 460 and the third 860; a fourth,
    // possible after an undo or a new deal, brings 60 and no effect.
    const int previous = currentPyramidTopAddingCount++;
    const Ref<Platform::SceneObject>* effects[] = {&Plus200Spine, &Plus400Spine, &Plus800Spine};
    if (previous < static_cast<int>(std::size(kPeakTopBonuses))) {
      if (manager != nullptr) manager->AddScoreValue(kPeakTopBonuses[previous]);
      if (Platform::SceneObject* effect = effects[previous]->Get()) {
        effect->transform().SetAnchoredPosition(effectAt);
        // Off and on again, so an effect still showing plays from its start.
        effect->SetActive(false);
        effect->SetActive(true);
      }
    }
  }
  if (manager != nullptr) manager->AddScoreValue(Public::SCORE_TRIPEAKS_MOVE_TO);
}

void TripeaksCardLogic::OnClickPack() {
  Deck* stock = PackDeck.Get();
  Deck* waste = WasteDeck.Get();
  if (stock == nullptr || waste == nullptr || !stock->HasCards()) {
    PlayError();
    return;
  }
  WriteUndoState(false);
  // Nothing is added to IdsInWaste, so a draw opens no covered card and the layout pile need not
  // be laid out again.
  waste->PushCard(*stock->Pop(), true, 1);
  stock->UpdateCardsPosition(false);
  waste->UpdateCardsPosition(false);
  AudioCtrl->Play(AudioType::MoveToWaste);
  // Runs after the waste is laid out: the flight ends at the card's final position, and laying out
  // would switch the hidden card on again.
  PlayDrawOneCardAnimation(*waste->GetTopCard());
  ActionAfterEachStep();
}

// An empty layout wins even with stock left. Otherwise the match goes on while the stock has a
// card, even if no layout card fits at the moment.
void TripeaksCardLogic::CheckWinGame() {
  const Deck* layout = TripeaksDeck.Get();
  if (layout != nullptr && !layout->HasCards()) {
    PlayPerfectSpineThenEndGame();
    return;
  }
  const Deck* stock = PackDeck.Get();
  if ((stock != nullptr && stock->HasCards()) || HasPlayableCard()) return;
  EndWithTheEndWindow();
}

void TripeaksCardLogic::EndWithTheEndWindow() {
  // The block keeps the cards still while the match ends; the end window
  // then lies under it and must take the player's Continue.
  Show(BlockInputs);
  // Both endings come through here, so this call also runs for a match that is out of moves.
  GameManagerComponent->HasWinGame();
  Hide(BlockInputs);
}

// Relies on the IsDraggable marks from the last time the layout pile was laid out, so they must be
// current. An empty waste accepts any open card.
bool TripeaksCardLogic::HasPlayableCard() const {
  const Deck* layout = TripeaksDeck.Get();
  Deck* waste = WasteDeck.Get();
  if (layout == nullptr || waste == nullptr) return false;
  for (const Ref<Card>& card : layout->CardsArray)
    if (card->IsDraggable && waste->AcceptCard(*card)) return true;
  return false;
}

void TripeaksCardLogic::PlayPerfectSpineThenEndGame() {
  Show(BlockInputs);
  Show(PerfectSpine);
  // The state is final: the delay only lets the effect play. Bound to this
  // deal, so a deal started meanwhile is not ended by it; a match that ends
  // meanwhile (the clock running out) keeps its one result.
  const int deal = DealCount();
  // The sequence has this object as its target, which is how ResetForNewGame can cancel it.
  Platform::NewSequence()
      .AppendInterval(kPerfectSpineSeconds)
      .AppendCallback([this, deal] {
        // EndWithTheEndWindow uses the game manager without a test, so it is checked here.
        if (GameManagerComponent.Get() != nullptr && DealCount() == deal) EndWithTheEndWindow();
      })
      .SetIgnoreTimeScale()
      .SetTarget(*this);
  // Cleared at once and not in the callback, so the match no longer counts as started while the
  // effect plays.
  IsGameStarted = false;
}

void TripeaksCardLogic::PlayDrawOneCardAnimation(Card& card) {
  Platform::SceneObject* container = _animationContainer.Get();
  const Deck* stock = PackDeck.Get();
  if (container == nullptr || stock == nullptr) return;
  // With tweens completing at once the picture would land in this very
  // frame on a waste whose cards lie on one another: nothing to show.
  if (Platform::Engine::Current().tweens().completeInstantly()) return;
  // Hidden only after the early returns above, since it is the end of the flight that shows the
  // card again.
  card.sceneObject().SetActive(false);
  Platform::SceneObject& copy = Platform::SceneObject::Create("DrawnCard", container);
  copy.transform().SetSizeDelta(card.transform().sizeDelta());
  copy.transform().SetLocalScale(Platform::Vector3::One());
  Platform::Image& picture = copy.AddComponent<Platform::Image>();
  picture.SetRaycastTarget(false);
  if (const Platform::Image* face = card.BackgroundImage.Get()) picture.SetSprite(face->sprite());
  copy.transform().SetPosition(stock->transform().position());
  copy.SetActive(true);
  Platform::MoveTo(copy, card.transform().position(), kDrawAnimationSeconds)
      .OnComplete([self = Ref<TripeaksCardLogic>(this)] {
        if (TripeaksCardLogic* logic = self.Get()) logic->DestroyAnimationCardsAndEnableOriginal();
      });
}

void TripeaksCardLogic::CompleteAnimations() {
  CardLogic::CompleteAnimations();
  Platform::SceneObject* container = _animationContainer.Get();
  if (container == nullptr) return;
  // The pictures are collected first because finishing one flight destroys all the container's
  // children, which would upset a loop over the container itself.
  std::vector<Ref<Platform::SceneObject>> pictures;
  for (int i = 0; i < container->childCount(); ++i) pictures.emplace_back(container->GetChild(i));
  Platform::TweenManager& tweens = Platform::Engine::Current().tweens();
  for (const Ref<Platform::SceneObject>& picture : pictures)
    if (Platform::SceneObject* object = picture.Get()) tweens.KillTweensOf(*object, true);
}

// One landing ends every flight: a second drawn card still on its way is shown and its picture
// removed too. All waste cards are switched on here; the next layout of the pile hides all but the
// top two again.
void TripeaksCardLogic::DestroyAnimationCardsAndEnableOriginal() {
  if (const Deck* waste = WasteDeck.Get())
    for (const Ref<Card>& card : waste->CardsArray) card->sceneObject().SetActive(true);
  Platform::SceneObject* container = _animationContainer.Get();
  if (container == nullptr) return;
  for (int i = 0; i < container->childCount(); ++i) Platform::Destroy(&container->GetChild(i));
}

void TripeaksCardLogic::ResetForNewGame() {
  isFirstGeneration = true;
  currentPyramidTopAddingCount = 0;
  // Until the next deal the deal number still matches, so the callback's own check would not stop
  // a pending perfect-clear end.
  Platform::KillTweensOf(*this);
  for (const Ref<Platform::SceneObject>* shown : {&Plus200Spine, &Plus400Spine, &Plus800Spine, &PerfectSpine, &BlockInputs})
    if (Platform::SceneObject* object = shown->Get()) object->SetActive(false);
  DestroyAnimationCardsAndEnableOriginal();
}

// Looks only at the slot's own list, so a card whose covering cards have all been played still
// counts as overlapped.
bool TripeaksCardLogic::CheckOverlaping(const TripeaksCard& card) const { return card.OverlapsByAny(); }

// Layout cards keep their slot record on the waste, so the ids can be read back from the cards.
// Run it before the layout pile's draggable marks are refreshed, as they depend on this set.
void TripeaksCardLogic::UpdateIdsInWasteDeck() {
  IdsInWaste.clear();
  const Deck* waste = WasteDeck.Get();
  if (waste == nullptr) return;
  for (const Ref<Card>& each : waste->CardsArray)
    if (const TripeaksCard* card = AsTripeaksCard(each.Get()); card != nullptr && card->Info->Id > 0)
      IdsInWaste.insert(card->Info->Id);
}

// The cases repeat kPeakTopIds, so a changed id must be changed here too, or its effect plays at
// zero.
Platform::Vector2 TripeaksCardLogic::GetScoreSpinePlayingPositionByCardInfoID(int infoID) {
  switch (infoID) {
    case 28: return {-368.0f, 383.0f};
    case 29: return {0.0f, 383.0f};
    case 30: return {368.0f, 383.0f};
    default: return {};
  }
}

// With 30 slots, 5 undos and 100 seconds at 2 points, this gives 1800 + 1400 + 5 * 860 + 200 =
// 7700. The biggest play uses the last bonus, so the bonuses must stay in rising order.
int TripeaksCardLogic::MaxScore(int layoutSlots, int undoCounts, int startingSeconds, int pointsPerSecond) {
  int bonuses = 0;
  for (int bonus : kPeakTopBonuses) bonuses += bonus;
  const int biggestPlay = Public::SCORE_TRIPEAKS_MOVE_TO + kPeakTopBonuses[std::size(kPeakTopBonuses) - 1];
  return layoutSlots * Public::SCORE_TRIPEAKS_MOVE_TO + bonuses + undoCounts * biggestPlay +
         startingSeconds * pointsPerSecond;
}

void TripeaksCardLogic::PlayError() { AudioCtrl->Play(AudioType::Error); }

}  // namespace Tessary::Controller
