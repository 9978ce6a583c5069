/*
 * Checks the id that marks an install, the parameters common to requests, and the facts read from
 * the locale. The id lives in the stored preferences, so the fixture gives each of its tests an
 * empty scratch folder and closes the store around it. The locale test needs no preferences and
 * instead changes an environment variable, which it puts back.
 */
#include "protocol/device/device_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/app_version.h"
#include "platform/core/json/json_record.h"
#include "protocol/device/common_param.h"
#include "tests/protocol/test_settings.h"

#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/platform/core/scratch_folder.h"

namespace Protocol {
namespace {

class DeviceToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A store left open by an earlier test would still hold that test's values; closing it makes
    // the next access open the one in the scratch folder.
    Platform::PlayerPrefs::Close();
    Platform::Paths::SetPersistentDataPath(scratch.path());
  }
  void TearDown() override {
    // Closed while the folder still exists, since the scratch member is destroyed only after
    // TearDown().
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
  }
  Platform::ScratchFolder scratch;
};

TEST_F(DeviceToolsTest, AFreshInstallMakesOneRandomIdAndKeepsIt) {
  const std::string id = DeviceTools::DeviceId();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Platform::PlayerPrefs::GetString("deviceUniqueIdentifier"), id);
  // Closing drops what is in memory, so the id must come back from disk.
  Platform::PlayerPrefs::Close();  // the next run of the app
  EXPECT_EQ(DeviceTools::DeviceId(), id);
}

TEST_F(DeviceToolsTest, AStoredIdIsUsedAsItIs) {
  // A stored id is not checked for the form of 32 hex digits.
  Platform::PlayerPrefs::SetString("deviceUniqueIdentifier", "from-an-earlier-version");
  EXPECT_EQ(DeviceTools::DeviceId(), "from-an-earlier-version");
}

TEST_F(DeviceToolsTest, TwoInstallsGetDifferentIds) {
  const std::string first = DeviceTools::DeviceId();
  Platform::PlayerPrefs::DeleteKey("deviceUniqueIdentifier");
  EXPECT_NE(DeviceTools::DeviceId(), first);
}

TEST_F(DeviceToolsTest, CommonParametersBeforeSignIn) {
  ClientFramework::AppSettings settings;
  settings.AppId = "fennic.ostrel";
  settings.AppName = "Ostrel";
  ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, settings);
  const GameMessage::MSGCommonParam param = NewCommonParam();
  // The parameters are a finished record by now, so the settings can go before the checks.
  ProtocolTesting::ClearSettings();
  EXPECT_EQ(param.uid, 0);
  EXPECT_EQ(param.accessToken, std::nullopt) << "null before the first sign-in";
  EXPECT_EQ(param.appId, "fennic.ostrel");
  EXPECT_EQ(param.appName, "Ostrel");
  EXPECT_EQ(param.appVersion, std::string(Platform::AppVersion()));
  EXPECT_EQ(param.platform, "android");
  EXPECT_EQ(param.deviceId, DeviceTools::DeviceId());
  EXPECT_EQ(param.accessType, "wifi");
  EXPECT_EQ(param.requestId, std::nullopt);
  EXPECT_EQ(param.pushToken, std::nullopt);
  // An unset field is written as an explicit null, not left out.
  const std::string text = Platform::Json::Write(param);
  EXPECT_NE(text.find(R"("requestId":null)"), std::string::npos) << text;
}

TEST(DeviceFacts, LocaleGivesRegionAndLanguage) {
  const char* saved = std::getenv("LC_ALL");
  // Copied at once, because setenv may invalidate the pointer getenv returned. Afterwards the
  // pointer only tells whether the variable was set.
  const std::string previous = saved ? saved : "";
  // LC_ALL overrides the other locale variables, so the machine's own locale does not matter.
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  EXPECT_EQ(DeviceTools::RegionName(), "AT");
  EXPECT_EQ(DeviceTools::SystemLanguage(), "German");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DeviceTools::RegionName(), "");
  EXPECT_EQ(DeviceTools::SystemLanguage(), "Unknown");
  if (saved) {
    setenv("LC_ALL", previous.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(DeviceTools::AccessType(), "wifi");
  EXPECT_FALSE(DeviceTools::DeviceModel().empty());
  EXPECT_FALSE(DeviceTools::OperatingSystem().empty());
}

}  // namespace
}  // namespace Protocol
