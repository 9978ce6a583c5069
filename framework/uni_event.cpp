/*
 * Holds the program-wide table behind UniEvent, with one shared entry of listeners per event id.
 * Find looks an id up without adding it, while Slot adds it. Initalize tries out a range of ids
 * with different argument lists before it reports success, and Shutdown empties the table and
 * resets the flag so that Initalize can run again.
 */
#include "framework/uni_event.h"

#include <unordered_map>

#include "platform/core/log.h"

namespace ClientFramework {
namespace {

constexpr const char* kTag = "UniEvent";

struct Bus {
  bool _isInitialize = false;
  std::unordered_map<int, std::shared_ptr<IEvent>> _listeners;
};

// Built on first use, so it is ready even for calls made during static initialisation.
Bus& State() {
  static Bus bus;
  return bus;
}

// Adds a counting listener, raises the id, removes the listener, clears the
// id and raises it again: one call must have arrived, and no entry be left.
template <typename... A>
bool ExerciseShape(int id, const A&... args) {
  int calls = 0;
  const Callback<A...> listener(&calls, [&calls](const A&...) { ++calls; });
  if (!UniEvent::AddListener<A...>(id, listener).ok()) return false;
  UniEvent::Run<A...>(id, args...);
  if (!UniEvent::RemoveListener<A...>(id, listener).ok()) return false;
  UniEvent::ClearEvent(id);
  UniEvent::Run<A...>(id, args...);
  // The first Run must add one call and the second none. A count of 0 means nothing was delivered;
  // 2 or more means a repeated call or a listener that survived its removal.
  return calls == 1 && !UniEvent::HasEntry(id);
}

bool ExerciseId(int id) {
  // The offset from the first id picks the argument list, so the shapes repeat every eight ids:
  // offset 0 takes no arguments, offset 1 an int, and offset 8 none again.
  switch ((id - kAotSelfExerciseFirstId) % 8) {
    case 0:
      return ExerciseShape<>(id);
    case 1:
      return ExerciseShape<int>(id, 1);
    case 2:
      return ExerciseShape<float>(id, 1.0f);
    case 3:
      return ExerciseShape<bool>(id, true);
    case 4:
      return ExerciseShape<std::string>(id, std::string("text"));
    case 5:
      return ExerciseShape<int, int>(id, 1, 2);
    case 6:
      return ExerciseShape<std::string, float>(id, std::string("text"), 0.5f);
    default:
      return ExerciseShape<int, int, int>(id, 1, 2, 3);
  }
}

}  // namespace

Platform::Status UniEvent::Initalize() {
  Bus& bus = State();
  if (bus._isInitialize) {
    Platform::Log::Error(kTag, "UniEvent is initialized !");
    return Platform::Status::Fail("UniEvent is initialized !");
  }
  bus._isInitialize = true;
  // This range must hold no real listeners, because the exercise ends with ClearEvent on each id.
  for (int id = kAotSelfExerciseFirstId; id <= kAotSelfExerciseLastId; ++id) {
    if (!ExerciseId(id)) {
      Platform::Log::Error(kTag, "self-exercise failed on event ", id);
      return Platform::Status::Fail("UniEvent self-exercise failed on event " + std::to_string(id));
    }
  }
  return Platform::Status::Ok();
}

bool UniEvent::IsInitialized() { return State()._isInitialize; }

void UniEvent::Shutdown() {
  Bus& bus = State();
  // Deliveries still running keep their entries alive; their remaining
  // listeners are skipped.
  for (auto& [id, entry] : bus._listeners) entry->Clear();
  bus._listeners.clear();
  bus._isInitialize = false;
}

void UniEvent::ClearEvent(EventId id) {
  auto& listeners = State()._listeners;
  const auto found = listeners.find(id.value);
  if (found == listeners.end()) return;
  // Cleared as well as erased, because a delivery still running may share the entry and would go
  // on calling its listeners.
  found->second->Clear();
  listeners.erase(found);
}

bool UniEvent::HasEntry(EventId id) { return Find(id.value) != nullptr; }

std::size_t UniEvent::ListenerCount(EventId id) {
  const IEvent* entry = Find(id.value).get();
  return entry == nullptr ? 0 : entry->Count();
}

std::size_t UniEvent::EntryCount() { return State()._listeners.size(); }

// An unknown id gets a null entry here, which the caller has to fill: Shutdown and ClearEvent call
// Clear on entries without a null check.
std::shared_ptr<IEvent>& UniEvent::Slot(int id) { return State()._listeners[id]; }

const std::shared_ptr<IEvent>& UniEvent::Find(int id) {
  // A shared empty pointer lets a miss return a reference without adding an entry.
  static const std::shared_ptr<IEvent> none;
  const auto& listeners = State()._listeners;
  const auto found = listeners.find(id);
  return found == listeners.end() ? none : found->second;
}

Platform::Status UniEvent::ShapeMismatch(const char* operation, int id, const IEvent& entry, const std::string& asked) {
  std::string message = std::string(operation) + " on event " + DescribeEventId(id) + " with arguments " + asked +
                        ", but its listeners take " + entry.ShapeName();
  Platform::Log::Error(kTag, message);
  return Platform::Status::Fail(std::move(message));
}

void UniEvent::ListenerFailed(int id, const char* what) {
  Platform::Log::Error(kTag, "a listener of event ", DescribeEventId(id), " failed (", what,
                       "); the rest of this delivery is skipped");
}

}  // namespace ClientFramework
