#include "framework/native/deep_link_scheme_manager.h"

#include "framework/native/deep_link.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "[DeepLink]";
}

bool DeepLinkSchemeManager::OpenOutsideLink(const std::string& url) {
  if (auto link = ParseDeepLink(url); !link) {
    Platform::Log::Warning(kTag, link.error());
    return false;
  }
  if (_instance == nullptr) {
    Platform::Log::Warning(kTag, "no link holder yet; ", LinkForLog(url), " ignored");
    return false;
  }
  _instance->OnDeepLinkActivated(url);
  return true;
}

void DeepLinkSchemeManager::Awake() { _instance = this; }

void DeepLinkSchemeManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void DeepLinkSchemeManager::OnEnable() { StartReplayIfDue(); }

// Routines stop with the object; the links not yet handed over stay kept.
void DeepLinkSchemeManager::OnDisable() { isNotInvokeUrlRuning = false; }

void DeepLinkSchemeManager::SetCanInvokeCall(bool enable) {
  canInvokeCall = enable;
  StartReplayIfDue();
}

void DeepLinkSchemeManager::StartReplayIfDue() {
  if (!canInvokeCall || isNotInvokeUrlRuning || notInvokeAbsoluteURL.empty() || !isActiveAndEnabled()) return;
  isNotInvokeUrlRuning = true;
  StartRoutine(ReplayHeldLinks());
}

void DeepLinkSchemeManager::OnDeepLinkActivated(const std::string& url) {
  // While kept links are still being handed over, a new one queues behind
  // them so the handler sees every link in arrival order.
  if (canInvokeCall && !isNotInvokeUrlRuning) {
    Deliver(url);
    return;
  }
  Platform::Log::Info(kTag, "holding ", LinkForLog(url), " until the hall takes links");
  notInvokeAbsoluteURL.push_back(url);
}

void DeepLinkSchemeManager::Deliver(const std::string& url) {
  if (!DeepLinkActivatedCall) {
    Platform::Log::Info(kTag, "no handler for ", LinkForLog(url), "; ignored");
    return;
  }
  DeepLinkActivatedCall(url);
}

Platform::Routine DeepLinkSchemeManager::ReplayHeldLinks() {
  // Each kept link leaves the list only as it is handed over, so a link that
  // arrives meanwhile, or the calls being forbidden again, loses nothing.
  while (canInvokeCall && !notInvokeAbsoluteURL.empty()) {
    const std::string url = notInvokeAbsoluteURL.front();
    notInvokeAbsoluteURL.erase(notInvokeAbsoluteURL.begin());
    Deliver(url);
    co_await Platform::NextFrame();
  }
  isNotInvokeUrlRuning = false;
}

}  // namespace ClientFramework
