#include "variants/klondike/klondike_card_logic.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "platform/core/scene_object.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/klondike/klondike_tutorial.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckRule;
using Model::Enum::DeckType;
using Platform::Ref;

int KlondikeCardLogic::CardNums() const { return Public::KLONDIKE_CARD_NUMS; }

KlondikeGameManager* KlondikeCardLogic::KlondikeManager() const {
  return dynamic_cast<KlondikeGameManager*>(GameManagerComponent.Get());
}

void KlondikeCardLogic::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  _animationContainer = fields.Object("animationContainer");
  _blockInputs = fields.Object("blockInputs");
  _noviceGuideCardsContainer = fields.Object("noviceGuideCardsContainer");
}

void KlondikeCardLogic::Awake() {
  // The draw-animation copies need a layer above the cards; a table that
  // authors none gets one in front of the rules object.
  if (_animationContainer) return;
  Platform::SceneObject& container = Platform::SceneObject::Create("AnimationContainer", sceneObject().parent());
  container.transform().SetAnchorMin({0.0f, 0.0f});
  container.transform().SetAnchorMax({1.0f, 1.0f});
  container.transform().SetSizeDelta({0.0f, 0.0f});
  _animationContainer = container;
}

void KlondikeCardLogic::InitRuleToggles() {
  const bool oneCard = !TableHall::Config().NoviceGuide() && TableHall::Config().IsOstrel1CardDraw();
  CurrentRule = oneCard ? DeckRule::ONE_RULE : DeckRule::THREE_RULE;
  _tempRule = CurrentRule;
}

void KlondikeCardLogic::SetRuleImmediately(DeckRule rule) {
  _tempRule = rule;
  CurrentRule = rule;
}

void KlondikeCardLogic::InitCardLogic() {
  InitRuleToggles();
  CardLogic::InitCardLogic();
}

void KlondikeCardLogic::OnNewGameStart() {
  CurrentRule = _tempRule;
  IsGameStarted = true;
}

Platform::Status KlondikeCardLogic::GenerateRandomCardNums() {
  if (TableHall::Config().NoviceGuide())
    return InitSpecificCardNums(std::vector<int>(kTutorialDeal.begin(), kTutorialDeal.end()));
  return TakeMatchDeal("Classic SolitaireData.balls ");
}

void KlondikeCardLogic::InitDeckCards() {
  Deck& stock = *PackDeck;
  // Column c gets c + 1 cards from the top of the stock: column 0 card
  // object 51, column 6 objects 30 down to 24; the stock keeps 0-23.
  for (std::size_t c = 0; c < BottomDeckArray.size(); ++c) {
    Deck& column = *BottomDeckArray[c];
    for (std::size_t k = 0; k <= c; ++k)
      if (Card* card = stock.Pop()) column.PushCard(*card, true, 1);
    column.UpdateCardsPosition(true);
    column.UpdateDraggableStatus();
  }
  stock.UpdateCardsPosition(true);
  if (WasteDeck) WasteDeck->UpdateCardsPosition(true);
  PlayDealAnimation();
}

Platform::Routine KlondikeCardLogic::OnDragEnd(Ref<Card> card) {
  Card* dragged = card.Get();
  const Deck* from = dragged != nullptr ? dragged->GetDeck() : nullptr;
  if (from == nullptr) co_return;
  // The first foundation or column (in pile order) that the card overlaps
  // and that takes it gets it. Whether a pile takes the card is cheaper to
  // ask than where it lies, so that is asked first; the overlap of the
  // piles that refuse only matters for the sound when nothing took it.
  auto target = [](const Deck& pile) {
    return pile.Type == DeckType::DECK_TYPE_ACE || pile.Type == DeckType::DECK_TYPE_BOTTOM;
  };
  for (const Ref<Deck>& each : AllDeckArray) {
    Deck& pile = *each;
    if (target(pile) && pile.AcceptCard(*dragged) && pile.OverlapWithCard(*dragged)) {
      MoveOnDrop(*dragged, pile);
      co_return;
    }
  }
  bool refused = false;
  for (const Ref<Deck>& each : AllDeckArray) refused = refused || (target(*each) && each->OverlapWithCard(*dragged));
  // A waste card let go over empty table goes back quietly; anything else
  // that found no taker was a refused attempt.
  const bool fromStockOrWaste = from->Type == DeckType::DECK_TYPE_WASTE || from->Type == DeckType::DECK_TYPE_PACK;
  if (refused || !fromStockOrWaste) AudioCtrl->Play(AudioType::Error);
}

void KlondikeCardLogic::MoveOnDrop(Card& card, Deck& target) {
  Deck& source = *card.GetDeck();
  if (TableHall::Config().NoviceGuide()) {
    card.HadUsedOneMoveForNoviceGuide = true;
    if (KlondikeGameManager* manager = KlondikeManager()) manager->ShowNoviceGuideNextStep();
  }
  WriteUndoState(false);
  target.PushCardArray(source.PopFromCard(card), true, 1);
  // The source first: the card's own drop re-lays the target once more, so
  // the target's cards end on top of the drawing order either way, and a
  // target laid out last is already in place for that.
  source.UpdateCardsPosition(false);
  target.UpdateCardsPosition(false);
  ActionAfterEachStep();

  ITableMatch* manager = GameManagerComponent.Get();
  auto score = [manager](int value) {
    if (manager != nullptr) manager->AddScoreValue(value);
  };
  if (target.Type == DeckType::DECK_TYPE_ACE) {
    score(Public::SCORE_MOVE_TO_ACE);
    AudioCtrl->PlayMoveToAceLogic();
    return;
  }
  // Reaching a column pays once per card object; a card taken back from a
  // foundation costs the foundation's payment and uses up its column one.
  if (source.Type == DeckType::DECK_TYPE_ACE)
    score(-Public::SCORE_MOVE_TO_ACE);
  else if (!card.HadAddedScoreForBottomDeck)
    score(Public::SCORE_MOVE_TO);
  AudioCtrl->Play(AudioType::Move);
  card.HadAddedScoreForBottomDeck = true;
}

void KlondikeCardLogic::OnClickPack() {
  Deck* stock = PackDeck.Get();
  Deck* waste = WasteDeck.Get();
  if (stock == nullptr || waste == nullptr) return;
  if (!stock->HasCards() && !waste->HasCards()) {
    AudioCtrl->Play(AudioType::Error);
    return;
  }
  WriteUndoState(false);
  if (CurrentRule == DeckRule::THREE_RULE) {
    if (TableHall::Config().NoviceGuide())
      if (KlondikeGameManager* manager = KlondikeManager()) manager->ShowNoviceGuideNextStep();
    DrawThree();
  } else {
    DrawOne();
  }
  IsNeedResetPack = !stock->HasCards();
  ActionAfterEachStep();
}

void KlondikeCardLogic::DrawThree() {
  Deck& stock = *PackDeck;
  Deck& waste = *WasteDeck;
  std::vector<Ref<Card>> drawn;
  for (int i = 0; i < 3; ++i) {
    // An empty stock here means the tap began with it empty: it recycles
    // and draws nothing; the next tap draws.
    if (!stock.HasCards()) {
      MoveFromWasteToPack();
      break;
    }
    Card* card = stock.Pop();
    waste.PushCard(*card, true, 1);
    drawn.emplace_back(card);
    if (!stock.HasCards()) break;
    AudioCtrl->Play(AudioType::MoveToWaste);
  }
  if (drawn.empty()) return;
  // One layout after the draws leaves both piles exactly as a layout after
  // each draw would: every drawn card arrived face up, and the last layout
  // decides positions, faces and drawing order.
  stock.UpdateCardsPosition(false);
  waste.UpdateCardsPosition(false);
  PlayThreeRuleDrawCardsAnimation(drawn);
}

void KlondikeCardLogic::DrawOne() {
  Deck& stock = *PackDeck;
  Deck& waste = *WasteDeck;
  if (!stock.HasCards()) {
    MoveFromWasteToPack();
    return;
  }
  waste.PushCard(*stock.Pop(), true, 1);
  stock.UpdateCardsPosition(false);
  waste.UpdateCardsPosition(false);
  AudioCtrl->Play(AudioType::MoveToWaste);
  PlayDrawOneCardAnimation();
}

void KlondikeCardLogic::CheckWinGame() {
  if (!IsGameStarted || AceDeckArray.empty()) return;
  for (const Ref<Deck>& pile : AceDeckArray)
    if (!pile || pile->CardsCount() != Public::CARD_NUMS_OF_SUIT) return;
  KlondikeGameManager* manager = KlondikeManager();
  if (manager == nullptr) {
    CardLogic::CheckWinGame();
    return;
  }
  IsGameStarted = false;
  manager->PlayAllCardsMovingToSkeletonInitialPositionsAnimation();
}

Card* KlondikeCardLogic::CardObject(int index) const {
  if (index < 0 || index >= static_cast<int>(CardsArray.size())) return nullptr;
  return CardsArray[static_cast<std::size_t>(index)].Get();
}

Deck* KlondikeCardLogic::PileByNum(int deckNum) const {
  if (deckNum < 0 || deckNum >= static_cast<int>(AllDeckArray.size())) return nullptr;
  return AllDeckArray[static_cast<std::size_t>(deckNum)].Get();
}

void KlondikeCardLogic::Raise(Platform::SceneObject& object) {
  Platform::SceneObject* layer = _noviceGuideCardsContainer.Get();
  if (layer == nullptr || object.parent() == layer) return;
  _raised.push_back({object, object.parent(), object.GetSiblingIndex()});
  object.SetParent(layer, true);
}

void KlondikeCardLogic::Lower(Platform::SceneObject& object) {
  for (auto it = _raised.begin(); it != _raised.end(); ++it) {
    if (it->object.id() != object.id()) continue;
    object.SetParent(it->parent.Get(), true);
    object.SetSiblingIndex(it->siblingIndex);
    _raised.erase(it);
    return;
  }
}

void KlondikeCardLogic::MoveCardsToNoviceGuideLayer(int currentGuideStepIndex) {
  const auto& steps = TutorialSteps();
  if (currentGuideStepIndex < 0 || currentGuideStepIndex >= static_cast<int>(steps.size())) return;
  const TutorialStepObjects& step = steps[static_cast<std::size_t>(currentGuideStepIndex)];
  for (int index : step.returnCards) {
    Card* card = CardObject(index);
    if (card == nullptr) continue;
    Lower(card->sceneObject());
    // Back among the other cards, in its pile's drawing order.
    if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
  }
  for (int deckNum : step.returnPiles)
    if (Deck* pile = PileByNum(deckNum)) Lower(pile->sceneObject());
  // Piles first, so a lifted card draws in front of a lifted pile.
  for (int deckNum : step.raisePiles) {
    Deck* pile = PileByNum(deckNum);
    if (pile == nullptr) continue;
    Raise(pile->sceneObject());
    if (pile->Type == DeckType::DECK_TYPE_PACK)
      if (Platform::SceneObject* toggle = pile->sceneObject().Find("Switch")) toggle->SetActive(false);
  }
  for (int index : step.raiseCards)
    if (Card* card = CardObject(index)) Raise(card->sceneObject());
  if (step.showFinishButton)
    if (KlondikeGameManager* manager = KlondikeManager()) manager->ShowNoviceGuideFinishButton();
}

}  // namespace Tessary::Controller
