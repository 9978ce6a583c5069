#pragma once
// What the runner does the same way for every layout variant: the deal's
// layout from --layout, and a tap on the card of one slot.

#include <string>
#include <string_view>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "platform/core/log.h"
#include "platform/core/result.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

// Only the asked-for layout stays active, so the first deal takes it; one
// the table does not have (never authored, or refused when its file was
// read) leaves every layout active and the default one is dealt.
// `manager` is the table controller (KeepOnlyLayoutActive), `container` the
// rules' layouts; either may be absent.
template <class Manager, class Container>
Platform::Status KeepAskedLayout(Manager* manager, const Container* container, std::string_view layoutId) {
  if (layoutId.empty() || manager == nullptr || container == nullptr) return Platform::Status::Ok();
  const int id = *ParseLayoutId(layoutId);
  if (!const_cast<Container*>(container)->LoadLayout(id)) {
    Platform::Log::Warning("TableRunner", "layout ", id, " is not among the table's layouts; the default layout is dealt");
    return Platform::Status::Ok();
  }
  manager->KeepOnlyLayoutActive(id);
  return Platform::Status::Ok();
}

// Taps the card of `layout` that lies in slot `id` (`asSlotted` gives a
// card as the variant's card, whose Info names its slot).
template <class SlottedCard>
Platform::Status TapLayoutSlot(const Controller::Deck* layout, int id, SlottedCard* (*asSlotted)(Controller::Card*)) {
  if (layout == nullptr) return Platform::Status::Fail("this table has no layout");
  for (const Platform::Ref<Controller::Card>& each : layout->CardsArray) {
    SlottedCard* card = asSlotted(each.Get());
    if (card == nullptr || card->Info->Id != id) continue;
    Platform::PointerEventData event;
    card->OnPointerClick(event);
    return Platform::Status::Ok();
  }
  return Platform::Status::Fail("slot " + std::to_string(id) + " holds no card");
}

}  // namespace Tessary::Runner
