#pragma once
// The event bus: one table of multicast callback lists keyed by event id.
// An id's first listener fixes its shape (zero to three argument types);
// adding or removing a listener of another shape is refused and logged, and
// raising the id with another shape does nothing. Argument types are always
// written out (Run<int>(id, 5)), so a literal never silently picks a shape.
//
// Delivery is synchronous and in registration order. A listener may add or
// remove listeners, clear ids or raise events while it is being called:
// listeners added during a delivery are first called by the next one;
// listeners removed (or cleared) before their turn are skipped.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/callback.h"
#include "framework/event_ids.h"
#include "framework/type_name.h"
#include "platform/core/result.h"

namespace ClientFramework {

class IEvent {
 public:
  virtual ~IEvent() = default;
  // Identifies the argument-type list; equal for entries of the same shape.
  const void* Shape() const { return _shape; }
  virtual std::string ShapeName() const = 0;
  // Drops every listener; a delivery running on the entry skips the rest.
  virtual void Clear() = 0;
  virtual std::size_t Count() const = 0;

 protected:
  explicit IEvent(const void* shape) : _shape(shape) {}

 private:
  const void* _shape;
};

template <typename... Args>
class AEvent final : public IEvent {
 public:
  AEvent() : IEvent(ShapeId()) {}
  static const void* ShapeId() { return &Detail::IdentityTag<AEvent>::tag; }
  static std::string ShapeNameOf() {
    std::string name = "(";
    ((name += (name.size() > 1 ? ", " : ""), name += TypeName<Args>()), ...);
    return name + ")";
  }
  std::string ShapeName() const override { return ShapeNameOf(); }

  void Register(Callback<Args...> listener) { dEvent.Add(std::move(listener)); }
  bool Remove(const Callback<Args...>& listener) { return dEvent.Remove(listener); }
  void Run(const Args&... args) { dEvent.Invoke(args...); }
  void Clear() override { dEvent.Clear(); }
  std::size_t Count() const override { return dEvent.Count(); }

  CallbackList<Args...> dEvent;
};

class UniEvent {
 public:
  // Once, at boot: marks the bus started and exercises every payload shape
  // on the framework's ids 1001-1069, leaving no entry behind. The bus
  // accepts listeners before this, so no early subscriber is lost.
  static Platform::Status Initalize();
  static bool IsInitialized();
  // Drops every entry and the started mark (process end, tests).
  static void Shutdown();

  template <typename... A>
  static Platform::Status AddListener(EventId id, std::type_identity_t<Callback<A...>> listener) {
    std::shared_ptr<IEvent>& entry = Slot(id.value);
    if (!entry) entry = std::make_shared<AEvent<A...>>();
    if (entry->Shape() != AEvent<A...>::ShapeId())
      return ShapeMismatch("AddListener", id.value, *entry, AEvent<A...>::ShapeNameOf());
    static_cast<AEvent<A...>&>(*entry).Register(std::move(listener));
    return Platform::Status::Ok();
  }

  // Removes one registration of the listener; the entry stays, even empty.
  // An id without entry, or a listener not registered, is ignored.
  template <typename... A>
  static Platform::Status RemoveListener(EventId id, const std::type_identity_t<Callback<A...>>& listener) {
    IEvent* entry = Find(id.value).get();
    if (entry == nullptr) return Platform::Status::Ok();
    if (entry->Shape() != AEvent<A...>::ShapeId())
      return ShapeMismatch("RemoveListener", id.value, *entry, AEvent<A...>::ShapeNameOf());
    static_cast<AEvent<A...>*>(entry)->Remove(listener);
    return Platform::Status::Ok();
  }

  // Calls the id's listeners when its entry has exactly this shape. A
  // listener that throws ends this delivery (logged); the bus stays usable.
  template <typename... A>
  static void Run(EventId id, const std::type_identity_t<A>&... args) {
    // Held for the whole delivery: a listener may clear the id meanwhile.
    const std::shared_ptr<IEvent> entry = Find(id.value);
    if (!entry || entry->Shape() != AEvent<A...>::ShapeId()) return;
    try {
      static_cast<AEvent<A...>&>(*entry).Run(args...);
    } catch (const std::exception& failure) {
      ListenerFailed(id.value, failure.what());
    } catch (...) {
      ListenerFailed(id.value, "unknown exception");
    }
  }

  // Removes the id's entry with all its listeners; ignored when absent.
  static void ClearEvent(EventId id);

  static bool HasEntry(EventId id);
  // Listeners registered on the id (0 without entry).
  static std::size_t ListenerCount(EventId id);
  static std::size_t EntryCount();

 private:
  static std::shared_ptr<IEvent>& Slot(int id);
  static const std::shared_ptr<IEvent>& Find(int id);
  static Platform::Status ShapeMismatch(const char* operation, int id, const IEvent& entry, const std::string& asked);
  static void ListenerFailed(int id, const char* what);
};

}  // namespace ClientFramework
