// The login enters the hall once, when its progress is whole and the hall
// package is loaded, in either order, and never again for a later step.

#include <gtest/gtest.h>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/login/fsm_scene_login.h"
#include "hall/userdata/data_manager.h"
#include "platform/core/engine.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

class LoginPackageOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataManager::Instance().SetNoviceGuide(false);
    (void)UniEvent::AddListener<>(GameEventType::LoginIn, counter);
  }
  void TearDown() override { (void)UniEvent::RemoveListener<>(GameEventType::LoginIn, counter); }

  // The four progress steps of a returning player, the record's answer
  // among them (which leaves the hall's entry to the package).
  void AllProgress() {
    login.UpdateProgress(FsmSceneLogin::LOGIN);
    login.UserGameDataCall();
    login.UpdateProgress(FsmSceneLogin::USER_DATA);
    login.UpdateProgress(FsmSceneLogin::BASE_DATA);
    login.UpdateProgress(FsmSceneLogin::RECORD_DATA);
  }

  Platform::Engine engine;
  FsmSceneLogin login;
  int loginIn = 0;
  Callback<> counter{this, [this] { ++loginIn; }};
};

TEST_F(LoginPackageOrderTest, ThePackageLastEntersTheHallWhenItArrivesAndOnlyOnce) {
  AllProgress();
  EXPECT_TRUE(login.FennicReady());
  EXPECT_EQ(loginIn, 0);
  login.Handle_EntryPackageReady();
  EXPECT_EQ(loginIn, 1);
  login.Handle_EntryPackageReady();
  login.UpdateProgress(0.0f);
  EXPECT_EQ(loginIn, 1);
}

TEST_F(LoginPackageOrderTest, ThePackageFirstEntersTheHallOnTheLastProgressStep) {
  login.Handle_EntryPackageReady();
  login.UpdateProgress(FsmSceneLogin::LOGIN);
  login.UserGameDataCall();
  login.UpdateProgress(FsmSceneLogin::USER_DATA);
  login.UpdateProgress(FsmSceneLogin::BASE_DATA);
  EXPECT_EQ(loginIn, 0);
  login.UpdateProgress(FsmSceneLogin::RECORD_DATA);
  EXPECT_EQ(loginIn, 1);
  EXPECT_EQ(login.ProgressText(), "100%");
  login.UpdateProgress(0.0f);
  EXPECT_EQ(loginIn, 1);
}

}  // namespace
}  // namespace Hall
