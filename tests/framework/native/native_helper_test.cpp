/*
 * Exercises the helper component that turns requests from the game into named calls on the native
 * bridge and takes the device's answers back as messages. The fixture installs a recording bridge
 * and then creates the component. Operations leave their method names in the bridge's call list,
 * while Answer plays the part of the device. A photo answer goes to the pending callback, and a
 * permission answer is kept until it is read for logging. One test runs with no bridge, and the
 * last drives the location panel over the same bridge.
 */
#include "framework/native/native_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids_game.h"
#include "framework/native/ui_location_requested_panel.h"
#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/native_messages.h"
#include "platform/core/scene_object.h"
#include "tests/framework/native/recording_native_bridge.h"

namespace ClientFramework {
namespace {

namespace M = Platform::NativeMessages;
using Testing::RecordingNativeBridge;
using Calls = std::vector<std::string>;

class NativeHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::NativeBridge::Install(bridge);
    helper = &Platform::SceneObject::Create("NativeHelper").AddComponent<NativeHelper>();
  }
  // The installed bridge and the event listeners are shared by the whole process. The location
  // test's listener captures a local vector by reference, so it must not be called once that test
  // is over.
  void TearDown() override {
    Platform::NativeBridge::Install(nullptr);
    UniEvent::Shutdown();
  }

  Platform::Engine engine;
  // Shared with the installed bridge, so the test can set answers and read calls on the same
  // object the helper talks to.
  std::shared_ptr<RecordingNativeBridge> bridge = std::make_shared<RecordingNativeBridge>();
  NativeHelper* helper = nullptr;
};

TEST_F(NativeHelperTest, EachOperationCallsItsNativeMethodAndPassesTheAnswerOn) {
  ASSERT_EQ(NativeHelper::Instance(), helper);
  // The recording bridge answers false or an empty string for a method with no entry, so these
  // values prove that the answer was passed on.
  bridge->boolAnswers[std::string(M::NotificationsEnabled)] = true;
  bridge->textAnswers[std::string(M::GetGAID)] = "2f0c-ad";
  helper->RequestPOSTPermission();
  EXPECT_TRUE(helper->POSTPermissionState());
  helper->OpenAppSettings();
  EXPECT_EQ(helper->Android_GAID(), "2f0c-ad");
  EXPECT_EQ(helper->GetLanguage(), "pt-BR");
  helper->CopyToClipboard("invite 42");
  helper->RequestGpsPermission();
  // Seven operations ran but four names are listed. The language and clipboard overrides do not
  // note a call, and the location request makes none.
  EXPECT_EQ(bridge->calls, (Calls{"RequestPOSTPermission", "NotificationsEnabled", "AppsPhoneSettings", "GetGAID"}));
  EXPECT_EQ(bridge->clipboard, "invite 42");
  EXPECT_EQ(helper->Android_AndroidId(), "none");
  EXPECT_EQ(helper->GpsPermissionState(), EPhoneLocationPermissionStatus::NotDetermined);
}

TEST_F(NativeHelperTest, APhotoAnswerReachesThePendingCallbackOnce) {
  std::vector<std::string> photos;
  Platform::ScopedLogCapture log;
  helper->OpenPhotoLibrary([&photos](const std::string& data) { photos.push_back("first:" + data); });
  // A second request before the answer replaces the first caller.
  helper->OpenPhotoLibrary([&photos](const std::string& data) { photos.push_back("second:" + data); });
  // Both requests still reach the device; only the callback is replaced.
  EXPECT_EQ(bridge->calls, (Calls{"StartPhoto", "StartPhoto"}));
  // The first answer uses up the callback, so the second one finds nobody waiting and is logged
  // instead of being delivered.
  bridge->Answer(M::AndroidNativeCall_PhonePhoto, "iVBORw0KGgo=");
  bridge->Answer(M::AndroidNativeCall_PhonePhoto, "stray");
  EXPECT_EQ(photos, (std::vector<std::string>{"second:iVBORw0KGgo="}));
  EXPECT_TRUE(log.Contains("nobody asked for")) << log.Joined();
}

TEST_F(NativeHelperTest, PermissionAnswersWaitToBeLoggedOnceAsTheLatest) {
  EXPECT_EQ(helper->POSTPermissions, NativeHelper::POSTPermissions_NONE);
  EXPECT_FALSE(helper->CanLogPOSTPermissionsResultEvent());
  struct Case {
    std::vector<std::string> answers;  // within one second
    const char* event;                 // empty: nothing to log
  };
  // The cases share one helper, so each starts from what the last one left. "0" then "1" gives
  // GRANTED because the latest answer wins. "yes" alone leaves nothing to log, and "maybe" after
  // "1" does not disturb the waiting "1".
  const Case cases[] = {
      {{"1"}, "POSTPermissions_GRANTED"},
      {{"0"}, "POSTPermissions_DENIED"},
      {{"0", "1"}, "POSTPermissions_GRANTED"},
      {{"1", "0"}, "POSTPermissions_DENIED"},
      {{"yes"}, ""},
      {{"1", "maybe"}, "POSTPermissions_GRANTED"},
  };
  Platform::ScopedLogCapture log;
  for (const Case& c : cases) {
    for (const std::string& answer : c.answers) bridge->Answer(M::AndroidNativeCall_POSTPermissionsResult, answer);
    // The event type is read only when an answer is waiting. Asking and reading together use that
    // answer up, which is why the second query below must be false.
    const std::string event = helper->CanLogPOSTPermissionsResultEvent() ? helper->POSTPermissionsResultStateEventType() : "";
    EXPECT_EQ(event, c.event) << c.answers.back();
    EXPECT_FALSE(helper->CanLogPOSTPermissionsResultEvent()) << "logged once";
  }
  EXPECT_TRUE(log.Contains("neither 0 nor 1")) << log.Joined();
}

TEST_F(NativeHelperTest, MessagesWithoutWorkAreAcceptedAndUnknownOnesLogged) {
  Platform::ScopedLogCapture log;
  bridge->Answer(M::NativeLog, "native says hi");
  bridge->Answer(M::NativeBtnClick, "ok");
  bridge->Answer(M::IosNativeCall_PhonePhoto, "data");  // nothing asked on this side
  // Counted before the unknown message is sent, so the single record comes from the three known
  // ones.
  EXPECT_EQ(log.Records().size(), 1u) << log.Joined();
  bridge->Answer("AndroidNativeCall_Unknown", "x");
  EXPECT_TRUE(log.Contains("no method \"AndroidNativeCall_Unknown\"")) << log.Joined();
}

TEST(NativeHelperWithoutBridgeTest, EveryOperationAnswersItsNeutralValue) {
  Platform::Engine engine;
  // Removes the bridge explicitly, so the result does not depend on which test ran before.
  Platform::NativeBridge::Install(nullptr);
  auto* helper = &Platform::SceneObject::Create("NativeHelper").AddComponent<NativeHelper>();
  bool called = false;
  helper->OpenPhotoLibrary([&called](const std::string&) { called = true; });
  helper->RequestPOSTPermission();
  helper->OpenAppSettings();
  helper->CopyToClipboard("x");
  EXPECT_FALSE(helper->POSTPermissionState());
  EXPECT_EQ(helper->Android_GAID(), "");
  EXPECT_EQ(helper->GetLanguage(), "");
  EXPECT_EQ(helper->Android_AndroidId(), "none");
  // Without a bridge no photo can arrive, and the request does not call back with empty data
  // either.
  EXPECT_FALSE(called);
  EXPECT_FALSE(helper->CanLogPOSTPermissionsResultEvent());
}

TEST_F(NativeHelperTest, TheLocationDialogAllowsThroughTheSettingsPageOrDeclines) {
  std::vector<std::string> order;
  const Callback<int> onPause(this, [&order](int kind) { order.push_back("pause " + std::to_string(kind)); });
  ASSERT_TRUE(UniEvent::AddListener<int>(GameEventType::OnApplicationPauseType, onPause));
  UILocationRequestedPanel panel;
  panel.SetData([&order] { order.push_back("allow"); }, [&order] { order.push_back("decline"); });
  panel.OnClickAllow();
  // The caller's allow callback runs before the pause event is sent, and the listener receives 8
  // as its value.
  EXPECT_EQ(order, (std::vector<std::string>{"allow", "pause 8"}));
  EXPECT_EQ(bridge->calls, (Calls{"AppsPhoneSettings"}));
  order.clear();
  panel.OnClickDecline();
  EXPECT_EQ(order, (std::vector<std::string>{"decline"}));
  // The count is still the one from allowing: declining opens no settings page, and the order
  // above shows it sends no pause event.
  EXPECT_EQ(bridge->calls.size(), 1u);
}

}  // namespace
}  // namespace ClientFramework
