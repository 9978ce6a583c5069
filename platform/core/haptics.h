#pragma once
// Device haptics: a light impact (a tap of feedback) and a warning pattern.
// The patterns are the device's; a desktop has no motor and its backend does
// nothing. Tests install a recording one.

#include <memory>

namespace Platform {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void LightImpact() = 0;
  virtual void Warning() = 0;

  // The installed haptics; one that does nothing while none is.
  static Haptics& Current();
  // Null restores the one that does nothing.
  static void Install(std::shared_ptr<Haptics> haptics);
};

class NoHaptics final : public Haptics {
 public:
  void LightImpact() override {}
  void Warning() override {}
};

}  // namespace Platform
