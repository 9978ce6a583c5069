#include "variants/pyramid/pyramid_undo_performer.h"

#include <algorithm>

#include "variants/layouts/layout_snapshot_check.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;

namespace {
constexpr std::string_view kTag = "PyramidUndoPerformer";
}  // namespace

PyramidCardLogic* PyramidUndoPerformer::Logic() const { return dynamic_cast<PyramidCardLogic*>(UndoPerformer::Logic()); }

std::int32_t PyramidUndoPerformer::CurrentLayoutId() const {
  const PyramidCardLogic* logic = Logic();
  if (logic == nullptr || !logic->LayoutContainer || !logic->LayoutContainer->CurrentLayout()) return 0;
  return logic->LayoutContainer->CurrentLayout()->LayoutId;
}

void PyramidUndoPerformer::AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) {
  _statesData.LayoutId = CurrentLayoutId();
  UndoPerformerOf<PyramidUndoData>::AddUndoState(allDeckArray, isTemp);
}

void PyramidUndoPerformer::SaveGame(int time, int steps, int score) {
  _statesData.LayoutId = CurrentLayoutId();
  UndoPerformerOf<PyramidUndoData>::SaveGame(time, steps, score);
}

void PyramidUndoPerformer::UndoProcess() {
  if (_statesData.States.empty()) return;
  const PyramidUndoStates& state = _statesData.States.back();
  PyramidCardLogic* logic = Logic();
  if (logic != nullptr && logic->LayoutContainer) logic->LayoutContainer->SetCurrentLayout(_statesData.LayoutId);
  RebuildPiles(state);
  if (logic == nullptr || !logic->LayoutContainer) return;
  for (const PyramidDeckRecord& record : state.DecksRecord) {
    Deck* pile = FindPile(record.DeckNum);
    if (pile == nullptr) break;
    // The rebuild appended the record's cards at the top of the pile.
    const std::size_t first = pile->CardsArray.size() - std::min(pile->CardsArray.size(), record.CardsRecord.size());
    for (std::size_t k = 0; first + k < pile->CardsArray.size(); ++k)
      if (PyramidCard* card = AsPyramidCard(pile->CardsArray[first + k].Get()))
        card->Info = logic->LayoutContainer->GetInfoById(record.CardsRecord[k].InfoId);
  }
  // The trash's slot ids decide which layout cards are free: the layout last.
  if (Deck* trash = logic->PyramidTrashDeck.Get()) trash->UpdateCardsPosition(false);
  if (Deck* layout = logic->PyramidDeck.Get()) layout->UpdateCardsPosition(false);
}

Platform::Result<PyramidUndoData> PyramidUndoPerformer::ReadStored() const {
  if (!Platform::PlayerPrefs::HasKey(kLastGameKey)) return Platform::Status::Fail("no saved game is stored");
  Platform::Result<PyramidUndoData> stored =
      DeserializeData<PyramidUndoData>(Platform::PlayerPrefs::GetString(kLastGameKey));
  if (!stored) return stored;
  if (Platform::Status slots = CheckSlots(stored.value()); !slots) {
    Platform::Log::Error(kTag, "the saved game under \"", kLastGameKey, "\" is refused: ", slots.message());
    return slots;
  }
  return stored;
}

Platform::Status PyramidUndoPerformer::CheckSlots(const PyramidUndoData& record) const {
  const PyramidCardLogic* logic = Logic();
  if (logic == nullptr || !logic->LayoutContainer) return Platform::Status::Fail("the table has no layouts");
  const auto pileType = [this](std::int32_t deckNum) {
    const Deck* deck = FindPile(deckNum);
    return deck != nullptr ? deck->Type : DeckType::DECK_TYPE_EMPTY;
  };
  return CheckSnapshotSlots(record, logic->LayoutContainer->LoadLayout(record.LayoutId), pileType,
                            DeckType::DECK_TYPE_PYRAMID, {DeckType::DECK_TYPE_PACK, DeckType::DECK_TYPE_WASTE});
}

bool PyramidUndoPerformer::IsHasGame() const {
  const Platform::Result<PyramidUndoData> stored = ReadStored();
  return stored && !stored.value().States.empty();
}

Platform::Status PyramidUndoPerformer::LoadGame() {
  const Platform::Result<PyramidUndoData> stored = ReadStored();
  if (!stored) return stored.status();
  PyramidLayoutContainer& layouts = *Logic()->LayoutContainer;
  const std::shared_ptr<PyramidLayoutData> previous = layouts.CurrentLayout();
  Platform::Status loaded = UndoPerformerOf<PyramidUndoData>::LoadGame();
  if (!loaded) layouts.CurrentLayout(previous);
  return loaded;
}

}  // namespace Tessary::Controller
