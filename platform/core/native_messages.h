#pragma once
// The names both sides of the native bridge rely on: the device methods the
// app calls, and the receiving methods the device's answers name.

#include <string_view>

namespace Platform::NativeMessages {

// App -> device.
inline constexpr std::string_view StartPhoto = "StartPhoto";
inline constexpr std::string_view RequestPOSTPermission = "RequestPOSTPermission";
inline constexpr std::string_view NotificationsEnabled = "NotificationsEnabled";
inline constexpr std::string_view AppsPhoneSettings = "AppsPhoneSettings";
inline constexpr std::string_view GetGAID = "GetGAID";

// Device -> app.
inline constexpr std::string_view AndroidNativeCall_PhonePhoto = "AndroidNativeCall_PhonePhoto";
inline constexpr std::string_view IosNativeCall_PhonePhoto = "IosNativeCall_PhonePhoto";
inline constexpr std::string_view AndroidNativeCall_POSTPermissionsResult = "AndroidNativeCall_POSTPermissionsResult";
inline constexpr std::string_view NativeLog = "NativeLog";
inline constexpr std::string_view NativeBtnClick = "NativeBtnClick";

}  // namespace Platform::NativeMessages
