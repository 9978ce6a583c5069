/*
 * Opens a TriPeaks session on hand-built layouts and a chosen deal, which MakeLayout and DealOrder
 * prepare. The constructor hands the layouts to the static layout container, where they stay until
 * the destructor takes them out again. TryOpen then creates the session and fills the table view
 * with pointers into it. InSlot and Drop go through that view, so they need a successful open
 * first.
 */
#include "tests/variants/tripeaks/tripeaks_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/uni_event.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "tests/variants/support/card_names.h"
#include "variants/layouts/layout_validation.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Controller::Testing {

int CardNumber(std::string_view card) { return CardId(card); }

std::shared_ptr<TripeaksLayoutData> MakeLayout(int layoutId, const std::vector<SlotSpec>& slots, bool isDefault) {
  auto layout = std::make_shared<TripeaksLayoutData>();
  layout->LayoutId = layoutId;
  layout->IsDefault = isDefault;
  for (const SlotSpec& authoredSlot : slots) {
    auto slot = std::make_shared<CardPositionInfo>(authoredSlot.id, Platform::Vector3(authoredSlot.at, 0.0f));
    slot->Layer = authoredSlot.layer;
    // A slot with nothing covering it keeps OverlapsId unset instead of getting an empty list.
    if (!authoredSlot.overlaps.empty()) slot->OverlapsId = std::make_shared<std::vector<std::int32_t>>(authoredSlot.overlaps);
    layout->Infos.push_back(slot);
  }
  return layout;
}

// The order is filled from its end: the waste card at 51, slots from 50 down, then the stock from
// its top. With three slots these take 50, 49 and 48, and the first stock card goes to 47.
std::vector<int> DealOrder(std::string_view waste, const std::vector<std::string_view>& slots,
                           const std::vector<std::string_view>& stockTopFirst) {
  std::vector<int> deal(52, -1);
  std::vector<bool> used(52, false);
  // Each name must be readable and appear once: the number indexes `used`, and a repeat would
  // leave more unused cards than free positions.
  auto place = [&](std::size_t index, std::string_view card) {
    const int number = CardNumber(card);
    deal[index] = number;
    used[static_cast<std::size_t>(number)] = true;
  };
  place(51, waste);
  for (std::size_t i = 0; i < slots.size(); ++i) place(50 - i, slots[i]);
  for (std::size_t j = 0; j < stockTopFirst.size(); ++j) place(50 - slots.size() - j, stockTopFirst[j]);
  // Unused cards go into the free positions in rising order from index 0, the bottom of the stock.
  // There are as many of one as of the other, so the search for a -1 ends inside the deal.
  std::size_t next = 0;
  for (int number = 0; number < 52; ++number) {
    if (used[static_cast<std::size_t>(number)]) continue;
    while (deal[next] != -1) ++next;
    deal[next] = number;
  }
  return deal;
}

TripeaksFixture::TripeaksFixture(std::vector<std::shared_ptr<TripeaksLayoutData>> layoutsToDeal) {
  TableAudio::Install(audio);
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  // Checked before the move below empties the vector. An invalid layout is reported as a test
  // failure but is still installed.
  for (const auto& layout : layoutsToDeal)
    if (Platform::Status valid = ValidateLayout(*layout, "test layouts", 51); !valid) ADD_FAILURE() << valid.message();
  TripeaksLayoutContainer::SetAuthoredLayouts(std::move(layoutsToDeal));
  Runner::RegisterTripeaksRunnerVariant();
}

TripeaksFixture::~TripeaksFixture() {
  // The session goes first, while its layouts are still installed and the event system is still
  // running.
  session.reset();
  TripeaksLayoutContainer::SetAuthoredLayouts(std::nullopt);
  ClientFramework::UniEvent::Shutdown();
}

Platform::Status TripeaksFixture::TryOpen(std::vector<int> deal, std::string layoutId) {
  Runner::SessionOptions options;
  options.variant = "tripeaks";
  options.deal = std::move(deal);
  options.layoutId = std::move(layoutId);
  session = std::make_unique<Runner::TableSession>(std::move(options));
  engine = &session->engine();
  Platform::Status opened = session->Open();
  // A refused open returns before the view is built, so `table` is still null after a failed first
  // try, though `session` and `engine` are set.
  if (!opened) return opened;

  // The view only borrows its pointers from the session's table, so each successful open builds a
  // new one.
  TripeaksTableView& view = *(table = std::make_unique<TripeaksTableView>());
  view.logic = dynamic_cast<TripeaksCardLogic*>(session->table().logic);
  view.manager = dynamic_cast<TripeaksGameManager*>(session->table().manager);
  view.hints = dynamic_cast<TripeaksHintManager*>(view.logic->HintManagerComponent.Get());
  view.undo = dynamic_cast<TripeaksUndoPerformer*>(view.logic->UndoPerformerComponent.Get());
  view.layout = dynamic_cast<TripeaksDeck*>(view.logic->TripeaksDeck.Get());
  view.waste = dynamic_cast<TripeaksDeck*>(view.logic->WasteDeck.Get());
  view.stock = dynamic_cast<TripeaksDeck*>(view.logic->PackDeck.Get());
  for (const auto* effect : {&view.logic->Plus200Spine, &view.logic->Plus400Spine, &view.logic->Plus800Spine,
                             &view.logic->PerfectSpine})
    view.effects.push_back(effect->Get());
  view.blockInputs = view.logic->BlockInputs.Get();
  Platform::SceneObject& root = *session->table().root;
  view.animationContainer = root.Find("CardLayer/AnimationContainer");
  view.layoutsContent = view.manager->LayoutsContent();
  view.layoutTile = root.Find("LayoutsBar/Tile");
  layouts = view.logic->LayoutContainer;
  return opened;
}

void TripeaksFixture::Open(std::vector<int> deal, std::string layoutId) {
  const Platform::Status opened = TryOpen(std::move(deal), std::move(layoutId));
  // ASSERT leaves only this function; the calling test carries on after a failed open.
  ASSERT_TRUE(opened) << opened.message();
}

void TripeaksFixture::Seconds(double seconds) {
  // Rounds up so that the whole time passes: at 60 frames a second, 0.26 seconds is 15.6 and runs
  // 16 frames.
  Frames(static_cast<int>(std::ceil(seconds * Platform::Time::targetFrameRate())));
}

// Looks only in the layout pile, so a card already played gives null. DropSlot dereferences the
// result, so its slot must still be filled.
TripeaksCard* TripeaksFixture::InSlot(int id) const {
  for (const Platform::Ref<Card>& each : table->layout->CardsArray) {
    auto* card = static_cast<TripeaksCard*>(each.Get());
    if (card->Info->Id == id) return card;
  }
  return nullptr;
}

// The drag's result is dropped, so a test learns from the table's state whether the card was
// accepted.
void TripeaksFixture::Drop(TripeaksCard& card) { session->DragTo(card, session->DropPoint(*table->waste)); }

}  // namespace Tessary::Controller::Testing
