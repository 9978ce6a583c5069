/*
 * Opens pyramid tables in a runner session for tests, on a layout and a deal that the test can
 * write out by hand. Construction prepares what all sessions share: the audio, the content path,
 * the authored layouts and the variant's registration. TryOpen then starts the session and fills a
 * view of typed pointers into its table, which the slot lookup reads, so a table must have opened
 * before that is used. The authored layouts are static state, which is why both construction and
 * destruction reset them.
 */
#include "tests/variants/pyramid/pyramid_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/uni_event.h"
#include "tests/variants/support/card_names.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "variants/layouts/layout_validation.h"
#include "variants/pyramid/pyramid_runner_variant.h"

namespace Tessary::Controller::Testing {

int PyramidCardNumber(std::string_view card) { return CardId(card); }

// Slots keep the order they are given in, all at depth 0. A slot that overlaps nothing keeps a
// null list, not an empty one.
std::shared_ptr<PyramidLayoutData> MakePyramidLayout(int layoutId, const std::vector<PyramidSlot>& slots,
                                                     bool isDefault) {
  auto layout = std::make_shared<PyramidLayoutData>();
  layout->LayoutId = layoutId;
  layout->IsDefault = isDefault;
  for (const PyramidSlot& authored : slots) {
    auto slot = std::make_shared<CardPositionInfo>(authored.id, Platform::Vector3(authored.at, 0.0f));
    slot->Layer = authored.layer;
    if (!authored.overlaps.empty()) slot->OverlapsId = std::make_shared<std::vector<std::int32_t>>(authored.overlaps);
    layout->Infos.push_back(slot);
  }
  return layout;
}

// Dealing runs from the end of the array: slot i takes index 51 - i and the stock follows below
// the slots, top card first. With 28 slots and 2 stock cards, the slots fill 51 to 24, the stock
// 23 and 22, and the unnamed cards 0 to 21 in ascending order. The names must be distinct and no
// more than 52 in all.
std::vector<int> PyramidDeal(const std::vector<std::string_view>& slots,
                             const std::vector<std::string_view>& stockTopFirst) {
  std::vector<int> deal(52, -1);
  std::vector<bool> used(52, false);
  auto place = [&](std::size_t index, std::string_view card) {
    const int number = PyramidCardNumber(card);
    deal[index] = number;
    used[static_cast<std::size_t>(number)] = true;
  };
  for (std::size_t i = 0; i < slots.size(); ++i) place(51 - i, slots[i]);
  for (std::size_t j = 0; j < stockTopFirst.size(); ++j) place(51 - slots.size() - j, stockTopFirst[j]);
  // `next` never moves back, since the places behind it are already filled. Distinct names leave
  // exactly as many free places as unused numbers, which is what ends the inner search inside the
  // array.
  std::size_t next = 0;
  for (int number = 0; number < 52; ++number) {
    if (used[static_cast<std::size_t>(number)]) continue;
    while (deal[next] != -1) ++next;
    deal[next] = number;
  }
  return deal;
}

PyramidFixture::PyramidFixture() {
  TableAudio::Install(audio);
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  PyramidLayoutContainer::SetAuthoredLayouts(std::nullopt);
  Runner::RegisterPyramidRunnerVariant();
}

// The delegated constructor runs first and clears the authored layouts, so these are installed
// afterwards. A layout that fails validation marks the test as failed but does not stop the setup.
PyramidFixture::PyramidFixture(std::vector<std::shared_ptr<PyramidLayoutData>> layoutsToDeal) : PyramidFixture() {
  for (const auto& layout : layoutsToDeal)
    if (Platform::Status valid = ValidateLayout(*layout, "test layouts", 52); !valid) ADD_FAILURE() << valid.message();
  PyramidLayoutContainer::SetAuthoredLayouts(std::move(layoutsToDeal));
}

PyramidFixture::~PyramidFixture() {
  // The session goes first, while the layouts and events its table may use are still in place.
  session.reset();
  PyramidLayoutContainer::SetAuthoredLayouts(std::nullopt);
  ClientFramework::UniEvent::Shutdown();
}

Platform::Status PyramidFixture::TryOpen(std::vector<int> deal, bool instant, std::string layoutId) {
  Runner::SessionOptions options;
  options.variant = "pyramid";
  options.deal = std::move(deal);
  options.instant = instant;
  options.statistics = statistics;
  options.layoutId = std::move(layoutId);
  session = std::make_unique<Runner::TableSession>(std::move(options));
  // Set before opening, so a test can reach the engine even when Open reports a failure.
  engine = &session->engine();
  Platform::Status opened = session->Open();
  // A failed open returns before the view is built, so the status has to be checked before
  // anything goes through `table`.
  if (!opened) return opened;

  PyramidTableView& view = *(table = std::make_unique<PyramidTableView>());
  // The session hands out base types; a cast to the wrong type gives null. `logic` comes first
  // because the other casts, apart from the manager's, read their components through it.
  view.logic = dynamic_cast<PyramidCardLogic*>(session->table().logic);
  view.manager = dynamic_cast<PyramidGameManager*>(session->table().manager);
  view.hints = dynamic_cast<PyramidHintManager*>(view.logic->HintManagerComponent.Get());
  view.undo = dynamic_cast<PyramidUndoPerformer*>(view.logic->UndoPerformerComponent.Get());
  view.layout = dynamic_cast<PyramidDeck*>(view.logic->PyramidDeck.Get());
  view.trash = dynamic_cast<PyramidDeck*>(view.logic->PyramidTrashDeck.Get());
  view.waste = dynamic_cast<PyramidDeck*>(view.logic->WasteDeck.Get());
  view.stock = dynamic_cast<PyramidDeck*>(view.logic->PackDeck.Get());
  layouts = view.logic->LayoutContainer;
  return opened;
}

void PyramidFixture::Open(std::vector<int> deal, bool instant, std::string layoutId) {
  const Platform::Status opened = TryOpen(std::move(deal), instant, std::move(layoutId));
  // ASSERT returns from this function only, so a test body continues after a failed open.
  ASSERT_TRUE(opened) << opened.message();
}

void PyramidFixture::Seconds(double seconds) {
  // Rounded up, so a short wait still runs a frame: at 60 frames a second, 0.01 seconds is 0.6 of
  // a frame and runs one.
  Frames(static_cast<int>(std::ceil(seconds * Platform::Time::targetFrameRate())));
}

// Searches the layout pile alone, so a card that has moved to another pile is not found, and an
// emptied slot gives null.
PyramidCard* PyramidFixture::InSlot(int id) const {
  for (const Platform::Ref<Card>& each : table->layout->CardsArray) {
    auto* card = AsPyramidCard(each.Get());
    if (card != nullptr && card->Info->Id == id) return card;
  }
  return nullptr;
}

bool PyramidFixture::DropAt(Card& card, Platform::Vector3 point) {
  // The result is taken before settling, which then lets whatever the drop started play out before
  // the test looks at the table.
  const bool left = session->DragTo(card, point);
  session->Settle();
  return left;
}

std::vector<int> PyramidFixture::Numbers(const Deck& pile) {
  std::vector<int> numbers;
  for (const auto& card : pile.CardsArray) numbers.push_back(card->CardNumber);
  return numbers;
}

}  // namespace Tessary::Controller::Testing
