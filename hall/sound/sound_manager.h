#pragma once
// The hall's sound service, a behaviour on its own object "SoundManager",
// registered by the boot after the object pools. Music, effects and their
// switches join it with the settings screen.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Hall {

class SoundManager final : public Platform::Behaviour {
 public:
  // Makes the object and its behaviour once; later calls return the same one.
  static SoundManager& Register();
  // Null before Register (or once its object is gone).
  static SoundManager* Instance() { return _instance.Get(); }

 private:
  static inline Platform::Ref<SoundManager> _instance;
};

}  // namespace Hall
