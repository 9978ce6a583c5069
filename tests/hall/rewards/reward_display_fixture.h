/*
 * Puts test doubles behind the links that the reward display calls and lets the display's own code
 * run between them. A reward goes through the fly system to the panels here, whose landing items
 * raise the UI events that the fixture notes with their frame; a level-up goes through the dialog
 * to the scripted claim, which changes UserInfo and answers. The doubles are members installed by
 * raw pointer, so SetUp installs them and TearDown must remove them before the fixture dies.
 * Scripts in claims.replies have to be filled before the claim is clicked, since answers come
 * within the call.
 */
#pragma once
// The ground of the reward display tests: the hall frames fixture with the
// user in the hall (Round2 tables), flight panels made without layouts and
// kept by the test, level-up dialogs made the same way, scripted level-up
// claims and balance refreshes, and the events the display raises recorded
// with the frame they came on.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/rewards/asset_counter_animation.h"
#include "hall/rewards/assets_fly_panel.h"
#include "hall/rewards/level_up_claim.h"
#include "hall/rewards/level_up_flow.h"
#include "hall/rewards/reward_display_links.h"
#include "hall/rewards/reward_fly_panels.h"
#include "hall/rewards/ui_level_up_panel.h"
#include "hall/rewards/user_assets_reward_fly_system.h"
#include "hall/userdata/user_data_requests.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/time.h"
#include "tests/hall/settings/hall_frames_fixture.h"

namespace Hall::Testing {

struct Raised {
  // The event's number followed by its arguments, such as "3042 lerp", "3043 at once run" or "3015
  // 2". Tests compare these strings exactly.
  std::string what;
  std::int64_t frame;
};

// Each call is logged and then passed on to a real panel object, so item timing and the close
// callback are those of the panel and only the layout is absent. The close callback is moved into
// the panel, which decides when it runs.
class TestFlyPanels final : public IRewardFlyPanels {
 public:
  void ShowCreditsFly(int amount, std::function<void()> close) override {
    log.push_back("credits " + std::to_string(amount));
    credits.AssetsShow(amount, std::move(close));
  }
  void ShowDiamondFly(int amount, std::function<void()> close) override {
    log.push_back("diamond " + std::to_string(amount));
    diamond.AssetsShow(amount, std::move(close));
  }
  void ShowTopLast() override {
    log.push_back("toplast open");
    // The flag is state that the display can ask for through IsTopLastShowing, so it must follow
    // each open and close and not just be logged.
    topLast = true;
  }
  void CloseTopLast() override {
    log.push_back("toplast close");
    topLast = false;
  }
  bool IsTopLastShowing() const override { return topLast; }

  UICreditsFlyPanel credits;
  UIDiamondFlyPanel diamond;
  bool topLast = false;
  std::vector<std::string> log;
};

// Keeps the latest dialog so that a test can click it. Each ShowLevelUp replaces the object and
// destroys the one before, so a pointer to an earlier dialog must not be kept.
class TestLevelUpDialogs final : public ILevelUpDialogs {
 public:
  void ShowLevelUp(int oldLevel, int newLevel, std::function<void()> close) override {
    log.push_back("levelup " + std::to_string(oldLevel) + "->" + std::to_string(newLevel));
    dialog = std::make_unique<UILevelUpPanel>();
    dialog->SetData(oldLevel, newLevel, std::move(close));
  }
  void ShowClubUnlockTip(std::function<void()> close) override {
    log.push_back("clubtip");
    // The tip is closed at once, so whatever waits for it goes on without a click.
    if (close) close();
  }
  std::unique_ptr<UILevelUpPanel> dialog;
  std::vector<std::string> log;
};

// Answers level-up claims as scripted: each answer is a state and, when
// paid, the diamonds the server's balances then hold.
class ScriptedLevelUpRequests final : public ILevelUpRequests {
 public:
  struct Reply {
    Protocol::MsgState state;
    int diamondsAfter = -1;  // applied when >= 0 (a paid answer)
  };
  // Logs the claim, takes the next reply, applies its balance and runs the answer, all before
  // returning. The caller therefore has its answer before it gets the order id. An empty id gets a
  // new one, "order-1" and so on; a given id is returned unchanged, which lets tests see that a
  // resend keeps it.
  std::string ReportLevelUp(const std::string& orderId, int diamonds, Answer answer) override {
    const std::string used = orderId.empty() ? "order-" + std::to_string(++_made) : orderId;
    sent.push_back({used, diamonds, Platform::Time::frameCount()});
    // An exhausted script behaves like a lost connection: state 2, no answer code, and
    // diamondsAfter left at -1, so nothing is paid.
    const Reply reply = replies.empty() ? Reply{{2, Protocol::kNoAnswerCode}} : replies.front();
    if (!replies.empty()) replies.pop_front();
    if (reply.diamondsAfter >= 0) {
      // Set before the answer runs, because the claim finds the paid amount by looking at the
      // balance when it is answered.
      UserInfo::Instance().UserDiamond.Set(reply.diamondsAfter);
    }
    answer(reply.state, reply.diamondsAfter >= 0);
    return used;
  }
  struct Sent {
    std::string orderId;
    int diamonds;
    std::int64_t frame;
  };
  std::deque<Reply> replies;
  std::vector<Sent> sent;

 private:
  int _made = 0;
};

// Answers with failure at once wherever it answers at all, so a refresh can be counted without
// changing the balances a test has set. GetUserData gives no answer.
class CountingBalanceRequests final : public IUserDataRequests {
 public:
  void GetUserData(AnswerTextCall) override {}
  void UpdateUserData(std::string, DoneCall call) override { call(false); }
  void RequestUserBalance(bool, bool, bool, DoneCall call) override {
    ++balanceRefreshes;
    call(false);
  }
  void RequestServerTime(TimeCall call) override { call(false, {}); }
  int balanceRefreshes = 0;
};

class RewardDisplayFixture : public HallFramesFixture {
 protected:
  void SetUp() override {
    HallFramesFixture::SetUp();
    GameZone::Reset();
    GameZone::InstallQueries();
    GameZone::GameState = GameScene::Hall;
    // The fly system is a singleton that outlives the test. A flight left running in it would make
    // the next reward only queue its call.
    UserAssetsRewardFlySystem::Instance().Reset();
    RewardFlyPanels::Install(&panels);
    LevelUpDialogs::Install(&dialogs);
    LevelUpRequests::Install(&claims);
    UserDataRequests::Install(&balances);
    // The starting point for the numbers in the tests: 1000 + 500 credits, 30 diamonds and no
    // experience, which is level 1. The listeners are added afterwards, so this change is not
    // noted in raised.
    SetBalances(1000, 500, 30, 0);
    StartSound();
    using ClientFramework::Callback;
    using ClientFramework::GameEventType;
    using ClientFramework::UniEvent;
    (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserCreditsUI, Callback<bool>(this, [this](bool lerp) {
                                        Note(std::string("3042 ") + (lerp ? "lerp" : "at once"));
                                      }));
    (void)UniEvent::AddListener<bool>(GameEventType::UpdateUserDiamondUI, Callback<bool>(this, [this](bool lerp) {
                                        Note(std::string("3041 ") + (lerp ? "lerp" : "at once"));
                                      }));
    (void)UniEvent::AddListener<bool, bool>(
        GameEventType::UpdateUserExpUI, Callback<bool, bool>(this, [this](bool lerp, bool run) {
          Note(std::string("3043 ") + (lerp ? "lerp" : "at once") + (run ? " run" : ""));
        }));
    (void)UniEvent::AddListener<int>(GameEventType::GameRoundOverContinue,
                                     Callback<int>(this, [this](int value) { Note("3015 " + std::to_string(value)); }));
  }
  void TearDown() override {
    // The links point at members of this fixture, so they are cleared while those members still
    // exist.
    RewardFlyPanels::Install(nullptr);
    LevelUpDialogs::Install(nullptr);
    LevelUpRequests::Install(nullptr);
    UserDataRequests::Install(nullptr);
    UserAssetsRewardFlySystem::Instance().Reset();
    GameZone::Reset();
    HallFramesFixture::TearDown();
  }

  // Takes the two credit kinds separately; the counter shows their sum.
  static void SetBalances(int credits, int bonus, int diamonds, int experience) {
    UserInfo& user = UserInfo::Instance();
    user.UserCredits_T.Set(credits);
    user.UserCredits_F.Set(bonus);
    user.UserDiamond.Set(diamonds);
    user.UserExperience.Set(experience);
  }
  void Note(std::string what) { raised.push_back({std::move(what), Platform::Time::frameCount()}); }
  std::vector<std::string> RaisedNames() const {
    std::vector<std::string> names;
    for (const Raised& r : raised) names.push_back(r.what);
    return names;
  }
  // Finds the first match only, so a test that waits for the same event twice has to clear raised
  // in between. The result is -1 when the event has not come, which no real frame equals.
  std::int64_t FrameOf(const std::string& what) const {
    for (const Raised& r : raised) {
      if (r.what == what) return r.frame;
    }
    return -1;
  }

  TestFlyPanels panels;
  TestLevelUpDialogs dialogs;
  ScriptedLevelUpRequests claims;
  CountingBalanceRequests balances;
  std::vector<Raised> raised;
};

}  // namespace Hall::Testing
