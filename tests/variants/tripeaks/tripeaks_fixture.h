#pragma once
// A TriPeaks table on a fresh engine and the virtual clock, dealing a given
// card order into a given layout, with the hall and the sounds recorded.
// Cards are written as short strings: "AS", "10H", "KC".

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "tests/engine/table_fakes.h"
#include "variants/tripeaks/tripeaks_table.h"

namespace Tessary::Controller::Testing {

// "AS" -> 0, "KS" -> 12, "AH" -> 13, "10D" -> 48.
int CardNumber(std::string_view card);

// One slot: id, layer, covering ids, position.
struct SlotSpec {
  int id;
  int layer;
  std::vector<std::int32_t> overlaps;
  Platform::Vector2 at{};
};
std::shared_ptr<TripeaksLayoutData> MakeLayout(int layoutId, const std::vector<SlotSpec>& slots, bool isDefault = true);

// A deal order: `waste` starts on the waste, slots[i] goes to slot index i,
// stockTopFirst lies on top of the stock in that order; the other cards fill
// the stock below them.
std::vector<int> DealOrder(std::string_view waste, const std::vector<std::string_view>& slots,
                           const std::vector<std::string_view>& stockTopFirst = {});

class TripeaksFixture {
 public:
  // A table dealing from these layouts; the default one is dealt first.
  explicit TripeaksFixture(std::vector<std::shared_ptr<TripeaksLayoutData>> layouts);
  ~TripeaksFixture();
  TripeaksFixture(const TripeaksFixture&) = delete;
  TripeaksFixture& operator=(const TripeaksFixture&) = delete;

  // Opens the table on this deal (the match record's order).
  void Open(std::vector<int> deal);
  void Frames(int count) { engine->RunFrames(count); }
  // Whole seconds of frames, and the frames that make up `seconds`.
  void Seconds(double seconds);

  // The card in slot `id` of the current deal, or null when it left the layout.
  TripeaksCard* InSlot(int id) const;
  // Drops the card on the waste's top card, as a drag released there does.
  void Drop(TripeaksCard& card);
  void DropSlot(int id) { Drop(*InSlot(id)); }
  int Score() const { return table->manager->ScoreCount(); }

  std::unique_ptr<Platform::Engine> engine;
  RecordingHall hall;
  FakeAudio audio;
  TableEvents events;
  std::shared_ptr<TripeaksLayoutContainer> layouts;
  std::unique_ptr<TripeaksTable> table;
};

}  // namespace Tessary::Controller::Testing
