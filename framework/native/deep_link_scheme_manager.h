#pragma once
// Holds the links the app is opened with until the hall can take them. While
// calls are not allowed (from start until the login has the start-up data)
// every link is kept in arrival order; once they are allowed the kept links
// go to the handler one per frame, and later links go to it at once.
//
// One behaviour on a scene object; Instance() is it from its Awake on.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace ClientFramework {

class DeepLinkSchemeManager : public Platform::Behaviour {
 public:
  using DeepLinkCall = std::function<void(const std::string& url)>;

  static DeepLinkSchemeManager* Instance() { return _instance; }
  // A link from outside the app (the command line, the desktop's scheme
  // handler): one of the accepted forms goes to the holder; anything else,
  // or a link before the holder exists, is one log line. True when held or
  // handed on.
  static bool OpenOutsideLink(const std::string& url);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RegisterDeepLinkActivatedCall(DeepLinkCall handler) { DeepLinkActivatedCall = std::move(handler); }
  // Allowing calls hands the kept links over, one per frame; forbidding
  // them again keeps the links not yet handed over.
  void SetCanInvokeCall(bool enable);
  void OnDeepLinkActivated(const std::string& url);

  bool canInvokeCall = false;
  bool isNotInvokeUrlRuning = false;
  std::vector<std::string> notInvokeAbsoluteURL;
  DeepLinkCall DeepLinkActivatedCall;

 private:
  void StartReplayIfDue();
  Platform::Routine ReplayHeldLinks();
  void Deliver(const std::string& url);

  static inline DeepLinkSchemeManager* _instance = nullptr;
};

}  // namespace ClientFramework
