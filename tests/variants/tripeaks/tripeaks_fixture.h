#pragma once
// A TriPeaks table from its layout file, played through the table runner's
// session on the virtual clock: it deals a given card order into layouts
// given in place of the authored ones, with the sounds and the table's
// events recorded. Cards are written as short strings: "AS", "10H", "KC".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "tests/engine/table_fakes.h"
#include "variants/runner/table_session.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_deck.h"
#include "variants/tripeaks/tripeaks_game_manager.h"
#include "variants/tripeaks/tripeaks_hint_manager.h"
#include "variants/tripeaks/tripeaks_undo_performer.h"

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

// The parts of the table the tests look at.
struct TripeaksTableView {
  TripeaksCardLogic* logic = nullptr;
  TripeaksGameManager* manager = nullptr;
  TripeaksHintManager* hints = nullptr;
  TripeaksUndoPerformer* undo = nullptr;
  TripeaksDeck* layout = nullptr;
  TripeaksDeck* waste = nullptr;
  TripeaksDeck* stock = nullptr;
  // Plus200, Plus400, Plus800 and the perfect-clear effect.
  std::vector<Platform::SceneObject*> effects;
  Platform::SceneObject* blockInputs = nullptr;
  Platform::SceneObject* animationContainer = nullptr;
  Platform::SceneObject* layoutsContent = nullptr;
  Platform::SceneObject* layoutTile = nullptr;
};

class TripeaksFixture {
 public:
  // The table deals from these layouts (checked as authored ones are); the
  // default one is dealt first.
  explicit TripeaksFixture(std::vector<std::shared_ptr<TripeaksLayoutData>> layouts);
  ~TripeaksFixture();
  TripeaksFixture(const TripeaksFixture&) = delete;
  TripeaksFixture& operator=(const TripeaksFixture&) = delete;

  // Opens the table on this deal (the match record's order); `layoutId` as
  // the runner's --layout.
  Platform::Status TryOpen(std::vector<int> deal, std::string layoutId = {});
  void Open(std::vector<int> deal, std::string layoutId = {});
  void Frames(int count) { engine->RunFrames(count); }
  // The frames that make up `seconds` at the table's frame rate.
  void Seconds(double seconds);

  // The card in slot `id` of the current deal, or null when it left the layout.
  TripeaksCard* InSlot(int id) const;
  // Drags the card onto the waste's top card and lets go.
  void Drop(TripeaksCard& card);
  void DropSlot(int id) { Drop(*InSlot(id)); }
  int Score() const { return table->manager->ScoreCount(); }

  FakeAudio audio;
  TableEvents events;
  std::unique_ptr<Runner::TableSession> session;
  Platform::Engine* engine = nullptr;
  std::unique_ptr<TripeaksTableView> table;
  // The rules' container.
  std::shared_ptr<TripeaksLayoutContainer> layouts;
};

}  // namespace Tessary::Controller::Testing
