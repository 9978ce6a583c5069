/*
 * Decides whether the local version meets a required minimum. CanGame splits both texts into three
 * numbers and compares them; LocalVersion prefers a text set through SetLocalVersion over the
 * platform's own version. OpenStore only logs the address.
 */
#include "hall/login/app_version_system.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/app_version.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

// An empty text means that no version was set, so setting an empty one brings the platform's
// version back.
std::string& InjectedVersion() {
  static std::string version;
  return version;
}

using Parts = std::array<std::uint64_t, 3>;

std::optional<std::uint64_t> Number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first non-digit, so the end test is what rejects `12b`; a
  // number too large for 64 bits comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Parts> ThreeParts(std::string_view version) {
  Parts parts{};
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::size_t dot = version.find('.');
    const bool last = index + 1 == parts.size();
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    const std::optional<std::uint64_t> number = Number(version.substr(0, dot));
    if (!number) return std::nullopt;
    parts[index] = *number;
    version = last ? std::string_view() : version.substr(dot + 1);
  }
  return parts;
}

}  // namespace

bool AppVersionSystem::CanGame(std::string_view minimumVersion, std::string_view localVersion) {
  const std::optional<Parts> minimum = ThreeParts(minimumVersion);
  const std::optional<Parts> local = ThreeParts(localVersion);
  // A version that cannot be read, on either side, does not keep the player out.
  if (!minimum || !local) return true;
  // Arrays compare part by part as numbers: 1.10.0 meets a minimum of 1.9.5 because 10 is above 9,
  // where a text comparison would say no.
  return *local >= *minimum;
}

std::string AppVersionSystem::LocalVersion() {
  const std::string& injected = InjectedVersion();
  return injected.empty() ? std::string(Platform::AppVersion()) : injected;
}

void AppVersionSystem::SetLocalVersion(std::string version) { InjectedVersion() = std::move(version); }

void AppVersionSystem::OpenStore(const std::string& storeUrl) {
  if (storeUrl.starts_with("https://") || storeUrl.starts_with("http://")) {
    Platform::Log::Info("AppVersionSystem", "the update is at ", storeUrl);
  } else {
    Platform::Log::Warning("AppVersionSystem", "no store address to open");
  }
}

}  // namespace Hall
