#pragma once
// Starts the SDK wrappers once, from the boot's SDK step, in a fixed order:
// the social SDK (initialised at once), the ad mediation (its revenue
// events go to the analytics log), then the analytics SDK (initialised at
// once); then it follows the app's pause and resume. A wrapper that fails to
// start is logged and left out; the boot goes on. Each wrapper sits behind
// an interface, so a build with real SDKs swaps the factories.

#include <functional>
#include <memory>

#include "hall/ads/ad_sdk.h"
#include "hall/analytics/analytics_sdk.h"
#include "hall/analytics/social_sdk.h"

namespace Hall {

class SDKManager {
 public:
  struct Factories {
    std::function<std::unique_ptr<ISocialSDK>()> social;
    std::function<std::unique_ptr<IBaseAdSDK>()> ad;
    std::function<std::unique_ptr<IAnalyticsSDK>()> analytics;
  };
  // The local do-nothing wrappers.
  static Factories LocalFactories();
  // Replaces the factories used by the next StartInit.
  static void SetFactories(Factories factories);

  // Once, from the boot; a second call is logged and ignored.
  static void StartInit();
  static bool SDKStartInit();

  // Null when that wrapper failed to start (or before StartInit).
  static ISocialSDK* Social();
  static IBaseAdSDK* adSDK();
  static IAnalyticsSDK* Analytics();

  // The app went to the background / the resume step `type` came (only the SDK step, 0, counts).
  static void HandleOnApplicationPause();
  static void HandleOnApplicationFocus(const int& type);

  // Drops the wrappers, the listeners and the factories; for a new run in the same process.
  static void Reset();
};

}  // namespace Hall
