#pragma once
// Every scene object, component, tween and routine is an Object with a
// generational id. A Ref<T> keeps only that id, so it reads as empty the
// moment its target is deleted and can never dangle: the slot's generation
// moves on and the old id no longer matches.

#include <cstdint>
#include <type_traits>

namespace Platform {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

class Object {
 public:
  Object();
  // A copy is a new object with its own id (components implement Clone this way).
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId id() const { return _id; }

  // The live object with this id, or null. Inline: every Ref read comes here.
  static Object* Find(ObjectId id) {
    if (id.index >= _slotCount) return nullptr;
    const Slot& slot = _slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // Objects alive in the process; for leak checks in tests.
  static std::uint32_t LiveCount();

 private:
  friend class RoutineScheduler;
  friend struct ObjectRegistry;
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // The process's table of slots (object.cpp), seen here for the inline Find.
  static inline const Slot* _slots = nullptr;
  static inline std::uint32_t _slotCount = 0;

  ObjectId _id;
  // Routines this object owns; lets deactivation skip the search when zero.
  std::uint32_t _ownedRoutines = 0;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _id(target != nullptr ? target->id() : ObjectId{}) {}  // NOLINT: implicit by design
  Ref(T& target) : _id(target.id()) {}                                     // NOLINT: implicit by design
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _id(other.id()) {}  // NOLINT: upcast, implicit by design

  // The target, or null once it has been deleted.
  T* Get() const { return static_cast<T*>(Object::Find(_id)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }

  ObjectId id() const { return _id; }
  void Reset() { _id = {}; }
  bool operator==(const Ref& other) const { return _id == other._id; }

 private:
  ObjectId _id;
};

}  // namespace Platform
