#pragma once
// The undo stack and saved game of a layout variant (TriPeaks, Pyramid),
// over its save record `Data` (with LayoutId and each card's InfoId), its
// rules `Rules` (with LayoutContainer) and its card `SlottedCard` (with
// Info), found by `AsSlotted`. Snapshots and saves record the current
// layout's id; a stored game is refused whole, with a log line, unless its
// slots fit the layout it names (CheckSnapshotSlots); loading it makes that
// layout current, and a refused load leaves the current layout as it was.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/controller/undo/undo_performer.h"
#include "variants/layouts/layout_snapshot_check.h"

namespace Tessary::Controller {

template <class Data, class Rules, class SlottedCard, SlottedCard* (*AsSlotted)(Card*)>
class LayoutUndoPerformerOf : public UndoPerformerOf<Data> {
  using Base = UndoPerformerOf<Data>;

 public:
  // The rules object as the variant's rules; null when the table has none.
  Rules* Logic() const { return dynamic_cast<Rules*>(UndoPerformer::Logic()); }

  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override {
    this->_statesData.LayoutId = CurrentLayoutId();
    Base::AddUndoState(allDeckArray, isTemp);
  }
  void SaveGame(int time, int steps, int score) override {
    this->_statesData.LayoutId = CurrentLayoutId();
    Base::SaveGame(time, steps, score);
  }
  bool IsHasGame() const override {
    const Platform::Result<Data> stored = ReadStored();
    return stored && !stored.value().States.empty();
  }
  Platform::Status LoadGame() override {
    const Platform::Result<Data> stored = ReadStored();
    if (!stored) return stored.status();
    auto& layouts = *Logic()->LayoutContainer;
    const auto previous = layouts.CurrentLayout();
    layouts.SetCurrentLayout(stored.value().LayoutId);
    Platform::Status loaded = Base::LoadGame();
    if (!loaded) layouts.CurrentLayout(previous);
    return loaded;
  }

 protected:
  // The kind of the layout pile, and the pile kinds no slotted card lies in.
  virtual Model::Enum::DeckType LayoutPileType() const = 0;
  virtual std::vector<Model::Enum::DeckType> NeverSlotted() const = 0;

  // After a rebuild from `state`: every card the record gives a slot gets
  // the current layout's slot record for its id.
  template <class States>
  void RestoreSlots(const States& state) {
    const Rules* logic = Logic();
    if (logic == nullptr || !logic->LayoutContainer) return;
    for (const auto& record : state.DecksRecord) {
      Deck* pile = this->FindPile(record.DeckNum);
      if (pile == nullptr) break;
      // The rebuild appended the record's cards at the top of the pile.
      const std::size_t first = pile->CardsArray.size() - std::min(pile->CardsArray.size(), record.CardsRecord.size());
      for (std::size_t k = 0; first + k < pile->CardsArray.size(); ++k)
        if (SlottedCard* card = AsSlotted(pile->CardsArray[first + k].Get()))
          card->Info = logic->LayoutContainer->GetInfoById(record.CardsRecord[k].InfoId);
    }
  }

 private:
  std::int32_t CurrentLayoutId() const {
    const Rules* logic = Logic();
    if (logic == nullptr || !logic->LayoutContainer || !logic->LayoutContainer->CurrentLayout()) return 0;
    return logic->LayoutContainer->CurrentLayout()->LayoutId;
  }

  Platform::Result<Data> ReadStored() const {
    const std::string_view key = this->LastGameKey();
    if (!Platform::PlayerPrefs::HasKey(key)) return Platform::Status::Fail("no saved game is stored");
    Platform::Result<Data> stored = this->template DeserializeData<Data>(Platform::PlayerPrefs::GetString(key));
    if (!stored) return stored;
    if (Platform::Status slots = CheckSlots(stored.value()); !slots) {
      Platform::Log::Error("UndoPerformer", "the saved game under \"", key, "\" is refused: ", slots.message());
      return slots;
    }
    return stored;
  }

  Platform::Status CheckSlots(const Data& record) const {
    const Rules* logic = Logic();
    if (logic == nullptr || !logic->LayoutContainer) return Platform::Status::Fail("the table has no layouts");
    const auto pileType = [this](std::int32_t deckNum) {
      const Deck* deck = this->FindPile(deckNum);
      return deck != nullptr ? deck->Type : Model::Enum::DeckType::DECK_TYPE_EMPTY;
    };
    return CheckSnapshotSlots(record, logic->LayoutContainer->LoadLayout(record.LayoutId), pileType, LayoutPileType(),
                              NeverSlotted());
  }
};

}  // namespace Tessary::Controller
