#pragma once
// The table's undo stack and saved game. Before every move the rules object
// pushes a snapshot of every pile; an undo rebuilds the piles from the
// newest one. Card objects are interchangeable: a rebuild gives each pile
// the card identities of its record, not the objects it held, so the
// objects' own marks (HadAddedScoreForBottomDeck and the tutorial's) stay
// with the objects, and the score is not part of it: an undo keeps the
// score and counts as a step.
//
// The same component keeps the save record (clock, steps, score, undo
// counts, deal order and the stack) and writes it as JSON under the
// variant's stored-preference key when the app goes to the background. A
// table always starts with a fresh deal; LoadGame is the resume hook,
// which refuses any stored record that does not fit the table
// (SavedGameCheck).
//
// UndoPerformer is the part that does not depend on the record's type: the
// undo flow, the undo button and the counts. UndoPerformerOf<Data> holds
// the variant's record and snapshots into it; each variant derives from
// that and names its key (KlondikeUndoPerformer : UndoPerformerOf<KlondikeUndoData>).
//
// The text form of a record is made in undo_record_text.h, which the widget
// headers must not meet (they call another type Platform::Json): a variant
// with its own record type adds a source file that includes only that
// header and its record's, with one line: TESSARY_UNDO_RECORD_TEXT(KlondikeUndoData).
// The base UndoData has its line in the engine.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/undo/saved_game_check.h"
#include "engine/controller/cards/service_link.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/controller/cards/table_match.h"
#include "engine/controller/cards/table_undo.h"
#include "engine/controller/undo/undo_records.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/result.h"

namespace Platform {
class LayoutFields;
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace Platform

namespace Tessary::Controller {

class Card;

class UndoPerformer : public Platform::Behaviour, public IUndoPerformer {
 public:
  // The undo button's parts; any may be absent.
  struct UndoButtonView {
    Platform::Button* button = nullptr;
    // The number of undos left.
    Platform::Text* countText = nullptr;
    Platform::Image* image = nullptr;
    std::shared_ptr<const Platform::Sprite> enableSprite;
    std::shared_ptr<const Platform::Sprite> disableSprite;
    // The label in its usable and in its exhausted look.
    Platform::SceneObject* text = nullptr;
    Platform::SceneObject* textDisable = nullptr;
  };

  // Authored per table: undos are limited to DefaultUndoCounts per game.
  bool IsCountable = false;
  std::int32_t DefaultUndoCounts = 0;
  // Undos left.
  std::int32_t AvailableUndoCounts = 0;
  bool IsCountableLogic() const { return IsCountable; }

  // The table's parts; set before the table starts.
  void SetTable(CardLogic& cardLogic, ServiceLink<ITableMatch> match, ServiceLink<IHintManager> hints);
  // The button performs Undo(false).
  void SetUndoButton(const UndoButtonView& view);
  // The parts a table's layout file gives its undo performer, for the
  // variants' ReadLayoutFields: "cardLogic", "gameManager", "hintManager"
  // (paths), "isCountable", "defaultUndoCounts", and the button: "button"
  // (an object with a Button and an Image), "countText" (a Text), "text",
  // "textDisable" (objects), "enableSprite", "disableSprite".
  void ReadUndoFields(const Platform::LayoutFields& fields);

  // The stored-preference key of the variant's saved game.
  virtual std::string_view LastGameKey() const = 0;
  void Initialize() override {}
  void Undo(bool removeOnlyState) override;
  // Rebuilds the piles from the newest snapshot, out of the pool of card
  // objects that Undo has gathered on the stock.
  virtual void UndoProcess() = 0;
  // Puts the stored game on the table (the resume hook; the table does not
  // call it): refused, with a log line and the table untouched, when there
  // is none or it does not fit the table.
  virtual Platform::Status LoadGame() = 0;
  // A stored game fits the table and holds at least one snapshot; the table
  // does not ask.
  virtual bool IsHasGame() const = 0;

  // Table initialisation: a full allowance and an empty stack.
  void ResetUndoStates() override;
  void ActivateUndoButton() override;
  // The stack is not empty and, with counted undos, some are left.
  bool IsHasUndoState() const;
  // A full allowance again, shown (the button picture stays as it is).
  void UpdateUndoCounts();
  void DeleteLastGame();

  // The record as JSON, keys in declared order.
  template <class Data>
  static std::string SerializeData(const Data& record);
  // The text a saved game is stored as: the record with its newest
  // snapshots packed (saved_game_text.h). `record` is left as it was.
  template <class Data>
  static std::string SerializeSave(Data& record);
  // The record the text holds, when it is well-formed JSON of the record's
  // shape and fits the table (SavedGameCheck); otherwise a failure, logged.
  template <class Data>
  Platform::Result<Data> DeserializeData(std::string_view text) const;

 protected:
  // The stack the undo flow works on.
  virtual std::size_t StatesCount() const = 0;
  virtual void RemoveNewestState() = 0;
  virtual void ClearStates() = 0;
  // The suit, rank and colour a card number shows in this variant.
  virtual CardFace FaceOfNumber(int cardNumber) const { return StandardCardFace(cardNumber); }
  // Counted undos ran out: the button shows its exhausted look.
  virtual void ShowUndoCountsExhausted();

  // Empties every pile and stacks every card object on the stock, face
  // down and not draggable, in card-object order: the pool a rebuild takes
  // its cards from (the stock's top first).
  void GatherCardsOnStock();
  // Gives every pile of the snapshot its recorded cards, taken from the
  // pool. A record naming a pile the table lacks ends the rebuild there;
  // the cards not given out stay in the stock. The stock's own record is
  // rebuilt last, whatever its place, since the pool is the stock.
  template <class States>
  void RebuildPiles(const States& state);
  // The first pile of the table with that DeckNum; null when none has it.
  Deck* FindPile(std::int32_t deckNum) const;
  // FindPile over the numbers noted by NotePileNumbers: a rebuild looks up
  // every pile of its snapshot, and no pile changes its number meanwhile.
  void NotePileNumbers();
  Deck* NotedPile(std::int32_t deckNum) const;
  // Moves up to `count` cards from the stock's top onto `pile`; returns
  // the index in `pile` of the first one moved.
  std::size_t TakeFromStock(Deck& pile, std::size_t count);
  // Everything a rebuild needs before it starts from a snapshot: the hint
  // flag and the pack flag cleared, the cards gathered on the stock.
  void PrepareRebuild();
  IHintManager& Hints() const { return _hintComponent.Use(); }
  CardLogic* Logic() const { return _cardLogicComponent.Get(); }

  Platform::Ref<CardLogic> _cardLogicComponent;
  ServiceLink<ITableMatch> _gameMgrComponent;
  ServiceLink<IHintManager> _hintComponent;
  Platform::Ref<Platform::Button> _undoButton;
  Platform::Ref<Platform::Text> _undoAvailableCountsText;
  Platform::Ref<Platform::Image> _undoButtonImage;
  std::shared_ptr<const Platform::Sprite> _undoButtonEnableSprite;
  std::shared_ptr<const Platform::Sprite> _undoButtonDisableSprite;
  Platform::Ref<Platform::SceneObject> _undoText;
  Platform::Ref<Platform::SceneObject> _undoTextDisable;
  // Shared by the cards of one snapshot or rebuild; reset before each.
  CardPlacement _placement;

 private:
  template <class Pile>
  void RebuildPile(Deck& pile, const Pile& record);
  // Whether a record read back fits this table (SavedGameCheck).
  template <class Data>
  Platform::Status CheckRecord(const Data& data) const;
  std::vector<std::int32_t> TableDeckNums() const;
  void ShowAvailableCounts();

  // The table's piles by number, in the table's order (NotePileNumbers).
  std::vector<std::pair<std::int32_t, Deck*>> _pileNumbers;
};

// The undo performer over a variant's save record type `Data` (UndoData or
// a record derived from it, or one over the layout variants' card records).
template <class Data>
class UndoPerformerOf : public UndoPerformer {
 public:
  using States = typename Data::UndoStatesT;

  // The save record; its States are the undo stack.
  Data& StatesData() { return _statesData; }
  const Data& StatesData() const { return _statesData; }

  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  void UndoProcess() override {
    if (!_statesData.States.empty()) RebuildPiles(_statesData.States.back());
  }
  // Fills the shared fields (a variant sets its own first) and stores the
  // record under LastGameKey.
  void SaveGame(int time, int steps, int score) override;
  Platform::Status LoadGame() override;
  bool IsHasGame() const override;
  int SavedScore() const override { return _statesData.Score; }
  int SavedTime() const override { return _statesData.Time; }
  int SavedSteps() const override { return _statesData.Steps; }
  // The rules object's deal order becomes the record's.
  void InitCardsNumberArray();

 protected:
  std::size_t StatesCount() const override { return _statesData.States.size(); }
  // The undone snapshot becomes the spare that the next one is written into.
  void RemoveNewestState() override {
    if (_statesData.States.empty()) return;
    _spareStates.push_back(std::move(_statesData.States.back()));
    _statesData.States.pop_back();
  }
  void ClearStates() override {
    for (States& state : _statesData.States) _spareStates.push_back(std::move(state));
    _statesData.States.clear();
  }

  Data _statesData;

 private:
  // Snapshots taken off the stack, kept for the capacity of their records:
  // every step takes a snapshot, and a new deal clears the stack.
  std::vector<States> _spareStates;
};

// ---- templates ---------------------------------------------------------------

template <class Data>
Platform::Status UndoPerformer::CheckRecord(const Data& data) const {
  const CardLogic* logic = Logic();
  if (logic == nullptr) return Platform::Status::Fail("the undo performer has no table");
  SavedGameCheck check(logic->CardNums(), TableDeckNums(), [this](int number) { return FaceOfNumber(number); });
  if (Platform::Status ok = check.Counters(data.AvailableUndoCounts, data.Score, data.Steps, data.Time); !ok) return ok;
  if (Platform::Status ok = check.DealOrder(data.CardsNums); !ok) return ok;
  for (std::size_t i = 0; i < data.States.size(); ++i) {
    check.BeginState(i);
    for (const auto& pile : data.States[i].DecksRecord) {
      if (Platform::Status ok = check.Pile(pile.DeckNum); !ok) return ok;
      for (const auto& card : pile.CardsRecord)
        if (Platform::Status ok = check.Card(card); !ok) return ok;
    }
    if (Platform::Status ok = check.EndState(); !ok) return ok;
  }
  return Platform::Status::Ok();
}

template <class States>
void UndoPerformer::RebuildPiles(const States& state) {
  const CardLogic* logic = Logic();
  if (logic == nullptr) return;
  Deck* stock = logic->PackDeck.Get();
  _placement = {};
  const typename States::DeckRecordT* stockRecord = nullptr;
  NotePileNumbers();
  for (const auto& record : state.DecksRecord) {
    Deck* pile = NotedPile(record.DeckNum);
    if (pile == nullptr) {
      Platform::Log::Error("UndoPerformer", "the snapshot names pile ", record.DeckNum,
                           ", which the table does not have; the rebuild stops there");
      break;
    }
    if (pile == stock) {
      stockRecord = &record;
      continue;
    }
    RebuildPile(*pile, record);
  }
  if (stockRecord != nullptr) RebuildPile(*stock, *stockRecord);
}

template <class Pile>
void UndoPerformer::RebuildPile(Deck& pile, const Pile& record) {
  const std::size_t first = TakeFromStock(pile, record.CardsRecord.size());
  const RecordedOrder order = pile.LayoutBringsCardsToFront() ? RecordedOrder::LeaveToLayout : RecordedOrder::Restore;
  for (std::size_t k = 0; first + k < pile.CardsArray.size() && k < record.CardsRecord.size(); ++k)
    if (Card* card = pile.CardsArray[first + k].Get()) record.CardsRecord[k].Restore(*card, _placement, order);
  pile.UpdateCardsPosition(false);
}

template <class Data>
void UndoPerformerOf<Data>::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  _placement = {};
  States& state = _statesData.States.emplace_back();
  if (!_spareStates.empty()) {
    state = std::move(_spareStates.back());
    _spareStates.pop_back();
  }
  state.IsTemp = isTemp;
  // A spare snapshot's pile records are filled again in place.
  std::size_t piles = 0;
  for (const Platform::Ref<Deck>& each : allDeckArray) {
    const Deck* pile = each.Get();
    if (pile == nullptr) continue;
    if (piles == state.DecksRecord.size()) state.DecksRecord.emplace_back();
    auto& record = state.DecksRecord[piles++];
    record.DeckNum = pile->DeckNum;
    record.CardsRecord.clear();
    record.CardsRecord.reserve(pile->CardsArray.size());
    for (const Platform::Ref<Card>& held : pile->CardsArray)
      if (const Card* card = held.Get())
        record.CardsRecord.emplace_back().Capture(*card, pile->DeckNum, _placement);
  }
  state.DecksRecord.resize(piles);
}

template <class Data>
void UndoPerformerOf<Data>::SaveGame(int time, int steps, int score) {
  _statesData.IsCountable = IsCountable;
  _statesData.AvailableUndoCounts = AvailableUndoCounts;
  _statesData.Score = score;
  _statesData.Steps = steps;
  _statesData.Time = time;
  if (const CardLogic* logic = Logic()) _statesData.CardsNums = logic->CardNumberArray;
  Platform::PlayerPrefs::SetString(LastGameKey(), SerializeSave(_statesData));
}

template <class Data>
bool UndoPerformerOf<Data>::IsHasGame() const {
  if (!Platform::PlayerPrefs::HasKey(LastGameKey())) return false;
  const Platform::Result<Data> stored = DeserializeData<Data>(Platform::PlayerPrefs::GetString(LastGameKey()));
  return stored && !stored.value().States.empty();
}

template <class Data>
Platform::Status UndoPerformerOf<Data>::LoadGame() {
  const std::string_view key = LastGameKey();
  CardLogic* logic = Logic();
  if (logic == nullptr) return Platform::Status::Fail("the undo performer has no table");
  if (!Platform::PlayerPrefs::HasKey(key)) return Platform::Status::Fail("no saved game is stored");
  Platform::Result<Data> stored = DeserializeData<Data>(Platform::PlayerPrefs::GetString(key));
  if (!stored) return stored.status();
  if (stored.value().States.empty() || logic->PackDeck.IsEmpty() ||
      static_cast<int>(logic->CardsArray.size()) < logic->CardNums()) {
    Platform::Log::Error("UndoPerformer", "the saved game under \"", key,
                         "\" is not resumed: it holds no table state or the table has no stock or too few cards");
    return Platform::Status::Fail("the saved game cannot be resumed on this table");
  }

  _statesData = std::move(stored).value();
  IsCountable = _statesData.IsCountable;
  AvailableUndoCounts = _statesData.AvailableUndoCounts;
  InitCardsNumberArray();
  PrepareRebuild();
  UndoProcess();
  // The temporary snapshots only describe the moments of saving.
  std::erase_if(_statesData.States, [](const States& state) { return state.IsTemp; });
  Hints().UpdateAvailableForDragCards(false);
  ActivateUndoButton();
  return Platform::Status::Ok();
}

template <class Data>
void UndoPerformerOf<Data>::InitCardsNumberArray() {
  if (CardLogic* logic = Logic()) logic->CardNumberArray = _statesData.CardsNums;
}

}  // namespace Tessary::Controller
