#pragma once
// A slot through which the user data store reaches a service that a later
// part of the hall provides (the request manager, the hall zone, the reward
// flight). The provider installs itself; until then, and after it clears the
// slot, calls go to the interface's Fallback(), which does the least
// surprising thing and says so in the log.

namespace Hall {

template <class Interface>
class ServiceSlot {
 public:
  // `service` must outlive its installation; Install(nullptr) clears the slot.
  static void Install(Interface* service) { _installed = service; }
  static Interface& Get() { return _installed != nullptr ? *_installed : Interface::Fallback(); }
  static bool IsInstalled() { return _installed != nullptr; }

 private:
  static inline Interface* _installed = nullptr;
};

}  // namespace Hall
