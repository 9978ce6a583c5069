/*
 * Keeps the one installed bridge in a function-local static; Install replaces it, or clears it
 * when given null.
 */
#include "platform/core/native_bridge.h"

namespace Platform {

namespace {
std::shared_ptr<NativeBridge>& Installed() {
  static std::shared_ptr<NativeBridge> bridge;
  return bridge;
}
}  // namespace

const std::shared_ptr<NativeBridge>& NativeBridge::Current() { return Installed(); }

void NativeBridge::Install(std::shared_ptr<NativeBridge> bridge) { Installed() = std::move(bridge); }

}  // namespace Platform
