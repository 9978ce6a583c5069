#pragma once
// The TriPeaks undo stack and saved game. Snapshots carry each card's slot
// id, and a restore gives every card the current layout's slot record for
// that id (the default record, id 0, for cards outside the layout), so the
// cards a play had opened are covered again. The score, the clock, the
// peak-top count and the tap memory are not rolled back.
//
// The saved game is written as JSON under "TripeaksLastGame". Read back, it
// is refused whole unless it fits the table: the shared checks, and every
// snapshot's slot ids naming slots of the layout it records, each slot's
// card present exactly once (in the layout or on the waste), no slot in the
// stock and every layout card in a slot.

#include <string_view>

#include "engine/controller/undo/undo_performer.h"
#include "platform/ui/layout_fields.h"
#include "variants/tripeaks/tripeaks_undo_records.h"

namespace Tessary::Controller {

class TripeaksCardLogic;

class TripeaksUndoPerformer final : public UndoPerformerOf<TripeaksUndoData> {
 public:
  static constexpr std::string_view kLastGameKey = "TripeaksLastGame";

  std::string_view LastGameKey() const override { return kLastGameKey; }
  // The rules object as TriPeaks rules; null when the table has none.
  TripeaksCardLogic* Logic() const;

  // Records the current layout's id, then the snapshot.
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override;
  // The piles from the newest snapshot, each card in its recorded slot;
  // then the waste's slot ids and the layout again.
  void UndoProcess() override;
  void SaveGame(int time, int steps, int score) override;
  // Makes the record's layout current and puts the stored game on the
  // table; refused, with a log line and nothing changed, when it does not fit.
  Platform::Status LoadGame() override;
  bool IsHasGame() const override;

  // UndoPerformer::ReadUndoFields.
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // The stored record, read and checked whole; a refusal is logged.
  Platform::Result<TripeaksUndoData> ReadStored() const;
  Platform::Status CheckSlots(const TripeaksUndoData& record) const;
  std::int32_t CurrentLayoutId() const;
};

}  // namespace Tessary::Controller
