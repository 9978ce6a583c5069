/*
 * Builds a small solitaire table for the engine tests, with piles, cards, rules, a game manager
 * and, on request, hints and undo. The constructor wires all of it under an inactive root, and
 * Open then activates the root and runs one frame. Cards are dealt from the stock to the columns;
 * after that a drop goes through Move and a stock tap through OnClickPack. Both save an undo state
 * before they touch a pile and run the after-step work once the piles are laid out again.
 * AcceptCard holds the pile rules for hints and moves alike, so a generated hint is one that Move
 * accepts.
 */
#include "tests/engine/mini_table.h"

#include <string>

#include "framework/uni_event.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace Tessary::Controller::Testing {

using Model::Enum::DeckType;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Vector3;

namespace {
// Piles and cards share this size, so an empty pile takes up as much room as the card that will
// lie on it.
constexpr Platform::Vector2 kCardSize{173.68f, 240.0f};
}  // namespace

// The picture is refreshed last, after the number and the face-down status are set.
void MiniCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  CardStatus = 0;
  UpdateCardImg();
}

// Lays the pile out from its lowest card to its top one and settles which cards are open. On the
// first layout of a three-card column the statuses become 0, 0, 1. Later layouts leave covered
// cards as they are, so an open run stays open when a card lands on it.
void MiniDeck::UpdateCardsPosition(bool firstTime) {
  if (!HasCards()) return;
  const CardLogic* logic = CardLogicComponent.Get();
  // Every card shares the rules object as parent: the pile's place in that
  // space is worked out once, and the cards are placed by local positions.
  const Platform::SceneObject* cardSpace = CardsArray.front()->sceneObject().parent();
  Vector3 position = cardSpace != nullptr ? cardSpace->transform().InverseTransformPoint(transform().position())
                                          : transform().position();
  for (int i = 0; i < CardsCount(); ++i) {
    Card& card = *CardsArray[static_cast<std::size_t>(i)];
    // Moving each card to the end in pile order draws every card over the one below it, and the
    // whole pile over cards laid out earlier.
    card.sceneObject().SetAsLastSibling();
    card.transform().SetLocalPosition(position);
    if (Type == DeckType::DECK_TYPE_PACK) {
      card.IsDraggable = false;
      card.CardStatus = 0;
    } else if (i == CardsCount() - 1) {
      // This is also what turns a card over: when a move uncovers it, the next layout of its pile
      // finds it on top.
      card.CardStatus = 1;
      card.IsDraggable = true;
    } else if (firstTime) {
      card.CardStatus = 0;
      card.IsDraggable = false;
    }
    card.UpdateCardImg();
    // The step down follows the card just placed, so an open card leaves the open gap below it and
    // a closed card the closed one. In piles of other types, or without the rules object, all
    // cards share one point.
    if (Type == DeckType::DECK_TYPE_BOTTOM && logic != nullptr) {
      const auto gap = card.CardStatus == 1 ? DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED
                                            : DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED;
      position.y -= logic->GetSpaceFromDictionary(gap);
    }
  }
  UpdateCardsActiveStatus();
}

// A column takes any card, with no look at suit, number or where it comes from, so callers that
// care must rule out its own pile. The stock and waste take none. A foundation builds up by suit
// from the ace: on a 5 it takes only the 6 of the same CardType.
bool MiniDeck::AcceptCard(Card& card) {
  if (Type == DeckType::DECK_TYPE_BOTTOM) return true;
  if (Type != DeckType::DECK_TYPE_ACE) return false;
  const Deck* from = card.GetDeck();
  // Only the top card of a pile may go to a foundation, which keeps a run of several cards from
  // landing there through its lowest card.
  if (from == nullptr || from->GetTopCard() != &card) return false;
  const Card* top = GetTopCard();
  if (top == nullptr) return card.Number == 1;
  return card.CardType == top->CardType && card.Number == top->Number + 1;
}

// Nothing is left to do here, as UpdateCardsPosition sets IsDraggable during the layout.
void MiniDeck::UpdateDraggableStatus() {}

// With highlighting off the cards are set back to white, which also removes a tint from before.
void MiniDeck::UpdateBackgroundColor() {
  const CardLogic* logic = CardLogicComponent.Get();
  for (const Ref<Card>& each : CardsArray) {
    Card& card = *each;
    if (logic != nullptr && logic->HighlightDraggable)
      card.SetBackgroundColor(card.IsDraggable ? logic->DraggableColor : logic->NondraggableColor);
    else
      card.SetBackgroundColor(Platform::Color::White());
  }
}

// Pairs each candidate card with each pile that accepts it, so the candidate list must be up to
// date first. Hints follow candidate order, then pile order, and the index goes back to the first.
// Three open column tops and no playable ace give 3 x 2 = 6 hints.
void MiniHintManager::GenerateHints(bool isAutoComplete) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  const CardLogic* table = Logic();
  for (const Ref<Card>& each : IsAvailableForMoveCardArray) {
    Card& card = *each;
    const Deck* from = card.GetDeck();
    // Foundation cards may be among the candidates, but no hint takes one off again.
    if (table == nullptr || from == nullptr || from->Type == DeckType::DECK_TYPE_ACE) continue;
    for (const Ref<Deck>& pile : table->AllDeckArray) {
      const bool toFoundation = pile->Type == DeckType::DECK_TYPE_ACE;
      if (pile.Get() == from || (!toFoundation && pile->Type != DeckType::DECK_TYPE_BOTTOM)) continue;
      if (isAutoComplete && !toFoundation) continue;
      if (!pile->AcceptCard(card)) continue;
      const Card* top = pile->GetTopCard();
      // The target is where the card would lie: on an empty pile its own place, otherwise the top
      // card's place less its hint space. DropPointShift moves every target by the same amount.
      const Vector3 to = DropPointShift + (top != nullptr ? top->transform().position() - GetHintSpace(*top)
                                                          : pile->transform().position());
      const Model::HintElement hint{each, pile, card.transform().position(), to, Model::HintAnimationType::Move};
      // A foundation move goes into both lists, and the completion list alone decides whether the
      // button is active.
      if (toFoundation) AutoCompleteHints.push_back(hint);
      Hints.push_back(hint);
    }
  }
  ActivateAutoCompleteHintButton(!AutoCompleteHints.empty());
}

// The status of a given deal is passed on, so the caller learns if the numbers were not accepted.
Platform::Status MiniCardLogic::GenerateRandomCardNums() {
  if (UseOutsideDeal) return InitSpecificCardNums(OutsideDeal);
  return CardLogic::GenerateRandomCardNums();
}

// Column c takes c + 1 cards off the top of the stock: three columns use 1 + 2 + 3 = 6, leaving 46
// of 52. If the stock runs out, the remaining columns simply stay short.
void MiniCardLogic::InitDeckCards() {
  for (std::size_t c = 0; c < BottomDeckArray.size(); ++c) {
    Deck& column = *BottomDeckArray[c];
    for (std::size_t k = 0; k <= c; ++k)
      if (Card* card = PackDeck->Pop()) column.PushCard(*card, true, 1);
    column.UpdateCardsPosition(true);
    column.UpdateDraggableStatus();
  }
  PackDeck->UpdateCardsPosition(true);
  if (WasteDeck) WasteDeck->UpdateCardsPosition(true);
}

// Moves the top count cards as one run, judged by its lowest card alone: two cards from a pile of
// five start at index 3. Both refusals come before the undo state is written, so a refused move
// leaves no step behind.
bool MiniCardLogic::Move(Deck& from, int count, Deck& to) {
  if (count < 1 || count > from.CardsCount()) return false;
  Card& lowest = *from.CardsArray[static_cast<std::size_t>(from.CardsCount() - count)];
  if (!to.AcceptCard(lowest)) return false;
  // The state has to be saved while the cards still lie in their old piles, or undo would bring
  // back the table after the move.
  WriteUndoState(false);
  to.PushCardArray(from.PopFromCard(lowest), true, 1);
  to.UpdateCardsPosition(false);
  from.UpdateCardsPosition(false);
  // By now both piles are laid out and an uncovered card is open, so the after-step work sees the
  // finished table.
  ActionAfterEachStep();
  if (to.Type == DeckType::DECK_TYPE_ACE) GameManagerComponent->AddScoreValue(100);
  return true;
}

// Tries the piles in table order and stops at the first that both overlaps the card and accepts
// the move. An overlapping pile that refuses does not end the search. If none takes the card,
// nothing changes here: no step is written and the card is not put back.
Platform::Routine MiniCardLogic::OnDragEnd(Ref<Card> card) {
  for (int i = 0; i < DropDelayFrames; ++i) {
    Platform::NextFrame frame;
    co_await frame;
  }
  // The card is looked up only after the wait, because it may have gone or left its pile during
  // those frames.
  Card* dragged = card.Get();
  Deck* from = dragged != nullptr ? dragged->GetDeck() : nullptr;
  if (from == nullptr) co_return;
  for (const Ref<Deck>& pile : AllDeckArray) {
    if (pile->Type != DeckType::DECK_TYPE_ACE && pile->Type != DeckType::DECK_TYPE_BOTTOM) continue;
    // The card moves together with those lying on it, which is the count passed to Move.
    if (pile->OverlapWithCard(*dragged) && Move(*from, from->CardsAmountFromCard(*dragged), *pile)) co_return;
  }
}

// Turns one card onto the waste, or returns the waste once the stock is empty. With both empty it
// leaves before the undo state, so a useless tap is no step.
void MiniCardLogic::OnClickPack() {
  if (!PackDeck->HasCards() && !WasteDeck->HasCards()) return;
  WriteUndoState(false);
  if (!PackDeck->HasCards()) {
    MoveFromWasteToPack();
  } else {
    WasteDeck->PushCard(*PackDeck->Pop(), true, 1);
    // Laying out both piles closes what is in the stock and opens the new top of the waste.
    PackDeck->UpdateCardsPosition(false);
    WasteDeck->UpdateCardsPosition(false);
  }
  ActionAfterEachStep();
}

MiniTable::MiniTable(MiniTableOptions options) : engine(std::make_unique<Platform::Engine>()) {
  TableHall::InstallAll(hall);
  root = &SceneObject::Create("Table");
  // The root is switched off before anything hangs below it, so no component starts until all the
  // references between them are set.
  root->SetActive(false);
  cardLayer = &SceneObject::Create("Cards", root);
  winLayer = &SceneObject::Create("Win", root);
  winLayer->SetActive(false);
  auto makeLabel = [](const char* name, SceneObject* parent) {
    return &SceneObject::Create(name, parent).AddComponent<Platform::Text>();
  };
  timeLabel = makeLabel("Time", root);
  scoreLabel = makeLabel("Score", root);
  timeWinLabel = makeLabel("TimeBonus", winLayer);
  scoreWinLabel = makeLabel("WinScore", winLayer);
  totalScoreLabel = makeLabel("Total", winLayer);
  scoreIcon = &SceneObject::Create("ScoreIcon", winLayer);

  auto makePile = [&](const std::string& name, Vector3 position) {
    SceneObject& object = SceneObject::Create(name, cardLayer);
    object.transform().SetSizeDelta(kCardSize);
    object.transform().SetPosition(position);
    object.AddComponent<Platform::Image>();
    return &object.AddComponent<MiniDeck>();
  };
  // Piles stand 200 apart and cards are 173.68 wide, which leaves 26.32 between neighbouring
  // foundations.
  for (int i = 0; i < 4; ++i)
    foundations.push_back(makePile("Ace" + std::to_string(i), {200.0f + 200.0f * static_cast<float>(i), 2000.0f}));
  for (int i = 0; i < options.columns; ++i)
    columns.push_back(makePile("Column" + std::to_string(i), {200.0f + 200.0f * static_cast<float>(i), 1600.0f}));
  waste = makePile("Waste", {900.0f, 2000.0f});
  stock = makePile("Stock", {1100.0f, 2000.0f});

  // The cards live under the rules object, drawn in front of the piles.
  SceneObject& rules = SceneObject::Create("Rules", cardLayer);
  logic = &rules.AddComponent<MiniCardLogic>(options.cardNums);
  if (!options.deal.empty()) {
    logic->UseOutsideDeal = true;
    logic->OutsideDeal = std::move(options.deal);
  }
  // These entries must be in place before InitializeSpacesDictionary runs further down, as the
  // layout and the hints ask for their gaps by these types.
  logic->DeckSpacesContainer.Data.push_back(
      {OrientationScreen::Portrait,
       {{DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED, DeckSpaceDividerType::Height, 4.0f},
        {DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED, DeckSpaceDividerType::Height, 8.0f},
        {DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE, DeckSpaceDividerType::Width, 3.0f}}});

  for (MiniDeck* pile : foundations) logic->AceDeckArray.emplace_back(pile);
  for (MiniDeck* pile : columns) logic->BottomDeckArray.emplace_back(pile);
  logic->WasteDeck = waste;
  logic->PackDeck = stock;
  for (MiniDeck* pile : foundations) pile->CardLogicComponent = logic;
  for (MiniDeck* pile : columns) pile->CardLogicComponent = logic;
  waste->CardLogicComponent = logic;
  stock->CardLogicComponent = logic;

  // The index is the same in both lists: cards[n] and the rules' CardsArray[n] are one object.
  for (int i = 0; i < options.cardNums; ++i) {
    SceneObject& object = SceneObject::Create("Card" + std::to_string(i), root);
    object.transform().SetSizeDelta(kCardSize);
    Platform::Image& image = object.AddComponent<Platform::Image>();
    cards.push_back(&object.AddComponent<MiniCard>());
    cards.back()->BackgroundImage = image;
    logic->CardsArray.emplace_back(cards.back());
  }

  manager = &root->AddComponent<MiniGameManager>();
  manager->SetCardLogic(*logic);
  manager->SetLayers(cardLayer, winLayer);
  manager->SetTableLabels(timeLabel, scoreLabel);
  manager->SetWinLabels(timeWinLabel, scoreWinLabel, totalScoreLabel);
  manager->SetWinIcons(scoreIcon, nullptr, nullptr);
  logic->GameManagerComponent = *manager;
  logic->InitializeSpacesDictionary();
  // Hints come before undo, because AddUndo hands on the hint manager that AddHints stores in the
  // rules object.
  if (options.hints) AddHints();
  if (options.undo) AddUndo();
}

void MiniTable::AddHints() {
  hints = &root->AddComponent<MiniHintManager>();
  autoComplete = &root->AddComponent<AutoCompleteManager>();
  autoCompleteButton = &SceneObject::Create("AutoComplete", root);
  autoCompleteButton->SetActive(false);
  hints->SetTable(*logic, autoComplete);
  autoComplete->HintComponent = hints;
  autoComplete->CardLogicComponent = logic;
  autoComplete->AutoCompleteHintButtonObj = autoCompleteButton;
  logic->HintManagerComponent = *hints;
  logic->AutoCompleteComponent = *autoComplete;
  manager->SetAutoComplete(*autoComplete);
}

void MiniTable::AddUndo() {
  undo = &root->AddComponent<MiniUndoPerformer>();
  undo->SetTable(*logic, *manager, logic->HintManagerComponent);
  logic->UndoPerformerComponent = *undo;
  manager->SetUndoPerformer(*undo);

  SceneObject& button = SceneObject::Create("Undo", root);
  undoButton = &button.AddComponent<Platform::Button>();
  undoImage = &button.AddComponent<Platform::Image>();
  undoCountText = &SceneObject::Create("Count", &button).AddComponent<Platform::Text>();
  undoText = &SceneObject::Create("Label", &button);
  undoTextDisable = &SceneObject::Create("LabelDisabled", &button);
  undoTextDisable->SetActive(false);
  // A sprite with nothing but a name is enough to tell the button's two states apart.
  auto sprite = [](const char* name) {
    auto made = std::make_shared<Platform::Sprite>();
    made->name = name;
    return Platform::SpritePtr(made);
  };
  undoEnableSprite = sprite("undo_on");
  undoDisableSprite = sprite("undo_off");
  undoImage->SetSprite(undoEnableSprite);
  undo->SetUndoButton({undoButton, undoCountText, undoImage, undoEnableSprite, undoDisableSprite, undoText,
                       undoTextDisable});
}

void MiniTable::Open() {
  root->SetActive(true);
  Frames(1);
}

// The engine goes first, while the event and time services its objects may use are still there.
// Those two are shared by the whole process, so they are reset to keep one test from reaching into
// the next.
MiniTable::~MiniTable() {
  engine.reset();
  ClientFramework::UniEvent::Shutdown();
  Platform::Time::Reset();
}

// The rate is read at the call: at 300 frames a second, two seconds are 600 frames.
void MiniTable::Seconds(int seconds) { Frames(seconds * Platform::Time::targetFrameRate()); }

std::vector<int> MiniTable::IdentityDeal(int count) {
  std::vector<int> deal(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) deal[static_cast<std::size_t>(i)] = i;
  return deal;
}

}  // namespace Tessary::Controller::Testing
