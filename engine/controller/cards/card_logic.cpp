/*
 * Runs a deal from set-up to win for a table's rules object: it links piles and services, numbers
 * the cards, deals, and does the bookkeeping after a step. ReadTableFields must fill the lists
 * before InitCardLogic, which registers the piles in AllDeckArray; resetting, undo states and
 * DeckNum all work from that list. Shuffle then resets the piles, settles CardNumberArray, stacks
 * the stock from it and hands over to the variant's InitDeckCards. After a step,
 * ActionAfterEachStep refreshes the hints and tests for a win. Update watches the screen and lands
 * running glides before the piles are laid out again.
 */
#include "engine/controller/cards/card_logic.h"

#include <string>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deal_order.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "engine/controller/cards/table_random.h"
#include "engine/model/public.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {
constexpr std::string_view kTag = "CardLogic";
}  // namespace

void CardLogic::Start() { AudioCtrl = TableAudio::Link(); }

void CardLogic::Update() {
  // The canvas follows a resized window, and with it every pile: a glide
  // aimed at the old places lands before it goes astray. The gaps between
  // a pile's cards are kept in screen pixels, so the piles are laid out
  // again at the new scale and the cards stay where the piles draw them.
  const Platform::Scene& scene = sceneObject().scene();
  const Platform::Vector2 screen = scene.screenSize();
  const float scale = scene.rootScale();
  // Both values are compared exactly, so a frame without a change ends here.
  if (screen.SameBits(_screenSize) && scale == _rootScale) return;
  // No width is recorded before the first pass, so that pass only stores size and scale: there is
  // no earlier layout to correct.
  const bool resized = _screenSize.x > 0.0f;
  _screenSize = screen;
  _rootScale = scale;
  if (!resized) return;
  CompleteGlides();
  if (OrientationComponent.IsSet()) OrientationComponent->SetOrientation();
}

void CardLogic::OnDisable() { Hints().ResetHint(); }

void CardLogic::ReadTableFields(const Platform::LayoutFields& fields) {
  CardsArray = ReadComponentList<Card>(fields, "cards");
  AceDeckArray = ReadComponentList<Deck>(fields, "foundations");
  BottomDeckArray = ReadComponentList<Deck>(fields, "columns");
  WasteDeck = fields.ComponentAt<Deck>("waste");
  PackDeck = fields.ComponentAt<Deck>("stock");
  GameManagerComponent = ReadServiceLink<ITableMatch>(fields, "gameManager");
  HintManagerComponent = ReadServiceLink<IHintManager>(fields, "hintManager");
  AutoCompleteComponent = ReadServiceLink<IAutoCompleteManager>(fields, "autoComplete");
  UndoPerformerComponent = ReadServiceLink<IUndoPerformer>(fields, "undoPerformer");
  OrientationComponent = ReadServiceLink<IOrientationManager>(fields, "orientation");
  DeckSizeComponent = ReadServiceLink<IDeckSizeManager>(fields, "deckSize");
  DeckSpacesContainer = ReadDeckSpaces(fields, "spaces");
  DraggableColor = fields.Color("draggableColor", DraggableColor);
  NondraggableColor = fields.Color("nondraggableColor", NondraggableColor);
  auto own = [this](const std::vector<Ref<Deck>>& piles) {
    for (const Ref<Deck>& pile : piles) pile->CardLogicComponent = this;
  };
  // The waste and the stock may be absent, so unlike the lists they are tested one by one before
  // they get their link back to this object.
  own(AceDeckArray);
  own(BottomDeckArray);
  if (WasteDeck) WasteDeck->CardLogicComponent = this;
  if (PackDeck) PackDeck->CardLogicComponent = this;
}

void CardLogic::InitCardLogic() {
  InitCardNodes();
  InitAllDeckArray();
  Undo().ResetUndoStates();
}

void CardLogic::InitCardNodes() {
  const int count = std::min(CardNums(), static_cast<int>(CardsArray.size()));
  // A shortage is only logged here and the cards that exist are still set up; Shuffle is what
  // refuses to deal with too few.
  if (count < CardNums())
    Platform::Log::Error(kTag, "the table has ", CardsArray.size(), " card objects, the variant needs ", CardNums());
  for (int i = 0; i < count; ++i) {
    Card* card = CardsArray[static_cast<std::size_t>(i)].Get();
    if (card == nullptr) continue;
    // A card already below the rules object stays where it is: the deal's
    // layouts put every card in its pile's drawing order anyway.
    if (card->sceneObject().parent() != &sceneObject()) card->sceneObject().SetParent(&sceneObject());
    // A provisional number, equal to the object's index; Shuffle numbers the object again from the
    // deal order.
    card->InitWithNumber(i);
    card->CardLogicComponent = this;
  }
}

void CardLogic::InitializeSpacesDictionary() {
  SpacesDict.clear();
  const Platform::Vector2 screen = sceneObject().scene().screenSize();
  const IDeckSizeManager& sizes = DeckSizeComponent.Use();
  const Platform::Vector2 card = screen.x < screen.y ? sizes.PortraitDeckSize() : sizes.LandscapeDeckSize();
  _deckWidth = card.x;
  _deckHeight = card.y;
  const float scale = sizes.GetOrientationScaleFactor();

  // With no current orientation the card size is already updated but the dictionary stays empty,
  // so GetSpaceFromDictionary returns 0 for each kind.
  const std::optional<OrientationScreen> orientation = OrientationComponent->CurrentScreen();
  if (!orientation) return;
  for (const OrientationDeckSpaceData& records : DeckSpacesContainer.Data) {
    if (records.Screen != *orientation) continue;
    for (const DeckSpaceData& record : records.Data) {
      if (record.Divider == 0.0f) {
        Platform::Log::Warning(kTag, "spacing record ", static_cast<int>(record.Type), " has divider 0; skipped");
        continue;
      }
      const float side = record.DividerType == DeckSpaceDividerType::Width ? _deckWidth : _deckHeight;
      // The gap is a fraction of one card side: scale 0.5, card height 150 and divider 5 give 0.5
      // * 150 / 5 = 15.
      SpacesDict[record.Type] = scale * side / record.Divider;
    }
    // Only the first entry for the current orientation is used; a later one for the same screen is
    // ignored.
    return;
  }
}

Platform::Status CardLogic::GenerateRandomCardNums() {
  // A uniform random permutation of 0 .. CardNums - 1 (Fisher-Yates).
  const int count = CardNums();
  CardNumberArray.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto j = static_cast<std::size_t>(TableRandom::Range(0, i + 1));
    // Slot i takes the number at j, then j receives i, so the first i + 1 slots hold 0 .. i after
    // each pass. With 1, 0 so far, i = 2 and j = 0 the result is 2, 0, 1. The old contents of the
    // array do not matter.
    CardNumberArray[static_cast<std::size_t>(i)] = CardNumberArray[j];
    CardNumberArray[j] = i;
  }
  return Platform::Status::Ok();
}

void CardLogic::InitAllDeckArray() {
  AllDeckArray.clear();
  for (const Ref<Deck>& pile : AceDeckArray) {
    if (!pile) continue;
    pile->Type = DeckType::DECK_TYPE_ACE;
    AllDeckArray.push_back(pile);
  }
  for (const Ref<Deck>& pile : BottomDeckArray) {
    if (!pile) continue;
    pile->Type = DeckType::DECK_TYPE_BOTTOM;
    AllDeckArray.push_back(pile);
  }
  if (WasteDeck) {
    WasteDeck->Type = DeckType::DECK_TYPE_WASTE;
    AllDeckArray.push_back(WasteDeck);
  }
  if (PackDeck) {
    PackDeck->Type = DeckType::DECK_TYPE_PACK;
    AllDeckArray.push_back(PackDeck);
  }
  // Null piles were skipped above, so the numbers have no holes. Four foundations, seven columns,
  // a waste and a stock get 0-3, 4-10, 11 and 12. Undo states are handed the piles in this same
  // order.
  for (std::size_t i = 0; i < AllDeckArray.size(); ++i) AllDeckArray[i]->DeckNum = static_cast<std::int32_t>(i);
}

void CardLogic::CheckWinGame() {
  // A table without foundations is never won by this test (its variant has its own).
  if (AceDeckArray.empty()) return;
  // One missing or incomplete foundation is enough to rule out a win.
  for (const Ref<Deck>& pile : AceDeckArray)
    if (!pile || pile->CardsCount() != Public::CARD_NUMS_OF_SUIT) return;
  // HasWinGame runs while IsGameStarted is still true; the flag drops only afterwards.
  GameManagerComponent->HasWinGame();
  IsGameStarted = false;
}

// IsGameStarted is cleared before anything can be refused and set again only at the end, so each
// early return leaves no game in play and DealCount unchanged.
Platform::Status CardLogic::Shuffle(bool bReplay) {
  Hints().SetHintWasUsed(false);
  IsNeedResetPack = false;
  GameManagerComponent->InitMenuView(false);
  RestoreInitialState();
  IsGameStarted = false;

  // A replay skips this step and keeps the order already in CardNumberArray.
  if (!bReplay) {
    if (Platform::Status made = GenerateRandomCardNums(); !made) return made;
  }
  // This comes after the random order and also runs on a replay, so the match record's order
  // replaces either one.
  if (!TableHall::Config().NoviceGuide() && TableHall::Config().IsOstrelTripeaks()) {
    if (Platform::Status taken = TakeMatchDeal("Tripeaks SolitaireData.balls "); !taken) return taken;
  }

  const std::size_t count = static_cast<std::size_t>(CardNums());
  // Both sizes are checked before the first push, because the loop indexes both arrays up to count
  // - 1. Surplus entries are allowed and ignored.
  if (CardNumberArray.size() < count) return RefuseDeal("the deal order holds " + std::to_string(CardNumberArray.size()) + " card numbers");
  if (CardsArray.size() < count) return RefuseDeal("the table has " + std::to_string(CardsArray.size()) + " card objects");
  Deck* stock = PackDeck.Get();
  if (stock == nullptr) return RefuseDeal("the table has no stock to deal from");
  for (std::size_t i = 0; i < count; ++i) {
    Card* card = CardsArray[i].Get();
    if (card == nullptr) return RefuseDeal("card object " + std::to_string(i) + " is gone");
    card->InitWithNumber(CardNumberArray[i]);
    stock->PushCard(*card, true, 1);
  }

  InitDeckCards();
  SetPackDeckBg();
  Hints().UpdateAvailableForDragCards(false);
  IsGameStarted = true;
  ++_dealCount;
  return Platform::Status::Ok();
}

Platform::Status CardLogic::RefuseDeal(std::string reason) {
  // The reason is logged first because the next line moves it into the result.
  Platform::Log::Error(kTag, "no game started: ", reason, ", the variant deals ", CardNums());
  return Platform::Status::Fail(std::move(reason));
}

float CardLogic::GetSpaceFromDictionary(DeckSpacesTypes type) const {
  const auto found = SpacesDict.find(type);
  return found == SpacesDict.end() ? 0.0f : found->second;
}

Platform::Status CardLogic::InitSpecificCardNums(const std::vector<int>& numsArray) {
  const int count = CardNums();
  // The order is copied only after the check passes, so a refused deal cannot leave
  // CardNumberArray half replaced.
  if (Platform::Status checked = CheckDealOrder(numsArray, count); !checked) {
    Platform::Log::Error(kTag, "deal refused: ", checked.message(), " (a deal holds each card number 0..", count - 1,
                         " exactly once)");
    return Platform::Status::Fail("deal refused: " + checked.message());
  }
  CardNumberArray = numsArray;
  return Platform::Status::Ok();
}

Platform::Status CardLogic::TakeMatchDeal(std::string_view logPrefix) {
  const TableMatchRecord* record = TableHall::Data().SolitaireData();
  if (record == nullptr) {
    Platform::Log::Error(kTag, "deal refused: there is no match record to deal from");
    return Platform::Status::Fail("deal refused: no match record");
  }
  // Logged before the check, so the numbers of a refused deal show up too.
  if (TableHall::Zone().IsDebug())
    for (int number : record->balls) Platform::Log::Info(kTag, logPrefix, number);
  return InitSpecificCardNums(record->balls);
}

// Does nothing, not even the sound, when either pile is absent. A waste of 5, 9, 2 with 2 on top
// is pushed as 2, 9, 5, which leaves 5 on top of the stock. Both piles are laid out once, after
// the last card has moved.
void CardLogic::MoveFromWasteToPack() {
  Deck* waste = WasteDeck.Get();
  Deck* stock = PackDeck.Get();
  if (waste == nullptr || stock == nullptr) return;
  // The waste's top card ends lowest in the stock, so the next pass draws in the same order.
  while (Card* card = waste->Pop()) stock->PushCard(*card, true, 1);
  stock->UpdateCardsPosition(false);
  waste->UpdateCardsPosition(false);
  AudioCtrl->Play(AudioType::MoveToPack);
}

void CardLogic::ActionAfterEachStep() {
  SetPackDeckBg();
  GameManagerComponent->CardMove();
  if (AutoCompleteComponent->IsAutoCompleteActive())
    Hints().UpdateAvailableForAutoCompleteCards();
  else
    Hints().UpdateAvailableForDragCards(false);
  // The win test comes last, so the move has been reported to the match before HasWinGame can be
  // called.
  CheckWinGame();
}

void CardLogic::CompleteGlides() {
  // Card tweens are completed last, so those still running after the two calls above land as well.
  AutoCompleteComponent->FinishCompletion();
  Hints().CompleteGlide();
  CompleteAnimations();
}

void CardLogic::CompleteAnimations() {
  Platform::TweenManager& tweens = Platform::Engine::Current().tweens();
  // A completed glide may start another on the same card (a deal glide
  // starts the card's turn), which the same pass completes.
  for (const Ref<Card>& card : CardsArray)
    if (card) tweens.KillTweensOf(card->sceneObject(), true);
}

// Reaches only piles registered by InitAllDeckArray; before that call the list is empty and
// nothing is reset.
void CardLogic::RestoreInitialState() {
  for (const Ref<Deck>& pile : AllDeckArray)
    if (pile) pile->RestoreInitialState();
}

void CardLogic::WriteUndoState(bool isTemp) {
  Undo().AddUndoState(AllDeckArray, isTemp);
  Undo().ActivateUndoButton();
}

// The undo state is written even without a match object; only the saved game, which needs its
// time, steps and score, is then skipped.
void CardLogic::SaveGameState(bool isTempState) {
  WriteUndoState(isTempState);
  const ITableMatch* manager = GameManagerComponent.Get();
  if (manager == nullptr) return;
  Undo().SaveGame(manager->TimeCount(), manager->StepCount(), manager->ScoreCount());
}

}  // namespace Tessary::Controller
