/*
 * Supplies the defaults a hall may override: wall-clock time, the device id for both analytics
 * ids, and the application id as store id.
 */
#include "protocol/requests/fennic_hall_link.h"

#include <chrono>

#include "framework/settings/app_configs.h"
#include "protocol/device/device_tools.h"

namespace Protocol {

// The cast truncates: 1.9996 s after the epoch gives 1999.
std::int64_t FennicHallLink::ServerNowMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string FennicHallLink::AdvertisingId() const { return DeviceTools::DeviceId(); }

std::string FennicHallLink::AndroidId() const { return DeviceTools::DeviceId(); }

std::string FennicHallLink::StorePackageId() const { return ClientFramework::AppConfigs::AppId(); }

}  // namespace Protocol
