/*
 * Holds the three wrappers, their factories and the started flag in one function-local state that
 * the methods reach through Current(). StartInit passes each factory to Create, which returns a
 * wrapper only if its start succeeded, and then subscribes the pause and focus handlers to the
 * event bus. From then on those events are handed to the ad and social wrappers, while ad revenue
 * reaches analytics through ForwardRevenue. SetFactories has to come before StartInit, the one
 * place where the factories are read.
 */
#include "hall/analytics/sdk_manager.h"

#include "framework/event_ids_game.h"
#include "framework/routine_utils.h"
#include "framework/settings/client_framework_config.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

constexpr const char* kTag = "SDK";

// A default-constructed State means local factories, no wrappers and not started; Reset relies on
// this to return to the beginning.
struct State {
  SDKManager::Factories factories = SDKManager::LocalFactories();
  std::unique_ptr<ISocialSDK> social;
  std::unique_ptr<IBaseAdSDK> ad;
  std::unique_ptr<IAnalyticsSDK> analytics;
  bool started = false;
};

State& Current() {
  static State state;
  return state;
}

void DebugStep(const char* what) {
  if (Platform::Log::Switch(ClientFramework::ClientFrameworkConfig::DEBUG_SDK)) Platform::Log::Info(kTag, what);
}

void InitError(const std::string& why) { Platform::Log::Error(kTag, "【SDK】 Init Error: ", why); }

// Creates one wrapper and starts it; keeps it only when it started.
template <typename T, typename Start>
std::unique_ptr<T> Create(const std::function<std::unique_ptr<T>()>& factory, const char* name, Start start) {
  DebugStep(name);
  // Calling an empty std::function would throw, so an unset factory is handled like one that
  // returned null.
  std::unique_ptr<T> wrapper = factory ? factory() : nullptr;
  if (!wrapper) {
    InitError(std::string(name) + " has no wrapper");
    return nullptr;
  }
  if (const Platform::Status started = start(*wrapper); !started) {
    InitError(std::string(name) + ": " + started.message());
    return nullptr;
  }
  return wrapper;
}

void ForwardRevenue(const std::string& eventType, double revenue) {
  // Analytics is looked up at call time because it is created after the ad wrapper; revenue
  // reported before it exists, or after it failed to start, is dropped.
  if (IAnalyticsSDK* analytics = Current().analytics.get()) analytics->LogRevenue(eventType, revenue);
}

// Kept as named constants so that Reset can hand RemoveListener the same callbacks that StartInit
// registered.
const ClientFramework::Callback<> kPause(&SDKManager::HandleOnApplicationPause);
const ClientFramework::Callback<int> kFocus(&SDKManager::HandleOnApplicationFocus);

}  // namespace

SDKManager::Factories SDKManager::LocalFactories() {
  return Factories{[] { return std::make_unique<LocalSocialSDK>(); }, [] { return std::make_unique<LocalAdSDK>(); },
                   [] { return std::make_unique<LocalAnalyticsSDK>(); }};
}

void SDKManager::SetFactories(Factories factories) { Current().factories = std::move(factories); }

void SDKManager::StartInit() {
  State& state = Current();
  if (state.started) {
    Platform::Log::Error(kTag, "the SDKs are started once");
    return;
  }
  state.social = Create(state.factories.social, "social SDK", [](ISocialSDK& sdk) { return sdk.Init(); });
  state.ad = Create(state.factories.ad, "ad SDK", [](IBaseAdSDK& sdk) { return sdk.Init(&ForwardRevenue); });
  state.analytics = Create(state.factories.analytics, "analytics SDK", [](IAnalyticsSDK& sdk) { return sdk.Init(); });
  DebugStep("Init SDK Over!!!!!!!!!!!!!!!!");
  using ClientFramework::GameEventType;
  (void)ClientFramework::UniEvent::AddListener<>(GameEventType::OnApplicationPause, kPause);
  (void)ClientFramework::UniEvent::AddListener<int>(GameEventType::OnApplicationFocus, kFocus);
  // Set even when some wrappers failed, so a second StartInit does not retry them; only Reset
  // opens the way for another start.
  state.started = true;
}

bool SDKManager::SDKStartInit() { return Current().started; }

ISocialSDK* SDKManager::Social() { return Current().social.get(); }

IBaseAdSDK* SDKManager::adSDK() { return Current().ad.get(); }

IAnalyticsSDK* SDKManager::Analytics() { return Current().analytics.get(); }

void SDKManager::HandleOnApplicationPause() {
  State& state = Current();
  if (!state.started) return;
  if (state.ad) state.ad->OnApplicationPause(true);
  if (state.social) state.social->OnApplicationPause(true);
}

void SDKManager::HandleOnApplicationFocus(const int& type) {
  State& state = Current();
  if (!state.started || type != static_cast<int>(ClientFramework::EOnApplicationFocusEventDetails::SDK)) return;
  if (state.ad) state.ad->OnApplicationPause(false);
  if (state.social) state.social->OnApplicationPause(false);
}

void SDKManager::Reset() {
  using ClientFramework::GameEventType;
  (void)ClientFramework::UniEvent::RemoveListener<>(GameEventType::OnApplicationPause, kPause);
  (void)ClientFramework::UniEvent::RemoveListener<int>(GameEventType::OnApplicationFocus, kFocus);
  Current() = State{};
}

}  // namespace Hall
