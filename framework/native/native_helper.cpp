#include "framework/native/native_helper.h"

#include "framework/settings/client_framework_config.h"
#include "platform/core/log.h"
#include "platform/core/native_messages.h"

namespace ClientFramework {

namespace {
constexpr const char* kTag = "[NativeHelper]";
}

void NativeHelper::Awake() {
  _instance = this;
  Init();
}

void NativeHelper::OnDestroy() {
  if (androidHelper) androidHelper->SetMessageSink({});
  if (_instance == this) _instance = nullptr;
}

void NativeHelper::Init() {
  if (androidHelper) androidHelper->SetMessageSink({});
  androidHelper = Platform::NativeBridge::Current();
  if (!androidHelper) {
    Platform::Log::Info(kTag, "no native bridge on this platform; native calls do nothing");
    return;
  }
  androidHelper->SetMessageSink(
      [this](std::string_view method, std::string_view text) { OnNativeMessage(method, text); });
}

void NativeHelper::OpenPhotoLibrary(PhotoCall call) {
  if (!androidHelper) return;
  Android_PhonePhotoAction = std::move(call);
  androidHelper->Call(Platform::NativeMessages::StartPhoto);
}

void NativeHelper::RequestPOSTPermission() {
  if (androidHelper) androidHelper->Call(Platform::NativeMessages::RequestPOSTPermission);
}

bool NativeHelper::POSTPermissionState() {
  return androidHelper && androidHelper->CallBool(Platform::NativeMessages::NotificationsEnabled);
}

void NativeHelper::OpenAppSettings() {
  if (androidHelper) androidHelper->Call(Platform::NativeMessages::AppsPhoneSettings);
}

std::string NativeHelper::Android_GAID() {
  return androidHelper ? androidHelper->CallString(Platform::NativeMessages::GetGAID) : std::string();
}

std::string NativeHelper::GetLanguage() { return androidHelper ? androidHelper->LanguageTag() : std::string(); }

void NativeHelper::RequestGpsPermission() {
  if (Platform::Log::Switch(ClientFrameworkConfig::DEBUG_GPS)) {
    Platform::Log::Info(kTag, "no location on this device; the permission request does nothing");
  }
}

void NativeHelper::CopyToClipboard(const std::string& text) {
  if (androidHelper) androidHelper->CopyToClipboard(text);
}

std::string NativeHelper::POSTPermissionsResultStateEventType() {
  const bool granted = POSTPermissions == POSTPermissions_GRANTED;
  POSTPermissions = POSTPermissions_NONE;
  return granted ? "POSTPermissions_GRANTED" : "POSTPermissions_DENIED";
}

void NativeHelper::RunPhotoCall(PhotoCall& pending, const std::string& photoData) {
  if (!pending) {
    Platform::Log::Warning(kTag, "a photo arrived that nobody asked for; ignored");
    return;
  }
  // One answer per request: a stray later answer must not reach an old caller.
  PhotoCall call = std::move(pending);
  pending = nullptr;
  call(photoData);
}

void NativeHelper::AndroidNativeCall_PhonePhoto(const std::string& photoData) {
  RunPhotoCall(Android_PhonePhotoAction, photoData);
}

void NativeHelper::IosNativeCall_PhonePhoto(const std::string& photoData) {
  RunPhotoCall(Ios_PhonePhotoAction, photoData);
}

void NativeHelper::AndroidNativeCall_POSTPermissionsResult(const std::string& enable) {
  if (enable != POSTPermissions_GRANTED && enable != POSTPermissions_DENIED) {
    Platform::Log::Warning(kTag, "notification permission answer \"", enable.substr(0, 16), "\" is neither 0 nor 1; ignored");
    return;
  }
  POSTPermissions = enable;
}

void NativeHelper::OnNativeMessage(std::string_view method, std::string_view text) {
  namespace M = Platform::NativeMessages;
  const std::string value(text);
  if (method == M::AndroidNativeCall_PhonePhoto) {
    AndroidNativeCall_PhonePhoto(value);
  } else if (method == M::IosNativeCall_PhonePhoto) {
    IosNativeCall_PhonePhoto(value);
  } else if (method == M::AndroidNativeCall_POSTPermissionsResult) {
    AndroidNativeCall_POSTPermissionsResult(value);
  } else if (method == M::NativeLog) {
    NativeLog(value);
  } else if (method == M::NativeBtnClick) {
    NativeBtnClick(value);
  } else {
    Platform::Log::Warning(kTag, "no method \"", method.substr(0, 64), "\" for a native message; ignored");
  }
}

}  // namespace ClientFramework
