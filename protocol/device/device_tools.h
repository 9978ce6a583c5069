#pragma once
// What the common request parameters say about the device. The desktop
// client is a device build: its device id is random per install, kept under
// the stored preference "deviceUniqueIdentifier", and its network is always
// a local-area one.

#include <string>

namespace Protocol {

class DeviceTools {
 public:
  static constexpr const char* kDeviceIdKey = "deviceUniqueIdentifier";

  // The stored id when there is one; otherwise a new random one (32
  // lower-case hex digits), stored before it is returned.
  static std::string DeviceId();
  // "wifi", as the desktop is always on a local-area network.
  static std::string AccessType();
  // The device model and the operating system description.
  static std::string DeviceModel();
  static std::string OperatingSystem();
  // The region and language of the device's locale ("GB", "English"); empty
  // region and "Unknown" language when the locale does not say.
  static std::string RegionName();
  static std::string SystemLanguage();
};

}  // namespace Protocol
