#include "platform/core/object.h"

#include <cassert>
#include <vector>

namespace Platform {

// One table for the process, used from the main thread only.
struct ObjectRegistry {
  using Slot = Object::Slot;
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
  std::uint32_t live = 0;

  // Objects that outlive the table (statics torn down after it) read as gone.
  ~ObjectRegistry() {
    Object::_slots = nullptr;
    Object::_slotCount = 0;
  }

  ObjectId Add(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
      Object::_slots = slots.data();
      Object::_slotCount = static_cast<std::uint32_t>(slots.size());
    }
    slots[index].object = object;
    ++live;
    return {index, slots[index].generation};
  }

  void Remove(ObjectId id) {
    assert(id.index < slots.size() && slots[id.index].generation == id.generation);
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it means "no object".
    if (++slot.generation == 0) slot.generation = 1;
    free.push_back(id.index);
    --live;
  }
};

namespace {

ObjectRegistry& TheRegistry() {
  static ObjectRegistry registry;
  return registry;
}

}  // namespace

Object::Object() : _id(TheRegistry().Add(this)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { TheRegistry().Remove(_id); }

std::uint32_t Object::LiveCount() { return TheRegistry().live; }

}  // namespace Platform
