#pragma once
// Whether this build may still play: the start-up payload names the oldest
// app version the server accepts. A minimum that is empty, or not three
// dot-separated integers, lets every version play; otherwise the three
// parts are compared in order as numbers and the first unequal pair
// decides, so 2.0.0 is newer than 1.5.0 and 1.10.0 newer than 1.9.9.

#include <string>
#include <string_view>

namespace Hall {

class AppVersionSystem {
 public:
  static constexpr const char* kOutdatedTip =
      "Your version is outdated and the experience is incomplete! Please update to the latest version to enjoy new "
      "features and optimizations!";

  // True when `localVersion` is not older than `minimumVersion`. A local
  // version that is not three integers is never held back either.
  static bool CanGame(std::string_view minimumVersion, std::string_view localVersion);

  // The build's project version, unless one was put in its place.
  static std::string LocalVersion();
  // Empty puts the build's version back.
  static void SetLocalVersion(std::string version);
  // The update tip's button: the store address of the payload. The desktop
  // has no store, so the address is only logged when it is a web address.
  static void OpenStore(const std::string& storeUrl);
};

}  // namespace Hall
