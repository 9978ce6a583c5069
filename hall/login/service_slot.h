#pragma once
// One replaceable service of the login: what a later screen (or a test)
// installs, else the caller's working default. Not owned; main thread only.

namespace Hall {

template <class Interface>
class ServiceSlot {
 public:
  static Interface& Current(Interface& fallback) { return _installed != nullptr ? *_installed : fallback; }
  // Null puts the default back.
  static void Install(Interface* service) { _installed = service; }

 private:
  static inline Interface* _installed = nullptr;
};

}  // namespace Hall
