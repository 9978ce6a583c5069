#pragma once
// The Pyramid undo stack and saved game. Snapshots carry each card's slot
// id; a restore makes the recorded layout current and gives every card that
// layout's slot record for its id (the default record, id 0, for cards that
// never lay in the layout), so the cards a removal had freed are covered
// again. The score and the clock are not rolled back. When counted undos run
// out the button only shows the count; its look stays.
//
// The saved game is written as JSON under "PyramidLastGame". Read back, it
// is refused whole unless it fits the table: the shared checks, and every
// snapshot's slot ids naming slots of the layout it records, each slot's
// card present exactly once (in the layout or in the trash), no slotted card
// on the stock or the waste and every layout card in a slot.

#include <string_view>

#include "engine/controller/undo/undo_performer.h"
#include "platform/ui/layout_fields.h"
#include "variants/pyramid/pyramid_undo_records.h"

namespace Tessary::Controller {

class PyramidCardLogic;

class PyramidUndoPerformer final : public UndoPerformerOf<PyramidUndoData> {
 public:
  static constexpr std::string_view kLastGameKey = "PyramidLastGame";

  std::string_view LastGameKey() const override { return kLastGameKey; }
  // The rules object as Pyramid rules; null when the table has none.
  PyramidCardLogic* Logic() const;

  // Records the current layout's id, then the snapshot.
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  // The piles from the newest snapshot, each card in its recorded slot of
  // the recorded layout; then the layout and the trash again.
  void UndoProcess() override;
  void SaveGame(int time, int steps, int score) override;
  // Puts the stored game on the table; refused, with a log line and
  // nothing changed, when it does not fit.
  Platform::Status LoadGame() override;
  bool IsHasGame() const override;

  // UndoPerformer::ReadUndoFields.
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadUndoFields(fields); }

 protected:
  void ShowUndoCountsExhausted() override {}

 private:
  // The stored record, read and checked whole; a refusal is logged.
  Platform::Result<PyramidUndoData> ReadStored() const;
  Platform::Status CheckSlots(const PyramidUndoData& record) const;
  std::int32_t CurrentLayoutId() const;
};

}  // namespace Tessary::Controller
