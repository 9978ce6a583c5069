/*
 * Spreads one event over time: the item keeps Tick registered on the frame or second list for its
 * whole life, and Start and Stop merely switch the counting on and off.
 */
#include "framework/distributed_event_item.h"

#include "framework/routine_utils.h"
#include "framework/uni_event.h"

namespace ClientFramework {
namespace {

CallbackList<>& TickList(EDistributedType timeType) {
  return timeType == EDistributedType::Second ? RoutineUtils::SecondUpdate() : RoutineUtils::LoopUpdate();
}

}  // namespace

DistributedEventItem::DistributedEventItem(int eventType_, int max_, EDistributedType timeType, int space_)
    : eventTypeString(EventIdName(eventType_)), eventType(eventType_), max(max_), space(space_), _timeType(timeType) {
  TickList(_timeType).Add(Callback<>::Bind<&DistributedEventItem::Tick>(this));
}

DistributedEventItem::~DistributedEventItem() {
  // A fresh Bind of the same method and owner matches the registered one.
  TickList(_timeType).Remove(Callback<>::Bind<&DistributedEventItem::Tick>(this));
}

void DistributedEventItem::Start() {
  if (enable) return;
  enable = true;
  now = 0;
  spaceNow = 0;
}

void DistributedEventItem::Stop() {
  enable = false;
  now = 0;
  spaceNow = 0;
}

void DistributedEventItem::Tick() {
  if (!enable) return;
  // With space 3 and max 2, ticks 3 and 6 fire payloads 0 and 1, then the run stops.
  if (++spaceNow < space) return;
  spaceNow = 0;
  UniEvent::Run<int>(eventType, now);
  // A listener may have stopped the run while it was being called.
  if (!enable) return;
  if (++now >= max) Stop();
}

}  // namespace ClientFramework
