/*
 * Holds the one process-wide instance in a function-local static, so it exists before its first
 * use from any initializer.
 */
#include "platform/core/haptics.h"

namespace Platform {

namespace {
std::shared_ptr<Haptics>& Installed() {
  static std::shared_ptr<Haptics> installed;
  return installed;
}
}  // namespace

Haptics& Haptics::Current() {
  static NoHaptics none;
  // The reference shares no ownership: a later Install may destroy the object behind it.
  return Installed() ? *Installed() : none;
}

void Haptics::Install(std::shared_ptr<Haptics> haptics) { Installed() = std::move(haptics); }

}  // namespace Platform
