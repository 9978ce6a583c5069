#pragma once
// A Pyramid table from its layout file, played through the table runner's
// session on the virtual clock: it deals a given card order into layouts
// given in place of the authored ones (or the authored ones), with the
// sounds and the table's events recorded. Cards are written as short
// strings: "AS", "10H", "KC".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "tests/engine/table_fakes.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_card_logic.h"
#include "variants/pyramid/pyramid_deck.h"
#include "variants/pyramid/pyramid_game_manager.h"
#include "variants/pyramid/pyramid_hint_manager.h"
#include "variants/pyramid/pyramid_undo_performer.h"
#include "variants/runner/table_session.h"

namespace Tessary::Controller::Testing {

// "AS" -> 0, "KS" -> 12, "AH" -> 13, "10D" -> 48.
int PyramidCardNumber(std::string_view card);

// One slot: id, layer, covering ids, position (relative to the layout pile).
struct PyramidSlot {
  int id;
  int layer;
  std::vector<std::int32_t> overlaps;
  Platform::Vector2 at{};
};
std::shared_ptr<PyramidLayoutData> MakePyramidLayout(int layoutId, const std::vector<PyramidSlot>& slots,
                                                     bool isDefault = true);

// A deal order: slots[i] goes to slot index i, stockTopFirst lies on top
// of the stock in that order; the other cards fill the stock below them.
std::vector<int> PyramidDeal(const std::vector<std::string_view>& slots,
                             const std::vector<std::string_view>& stockTopFirst = {});

// The parts of the table the tests look at.
struct PyramidTableView {
  PyramidCardLogic* logic = nullptr;
  PyramidGameManager* manager = nullptr;
  PyramidHintManager* hints = nullptr;
  PyramidUndoPerformer* undo = nullptr;
  PyramidDeck* layout = nullptr;
  PyramidDeck* trash = nullptr;
  PyramidDeck* waste = nullptr;
  PyramidDeck* stock = nullptr;
};

class PyramidFixture {
 public:
  // The table deals from these layouts (checked as authored ones are).
  explicit PyramidFixture(std::vector<std::shared_ptr<PyramidLayoutData>> layouts);
  // The table deals from the shipped layouts.
  PyramidFixture();
  ~PyramidFixture();
  PyramidFixture(const PyramidFixture&) = delete;
  PyramidFixture& operator=(const PyramidFixture&) = delete;

  // Opens the table on this deal; `instant` as the runner's --instant.
  Platform::Status TryOpen(std::vector<int> deal, bool instant = true, std::string layoutId = {});
  void Open(std::vector<int> deal, bool instant = true, std::string layoutId = {});
  void Frames(int count) { engine->RunFrames(count); }
  // The frames that make up `seconds` at the table's frame rate.
  void Seconds(double seconds);

  // The card in slot `id`, or null when it left the layout.
  PyramidCard* InSlot(int id) const;
  // Picks the card up and lets go of it at `point`; true when it left its pile.
  bool DropAt(Card& card, Platform::Vector3 point);
  // Lets go of the card on top of `other`.
  bool DropOn(Card& card, const Card& other) { return DropAt(card, other.transform().position()); }
  int Score() const { return table->manager->ScoreCount(); }
  int Steps() const { return table->manager->StepCount(); }
  // The card numbers of a pile, bottom first.
  static std::vector<int> Numbers(const Deck& pile);

  // Tables opened record their statistics.
  bool statistics = false;
  FakeAudio audio;
  TableEvents events;
  std::unique_ptr<Runner::TableSession> session;
  Platform::Engine* engine = nullptr;
  std::unique_ptr<PyramidTableView> table;
  std::shared_ptr<PyramidLayoutContainer> layouts;
};

}  // namespace Tessary::Controller::Testing
