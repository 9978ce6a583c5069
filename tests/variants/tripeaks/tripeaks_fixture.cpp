#include "tests/variants/tripeaks/tripeaks_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "framework/uni_event.h"
#include "platform/core/time.h"

namespace Tessary::Controller::Testing {

int CardNumber(std::string_view card) {
  const std::string_view suits = "SHCD";
  const std::string_view ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const std::string_view rank = card.substr(0, card.size() - 1);
  const auto suit = suits.find(card.back());
  const auto found = std::find(std::begin(ranks), std::end(ranks), rank);
  if (suit == std::string_view::npos || found == std::end(ranks)) return -1;
  return static_cast<int>(suit) * 13 + static_cast<int>(found - std::begin(ranks));
}

std::shared_ptr<TripeaksLayoutData> MakeLayout(int layoutId, const std::vector<SlotSpec>& slots, bool isDefault) {
  auto layout = std::make_shared<TripeaksLayoutData>();
  layout->LayoutId = layoutId;
  layout->IsDefault = isDefault;
  for (const SlotSpec& spec : slots) {
    auto slot = std::make_shared<CardPositionInfo>(spec.id, Platform::Vector3(spec.at, 0.0f));
    slot->Layer = spec.layer;
    if (!spec.overlaps.empty()) slot->OverlapsId = std::make_shared<std::vector<std::int32_t>>(spec.overlaps);
    layout->Infos.push_back(slot);
  }
  return layout;
}

std::vector<int> DealOrder(std::string_view waste, const std::vector<std::string_view>& slots,
                           const std::vector<std::string_view>& stockTopFirst) {
  std::vector<int> deal(52, -1);
  std::vector<bool> used(52, false);
  auto place = [&](std::size_t index, std::string_view card) {
    const int number = CardNumber(card);
    deal[index] = number;
    used[static_cast<std::size_t>(number)] = true;
  };
  place(51, waste);
  for (std::size_t i = 0; i < slots.size(); ++i) place(50 - i, slots[i]);
  for (std::size_t j = 0; j < stockTopFirst.size(); ++j) place(50 - slots.size() - j, stockTopFirst[j]);
  std::size_t next = 0;
  for (int number = 0; number < 52; ++number) {
    if (used[static_cast<std::size_t>(number)]) continue;
    while (deal[next] != -1) ++next;
    deal[next] = number;
  }
  return deal;
}

TripeaksFixture::TripeaksFixture(std::vector<std::shared_ptr<TripeaksLayoutData>> layoutsToDeal)
    : engine(std::make_unique<Platform::Engine>()), layouts(std::make_shared<TripeaksLayoutContainer>()) {
  TableAudio::Install(audio);
  TableHall::InstallAll(hall);
  hall.Tripeaks = true;
  hall.HasMatch = true;
  for (auto& layout : layoutsToDeal) {
    const Platform::Status added = layouts->AddCheckedLayout(std::move(layout));
    if (!added) ADD_FAILURE() << added.message();
  }
  table = std::make_unique<TripeaksTable>(layouts);
}

TripeaksFixture::~TripeaksFixture() {
  table.reset();
  engine.reset();
  ClientFramework::UniEvent::Shutdown();
  Platform::Time::Reset();
}

void TripeaksFixture::Open(std::vector<int> deal) {
  hall.Match.balls = std::move(deal);
  table->Open();
  Frames(1);
}

void TripeaksFixture::Seconds(double seconds) {
  Frames(static_cast<int>(std::ceil(seconds * Platform::Time::targetFrameRate())));
}

TripeaksCard* TripeaksFixture::InSlot(int id) const {
  for (const Platform::Ref<Card>& each : table->layout->CardsArray) {
    auto* card = static_cast<TripeaksCard*>(each.Get());
    if (card->Info->Id == id) return card;
  }
  return nullptr;
}

void TripeaksFixture::Drop(TripeaksCard& card) {
  const Card* top = table->waste->GetTopCard();
  card.SetPosition(top != nullptr ? top->transform().position() : table->waste->transform().position());
  (void)table->logic->OnDragEnd(Platform::Ref<Card>(&card));
}

}  // namespace Tessary::Controller::Testing
