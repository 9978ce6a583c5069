/*
 * Fills one parameter record from the settings, the app version and the DeviceTools getters,
 * reading them again at each call.
 */
#include "protocol/device/common_param.h"

#include "framework/settings/app_configs.h"
#include "platform/core/app_version.h"
#include "protocol/device/device_tools.h"

namespace Protocol {

GameMessage::MSGCommonParam NewCommonParam() {
  GameMessage::MSGCommonParam param;
  param.appId = ClientFramework::AppConfigs::AppId();
  param.appName = ClientFramework::AppConfigs::AppName();
  param.appVersion = std::string(Platform::AppVersion());
  // The server knows one client platform; the desktop build speaks as it.
  param.platform = "android";
  param.country = DeviceTools::RegionName();
  param.language = DeviceTools::SystemLanguage();
  // When no id is stored yet, this call creates and stores one, so building the record can write
  // to the preferences.
  param.deviceId = DeviceTools::DeviceId();
  param.accessType = DeviceTools::AccessType();
  param.phone = DeviceTools::DeviceModel();
  param.system = DeviceTools::OperatingSystem();
  return param;
}

}  // namespace Protocol
