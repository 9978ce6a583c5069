#pragma once
// The app's side of the native bridge: it asks the device for what the
// engine does not offer (photo library, notification permission, the app's
// settings page, advertising id, language) and takes the device's text
// answers, which arrive later as messages naming one of its methods.
//
// One behaviour on a scene object; Instance() is it from its Awake on. The
// desktop counts as a device: its bridge answers the same method names. Every
// operation does nothing, or answers its neutral value, without a bridge.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/native_bridge.h"

namespace ClientFramework {

enum class EPhoneLocationPermissionStatus : int { NotDetermined = 0, Authorized = 1, Denied = 2, Restricted = 3 };

class NativeHelper : public Platform::Behaviour {
 public:
  using PhotoCall = std::function<void(const std::string& photoData)>;

  static constexpr std::string_view POSTPermissions_NONE = "-1";
  static constexpr std::string_view POSTPermissions_DENIED = "0";
  static constexpr std::string_view POSTPermissions_GRANTED = "1";
  static constexpr std::string_view kNoAndroidId = "none";

  static NativeHelper* Instance() { return _instance; }

  void Awake() override;
  void OnDestroy() override;
  // Takes the installed bridge as the device back-end and receives its answers.
  void Init();

  // Keeps `call` for the photo the device answers with (its Base64 text)
  // and asks for one; a later request replaces an unanswered one.
  void OpenPhotoLibrary(PhotoCall call);
  // The answer comes as AndroidNativeCall_POSTPermissionsResult.
  void RequestPOSTPermission();
  bool POSTPermissionState();
  void OpenAppSettings();
  std::string Android_GAID();
  // The system's secure id is never read: no device this client runs on
  // offers one, and a hardware id must not leave it.
  std::string Android_AndroidId() const { return std::string(kNoAndroidId); }
  std::string GetLanguage();
  // Location is not used on these devices: the request does nothing and the
  // state stays NotDetermined.
  void RequestGpsPermission();
  EPhoneLocationPermissionStatus GpsPermissionState() const { return EPhoneLocationPermissionStatus::NotDetermined; }
  void CopyToClipboard(const std::string& text);

  // True while a permission answer waits to be logged.
  bool CanLogPOSTPermissionsResultEvent() const { return POSTPermissions != POSTPermissions_NONE; }
  // The analytics event for the waiting answer ("POSTPermissions_GRANTED" or
  // "POSTPermissions_DENIED"); the answer is then no longer waiting.
  std::string POSTPermissionsResultStateEventType();

  // The device's answers, by method name.
  void AndroidNativeCall_PhonePhoto(const std::string& photoData);
  void IosNativeCall_PhonePhoto(const std::string& photoData);
  void AndroidNativeCall_POSTPermissionsResult(const std::string& enable);
  void NativeLog(const std::string&) {}
  void NativeBtnClick(const std::string&) {}
  // Routes one message to the method it names; an unknown name is logged.
  void OnNativeMessage(std::string_view method, std::string_view text);

  std::shared_ptr<Platform::NativeBridge> androidHelper;
  PhotoCall Android_PhonePhotoAction;
  PhotoCall Ios_PhonePhotoAction;
  std::string POSTPermissions = std::string(POSTPermissions_NONE);

 private:
  static void RunPhotoCall(PhotoCall& pending, const std::string& photoData);

  static inline NativeHelper* _instance = nullptr;
};

}  // namespace ClientFramework
