#pragma once
// How the table reaches the subsystems it calls into (hints, undo, sound,
// orientation, the hall): through a small interface each, so a table runs
// on its own and the real services plug in when they exist.
//
// A ServiceLink names an implementation weakly: it reads as unset once the
// implementing object is gone, and then every call goes to the interface's
// working default (`I::Default()`), so a link never dangles and never needs
// a null check. Implementations are Platform::Objects (components on the
// table, the hall's services, test doubles).

#include <type_traits>

#include "platform/core/object.h"

namespace Tessary::Controller {

template <typename I>
class ServiceLink {
 public:
  ServiceLink() = default;
  template <typename T>
    requires std::is_base_of_v<Platform::Object, T> && std::is_base_of_v<I, T>
  ServiceLink(T& implementation)  // NOLINT: implicit by design
      : _owner(static_cast<Platform::Object*>(&implementation)), _service(&implementation) {}
  // An implementation known only as an object that implements I (a
  // component found on a layout object).
  ServiceLink(Platform::Object& owner, I& implementation) : _owner(&owner), _service(&implementation) {}

  // The linked implementation, or null when none is set or it is gone.
  I* Get() const { return _service != nullptr && _owner ? _service : nullptr; }
  bool IsSet() const { return Get() != nullptr; }
  // The linked implementation, or the interface's default.
  I& Use() const {
    I* service = Get();
    return service != nullptr ? *service : I::Default();
  }
  I* operator->() const { return &Use(); }
  void Reset() {
    _owner.Reset();
    _service = nullptr;
  }

 private:
  Platform::Ref<Platform::Object> _owner;
  I* _service = nullptr;
};

// A class-wide implementation of I (the single instance a service registers
// as when it is created), falling back to the default while none is.
template <typename I>
class ServiceInstance {
 public:
  static I& Get() { return _link.Use(); }
  static const ServiceLink<I>& Link() { return _link; }
  template <typename T>
  static void Install(T& implementation) {
    _link = ServiceLink<I>(implementation);
  }
  // Only the installed implementation may take itself out.
  static void Uninstall(const I& implementation) {
    if (_link.Get() == &implementation) _link.Reset();
  }

 private:
  static inline ServiceLink<I> _link;
};

}  // namespace Tessary::Controller
