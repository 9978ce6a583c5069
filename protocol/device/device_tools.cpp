/*
 * Describes the device from the environment, the kernel, a sysfs file and the stored preferences.
 * Region and language come from the same split of the locale, which is read again at each call.
 * Only the device id is stored: DeviceId creates it when the preference is empty and returns the
 * stored text afterwards.
 */
#include "protocol/device/device_tools.h"

#include <sys/utsname.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string_view>
#include <utility>

#include "platform/core/player_prefs.h"

namespace Protocol {

namespace {

std::string NewDeviceId() {
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(32);
  for (int word = 0; word < 4; ++word) {
    // Four words of eight digits give the 32 characters. The lowest four bits are written first,
    // so 0x1234ABCD becomes "dcba4321".
    std::uint32_t bits = entropy();
    for (int digit = 0; digit < 8; ++digit, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

// The locale the user runs with, as the C library would pick it for
// messages ("en_GB.UTF-8"); empty when none is set.
std::string_view Locale() {
  // The order is the precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // set to an empty string counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The view points into the environment's own storage, so it must be used or copied before the
    // environment changes.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// "en_GB.UTF-8@euro" -> {"en", "GB"}.
std::pair<std::string_view, std::string_view> LanguageAndRegion() {
  std::string_view locale = Locale();
  // With neither mark present, find_first_of gives npos and substr keeps the whole locale.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  // A locale without a region, such as "C.UTF-8", gives "C" and an empty region; "C" matches no
  // entry in SystemLanguage, which then answers "Unknown".
  if (underscore == std::string_view::npos) return {locale, {}};
  return {locale.substr(0, underscore), locale.substr(underscore + 1)};
}

}  // namespace

std::string DeviceTools::DeviceId() {
  std::string id = Platform::PlayerPrefs::GetString(kDeviceIdKey);
  if (id.empty()) {
    id = NewDeviceId();
    Platform::PlayerPrefs::SetString(kDeviceIdKey, id);
  }
  return id;
}

std::string DeviceTools::AccessType() { return "wifi"; }

std::string DeviceTools::DeviceModel() {
  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  // A file that is missing or unreadable, or whose first line is empty, leads to the "PC"
  // fallback.
  if (product && std::getline(product, model) && !model.empty()) return model;
  return "PC";
}

std::string DeviceTools::OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release;
}

std::string DeviceTools::RegionName() { return std::string(LanguageAndRegion().second); }

std::string DeviceTools::SystemLanguage() {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames = {{
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},
      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},
      {"et", "Estonian"},  {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},
      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
      {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},   {"zh", "Chinese"},
  }};
  const std::string_view language = LanguageAndRegion().first;
  for (const auto& [code, name] : kNames) {
    if (code == language) return std::string(name);
  }
  return "Unknown";
}

}  // namespace Protocol
