// Which app versions the start-up payload's minimum holds back.

#include "hall/login/app_version_system.h"

#include <gtest/gtest.h>

namespace Hall {
namespace {

// Compares a minimum version with the local one, part by part and as numbers, so 1.10.0 is above
// 1.9.9. For 1.5.0 against 2.0.0 the first part settles it and the 5 no longer counts. A malformed
// version on either side lets the player in.
TEST(AppVersionSystemTest, TheFirstUnequalPartDecidesAndAnythingButThreeIntegersPasses) {
  const struct {
    const char* minimum;
    const char* local;
    bool canGame;
  } cases[] = {
      {"1.2.0", "1.1.9", false}, {"1.2.0", "1.3.0", true},  {"1.2", "1.0.0", true},    {"1.5.0", "2.0.0", true},
      {"1.10.0", "1.9.9", false}, {"1.2.3", "1.2.3", true}, {"", "0.0.1", true},       {"1.2.x", "1.0.0", true},
      {"2.0.0", "1.99.99", false}, {"1.0.0", "1.0.0.1", true}, {"1.2.3.4", "0.0.0", true}, {"1..0", "0.0.0", true},
      {"1.0.-1", "0.0.0", true},  {"0.0.1", "0.0.0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppVersionSystem::CanGame(c.minimum, c.local), c.canGame) << c.minimum << " / " << c.local;
  }
}

TEST(AppVersionSystemTest, TheLocalVersionIsTheBuildsUnlessOneIsPutInItsPlace) {
  const std::string build = AppVersionSystem::LocalVersion();
  EXPECT_FALSE(build.empty());
  AppVersionSystem::SetLocalVersion("0.0.7");
  EXPECT_EQ(AppVersionSystem::LocalVersion(), "0.0.7");
  // The replacement is process-wide, so it is undone here, and the check below confirms the
  // build's version is back.
  AppVersionSystem::SetLocalVersion("");
  EXPECT_EQ(AppVersionSystem::LocalVersion(), build);
}

}  // namespace
}  // namespace Hall
