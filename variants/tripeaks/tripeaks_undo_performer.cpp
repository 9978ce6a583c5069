#include "variants/tripeaks/tripeaks_undo_performer.h"

#include <set>
#include <string>

#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;

namespace {
constexpr std::string_view kTag = "TripeaksUndoPerformer";
}  // namespace

void TripeaksUndoPerformer::ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

TripeaksCardLogic* TripeaksUndoPerformer::Logic() const {
  return dynamic_cast<TripeaksCardLogic*>(UndoPerformer::Logic());
}

std::int32_t TripeaksUndoPerformer::CurrentLayoutId() const {
  const TripeaksCardLogic* logic = Logic();
  if (logic == nullptr || !logic->LayoutContainer || !logic->LayoutContainer->CurrentLayout()) return 0;
  return logic->LayoutContainer->CurrentLayout()->LayoutId;
}

void TripeaksUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  _statesData.LayoutId = CurrentLayoutId();
  UndoPerformerOf<TripeaksUndoData>::AddUndoState(allDeckArray, isTemp);
}

void TripeaksUndoPerformer::SaveGame(int time, int steps, int score) {
  _statesData.LayoutId = CurrentLayoutId();
  UndoPerformerOf<TripeaksUndoData>::SaveGame(time, steps, score);
}

void TripeaksUndoPerformer::UndoProcess() {
  if (_statesData.States.empty()) return;
  const TripeaksUndoStates& state = _statesData.States.back();
  RebuildPiles(state);
  TripeaksCardLogic* logic = Logic();
  if (logic == nullptr || !logic->LayoutContainer) return;
  // The slot records are the current layout's; the stored layout id is not consulted.
  for (const TripeaksDeckRecord& record : state.DecksRecord) {
    Deck* pile = FindPile(record.DeckNum);
    if (pile == nullptr) break;
    // The rebuild appended the record's cards at the top of the pile.
    const std::size_t first = pile->CardsArray.size() - std::min(pile->CardsArray.size(), record.CardsRecord.size());
    for (std::size_t k = 0; first + k < pile->CardsArray.size(); ++k)
      if (TripeaksCard* card = AsTripeaksCard(pile->CardsArray[first + k].Get()))
        card->Info = logic->LayoutContainer->GetInfoById(record.CardsRecord[k].InfoId);
  }
  logic->UpdateIdsInWasteDeck();
  if (Deck* layout = logic->TripeaksDeck.Get()) layout->UpdateCardsPosition(false);
  // The waste last: laying a pile out brings its cards to the front, and the
  // stock's fan reaches over the waste's top card.
  if (Deck* waste = logic->WasteDeck.Get()) waste->UpdateCardsPosition(false);
}

Platform::Result<TripeaksUndoData> TripeaksUndoPerformer::ReadStored() const {
  if (!Platform::PlayerPrefs::HasKey(kLastGameKey)) return Platform::Status::Fail("no saved game is stored");
  Platform::Result<TripeaksUndoData> stored =
      DeserializeData<TripeaksUndoData>(Platform::PlayerPrefs::GetString(kLastGameKey));
  if (!stored) return stored;
  if (Platform::Status slots = CheckSlots(stored.value()); !slots) {
    Platform::Log::Error(kTag, "the saved game under \"", kLastGameKey, "\" is refused: ", slots.message());
    return slots;
  }
  return stored;
}

Platform::Status TripeaksUndoPerformer::CheckSlots(const TripeaksUndoData& record) const {
  const TripeaksCardLogic* logic = Logic();
  if (logic == nullptr || !logic->LayoutContainer) return Platform::Status::Fail("the table has no layouts");
  const std::shared_ptr<LayoutData> layout = logic->LayoutContainer->LoadLayout(record.LayoutId);
  if (!layout)
    return Platform::Status::Fail("layout " + std::to_string(record.LayoutId) + " is not among the table's layouts");
  std::set<std::int32_t> slots;
  for (const auto& slot : layout->Infos) slots.insert(slot->Id);

  for (std::size_t i = 0; i < record.States.size(); ++i) {
    const std::string where = "snapshot " + std::to_string(i) + ": ";
    std::set<std::int32_t> held;
    for (const TripeaksDeckRecord& pile : record.States[i].DecksRecord) {
      const Deck* deck = FindPile(pile.DeckNum);
      const DeckType type = deck != nullptr ? deck->Type : DeckType::DECK_TYPE_EMPTY;
      for (const TripeaksCardRecord& card : pile.CardsRecord) {
        const std::string which = where + "card " + std::to_string(card.CardNumber) + " ";
        if (card.InfoId == 0) {
          if (type == DeckType::DECK_TYPE_TRIPEAKS) return Platform::Status::Fail(which + "lies in the layout in no slot");
          continue;
        }
        if (!slots.contains(card.InfoId))
          return Platform::Status::Fail(which + "names slot " + std::to_string(card.InfoId) + ", which layout " +
                                        std::to_string(record.LayoutId) + " does not have");
        if (type == DeckType::DECK_TYPE_PACK)
          return Platform::Status::Fail(which + "lies in the stock with slot " + std::to_string(card.InfoId));
        if (!held.insert(card.InfoId).second)
          return Platform::Status::Fail(where + "slot " + std::to_string(card.InfoId) + " holds two cards");
      }
    }
    if (held.size() != slots.size())
      return Platform::Status::Fail(where + std::to_string(held.size()) + " of the layout's " +
                                    std::to_string(slots.size()) + " slots hold a card");
  }
  return Platform::Status::Ok();
}

bool TripeaksUndoPerformer::IsHasGame() const {
  const Platform::Result<TripeaksUndoData> stored = ReadStored();
  return stored && !stored.value().States.empty();
}

Platform::Status TripeaksUndoPerformer::LoadGame() {
  const Platform::Result<TripeaksUndoData> stored = ReadStored();
  if (!stored) return stored.status();
  TripeaksLayoutContainer& layouts = *Logic()->LayoutContainer;
  const std::shared_ptr<TripeaksLayoutData> previous = layouts.CurrentLayout();
  layouts.SetCurrentLayout(stored.value().LayoutId);
  Platform::Status loaded = UndoPerformerOf<TripeaksUndoData>::LoadGame();
  if (!loaded) layouts.CurrentLayout(previous);
  return loaded;
}

}  // namespace Tessary::Controller
