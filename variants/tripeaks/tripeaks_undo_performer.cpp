#include "variants/tripeaks/tripeaks_undo_performer.h"

#include "variants/layouts/layout_snapshot_check.h"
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
  const auto pileType = [this](std::int32_t deckNum) {
    const Deck* deck = FindPile(deckNum);
    return deck != nullptr ? deck->Type : DeckType::DECK_TYPE_EMPTY;
  };
  return CheckSnapshotSlots(record, logic->LayoutContainer->LoadLayout(record.LayoutId), pileType,
                            DeckType::DECK_TYPE_TRIPEAKS, {DeckType::DECK_TYPE_PACK});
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
