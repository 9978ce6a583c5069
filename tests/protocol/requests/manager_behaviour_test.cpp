// The request manager's own behaviour against a scripted server: the
// sign-in queue, the loops that repeat on the back-off (timed on the virtual
// clock), reward report bodies and outcomes, the common parameters, the
// analytics events, and what the logs may show.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "platform/core/app_version.h"
#include "platform/core/backoff.h"
#include "tests/protocol/requests/stub_fixture.h"

namespace RequestsTesting {
namespace {

using Protocol::FennicMessageMgr;
using Strings = std::vector<std::string>;

// A payload record the features would name.
struct Probe {
  std::int32_t n = 0;
  FENNIC_JSON_FIELDS(n)
};

constexpr const char* kUser = R"({"code":0,"data":{"uid":9,"accessToken":"tok-9"},"message":""})";
constexpr const char* kRefusal = R"({"code":4003,"message":"no"})";

class ManagerBehaviourTest : public StubFixture {
 protected:
  // The stored sign-in of a signed-in account of this app version.
  static std::unique_ptr<Protocol::FennicPrefsData> SignedInStore() {
    auto store = std::make_unique<Protocol::MemoryFennicPrefsData>();
    store->SetGameVersion(Platform::AppVersion());
    store->SetUId(9);
    store->SetUToken("tok-9");
    return store;
  }
  // The body's value at `key` as JSON text.
  static std::string Field(const std::string& body, const std::string& key) {
    auto document = Platform::Json::Document::Parse(body);
    if (!document) return "<not JSON>";
    Platform::Json::Value value = document->Root().Find(key);
    return value ? value.Text() : "<missing>";
  }
  // The frame times of the request lines holding `fragment`.
  std::vector<Platform::Micros> TimesOf(const std::string& fragment) const {
    std::vector<Platform::Micros> times;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(fragment) != std::string::npos) times.push_back(lineTimes[i]);
    }
    return times;
  }
};

TEST_F(ManagerBehaviourTest, OverlappingSignInsShareOneExchangeAndRunInOrder) {
  FennicMessageMgr& mgr = NewManager();
  ScriptSequence({kUser});
  Strings ran;
  mgr.Login([&] { ran.push_back("first"); });
  mgr.Login([&] { ran.push_back("second"); });
  EXPECT_TRUE(mgr.loginInFlight());
  ASSERT_TRUE(StepUntil([&] { return ran.size() == 2; }));
  engine.RunFrames(5);
  EXPECT_EQ(ran, (Strings{"first", "second"}));
  EXPECT_EQ(SeenCount(), 1u);
  EXPECT_EQ(mgr.CmnParam().uid, 9);
  EXPECT_EQ(GameMessage::TextOf(mgr.CmnParam().accessToken), "tok-9");
  // Storing the account and completing the sign-in both renew the
  // parameters, and each names the account to the attribution SDK.
  EXPECT_EQ(link.attributionIds, (std::vector<std::int32_t>{9, 9}));

  // Signed in now: the next one posts nothing and runs at once.
  mgr.Login([&] { ran.push_back("third"); });
  EXPECT_EQ(ran.back(), "third");
  EXPECT_EQ(SeenCount(), 1u);
}

// Loops that repeat until the server gives what they need wait the shared
// back-off between attempts; with the pinned random source the waits are
// known.
TEST_F(ManagerBehaviourTest, RepeatsUntilAcceptedWaitTheBackoff) {
  struct Case {
    const char* name;
    std::function<void(FennicMessageMgr&, int& answers)> call;
    Strings answers;  // the scripted envelopes, in order
    const char* line;  // the request line of a refused attempt
    std::size_t attempts;
  };
  const std::vector<Case> cases = {
      {"Login", [](FennicMessageMgr& m, int& n) { m.Login([&n] { ++n; }); }, {kRefusal, kRefusal, kUser},
       "Login /account/login -> 1/4003", 3},
      {"GameBaseData",
       [](FennicMessageMgr& m, int& n) { m.GameBaseData(1, [&n](const GameMessage::MSGGameBaseData&) { ++n; }); },
       {kRefusal, kRefusal, R"({"code":0,"data":{"assets":[]},"message":""})"}, "GameBaseData /game/gamedata -> 1/4003",
       3},
      {"GetUserData", [](FennicMessageMgr& m, int& n) { m.GetUserData([&n](const std::string&) { ++n; }); },
       {kRefusal, kRefusal, R"({"code":0,"data":"","message":""})"}, "GetUserData /game/getudata -> 1/4003", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FennicMessageMgr& mgr = NewManager();
    ScriptSequence(c.answers);
    ClearSeen();
    ClearLines();
    int answers = 0;
    c.call(mgr, answers);
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
    engine.RunFrames(5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(SeenCount(), c.attempts);
    const std::vector<Platform::Micros> refused = TimesOf(c.line);
    ASSERT_EQ(refused.size(), 2u);
    Platform::Backoff expected{Platform::SplitMix64(kBackoffSeed)};
    const Platform::Micros firstWait = expected.Failed(0);
    // The second refusal comes at least the first wait after the first one.
    // (How much later depends on how many frames the loopback exchange
    // takes, so no upper bound is asserted.)
    ASSERT_GT(firstWait, 2 * 16'667) << "the pinned draw must wait more than a frame or two";
    EXPECT_GE(refused[1] - refused[0], firstWait);
  }
}

TEST_F(ManagerBehaviourTest, TheEmptyReportRepeatsOnlyAfterTransportFailures) {
  struct Case {
    const char* name;
    Strings answers;
    std::size_t sent;
  };
  // An empty answer is as good as none: a transport failure. A Retry post
  // is sent twice before it reports one, so each failed round is two sends.
  const char* kDown = "";
  for (const Case& c : {Case{"two failed rounds", {kDown, kDown, kDown, kDown, R"({"code":0,"data":{"code":0}})"}, 5},
                        Case{"a refusal", {kRefusal}, 1}}) {
    SCOPED_TRACE(c.name);
    FennicMessageMgr& mgr = NewManager(SignedInStore());
    ScriptSequence(c.answers);
    ClearSeen();
    int ended = 0;
    const std::string orderId = mgr.RewardReportRequestEmpty("BouncingBall_Reels", "room", [&] { ++ended; });
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    engine.RunFrames(5);
    EXPECT_EQ(ended, 1);
    const std::vector<StubRequest> seen = Seen();
    ASSERT_EQ(seen.size(), c.sent);
    for (const StubRequest& request : seen) {
      EXPECT_EQ(Field(request.body, "orderId"), "\"" + orderId + "\"") << "every resend keeps the order id";
      EXPECT_EQ(Field(request.body, "rewards"), R"([{"unit":"bonus_credits","number":0}])");
    }
  }
}

TEST_F(ManagerBehaviourTest, ReportBodiesCarryTheNonZeroAmountsFromThePool) {
  FennicMessageMgr& mgr = NewManager(SignedInStore());
  Script(StubMode::Ok, R"({"code":0,"assets":[{"unit":"diamond","number":40}]})");
  struct Case {
    std::int32_t creditsT, creditsF, diamond, exp;
    const char* rewards;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "[]"},
      {150, 0, 2, 30,
       R"([{"unit":"credits","number":150},{"unit":"diamond","number":2},{"unit":"experience","number":30}])"},
      {0, 75, 0, 0, R"([{"unit":"bonus_credits","number":75}])"},
      {-5, 1, 0, 0, R"([{"unit":"credits","number":-5},{"unit":"bonus_credits","number":1}])"},
  };
  for (const Case& c : cases) {
    ClearSeen();
    std::vector<bool> outcomes;
    const std::string orderId = mgr.RewardReportRequest("RoundReward_EXPERIENCE", "room", "", c.creditsT, c.creditsF,
                                                        c.diamond, c.exp, false, false,
                                                        [&](bool ok) { outcomes.push_back(ok); }, false);
    EXPECT_TRUE(IsHexId(orderId)) << orderId;
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    const std::vector<StubRequest> seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/balance/report");
    EXPECT_EQ(Field(seen[0].body, "rewards"), c.rewards);
    EXPECT_EQ(Field(seen[0].body, "type"), "\"RoundReward_EXPERIENCE\"");
    EXPECT_EQ(Field(seen[0].body, "name"), "\"room\"");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
  }
  // Three records were made once and are back in the pool, minus the two
  // the last report holds.
  EXPECT_EQ(mgr.msgUnitPoolSize(), 1u);
  // A caller's own order id goes out unchanged.
  ClearSeen();
  bool done = false;
  EXPECT_EQ(mgr.RewardReportRequest("GiftAd", "", "my-order", 0, 0, 5, 0, false, false, [&](bool) { done = true; },
                                    false),
            "my-order");
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(Field(Seen().at(0).body, "orderId"), "\"my-order\"");
}

TEST_F(ManagerBehaviourTest, AReportSucceedsOnlyWhenEnvelopeAndPayloadSayZero) {
  struct Case {
    const char* answer;
    bool paid;
    bool applied;
  };
  const std::vector<Case> cases = {
      {R"({"code":0,"data":{"code":0,"assets":[{"unit":"diamond","number":40}]},"message":""})", true, true},
      {R"({"code":0,"data":{"code":4003,"assets":[]},"message":""})", false, false},
      {R"({"code":0,"message":""})", false, false},
      {R"({"code":4003,"message":"no"})", false, false},
      {R"({"code":0,"data":[1,2],"message":""})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FennicMessageMgr& mgr = NewManager(SignedInStore());
    ScriptSequence({c.answer});
    ClearSeen();
    link.assetUpdates.clear();
    link.calls.clear();
    std::vector<bool> outcomes;
    int refreshes = 0;
    const ClientFramework::Callback<> refreshed(this, [&refreshes] { ++refreshes; });
    ASSERT_TRUE(ClientFramework::UniEvent::AddListener<>(ClientFramework::GameEventType::UpdateUserAssetsUI, refreshed));
    mgr.RewardReportRequest("GiftAd", "", "", 0, 0, 10, 0, true, false, [&](bool ok) { outcomes.push_back(ok); }, true);
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    engine.RunFrames(3);
    (void)ClientFramework::UniEvent::RemoveListener<>(ClientFramework::GameEventType::UpdateUserAssetsUI, refreshed);
    EXPECT_EQ(outcomes, std::vector<bool>{c.paid});
    EXPECT_EQ(link.assetUpdates.size(), c.applied ? 1u : 0u);
    EXPECT_EQ(refreshes, c.applied ? 1 : 0);
    EXPECT_EQ(link.calls, (Strings{"ShowLoading", "CloseLoading"}));
  }
}

TEST_F(ManagerBehaviourTest, TheCommonParametersFollowTheAccountAndThePushToken) {
  FennicMessageMgr& mgr = NewManager(SignedInStore());
  EXPECT_EQ(mgr.CmnParam().uid, 0) << "filled by the sign-in, not by Init";
  mgr.Login({});
  EXPECT_EQ(mgr.CmnParam().uid, 9);
  EXPECT_EQ(mgr.GetUserId(), 9);
  ASSERT_TRUE(link.pushToken);
  link.pushToken("push-1");
  EXPECT_NE(mgr.cmnBodyJson().find(R"("pushToken":"push-1")"), std::string::npos);
  EXPECT_EQ(mgr.cmnBodyJson(), R"({"commonParam":)" + Platform::Json::Write(mgr.CmnParam()) + "}");

  // The event the hall raises on a sign-out.
  ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::DeleteFennicBaseUserData);
  EXPECT_EQ(mgr.CmnParam().uid, 0);
  EXPECT_EQ(mgr.CmnParam().accessToken, std::optional<std::string>(""));
  EXPECT_EQ(mgr.GetUserId(), -1);
  EXPECT_EQ(mgr.fennicGameData().uToken(), "");
  EXPECT_NE(mgr.cmnBodyJson().find(R"("uid":0,"accessToken":"")"), std::string::npos);
}

TEST_F(ManagerBehaviourTest, EventsNameTheUserOnceSignedInAndKeepTheServersParametersFirst) {
  FennicMessageMgr& mgr = NewManager(SignedInStore());
  Protocol::FennicEventMgr& events = mgr.events();
  events.Init();
  events.SetEventObjectFromServer({R"({"ab":"b","cohort":3})"});
  events.SetUserCreateTime(1700000000);
  link.serverNow = 1709632800123;
  Script(StubMode::Ok, "");

  events.LogEvent("app_open", "cold");
  ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1; }));
  mgr.Login({});
  events.LogEvent("game_end", "gameId", 5, "score", 1200, "solved", true, "timeLeft", 31);
  ASSERT_TRUE(StepUntil([&] { return SeenCount() == 2; }));
  events.LogAdsEvent(R"({"net":"x"})");
  ASSERT_TRUE(StepUntil([&] { return SeenCount() == 3; }));

  const std::vector<StubRequest> seen = Seen();
  for (const StubRequest& request : seen) {
    EXPECT_EQ(request.path, "/event/event_report");
    EXPECT_EQ(request.encrypted, "false");
  }
  EXPECT_EQ(Field(seen[0].body, "uid"), R"("")") << "before sign-in";
  EXPECT_EQ(Field(seen[0].body, "remark"), R"("cold")");
  EXPECT_EQ(Field(seen[0].body, "eventObject"), R"({"ab":"b","cohort":3})");
  EXPECT_EQ(Field(seen[0].body, "timestamp"), "1709632800123.0");
  EXPECT_EQ(Field(seen[0].body, "user_create_ts"), "1700000000");
  EXPECT_EQ(Field(seen[0].body, "device_id"), R"("ad-id")");
  EXPECT_EQ(Field(seen[0].body, "platform"), R"("android")");
  EXPECT_EQ(Field(seen[1].body, "uid"), R"("9")");
  EXPECT_EQ(Field(seen[1].body, "remark"), "null");
  EXPECT_EQ(Field(seen[1].body, "eventObject"),
            R"({"ab":"b","cohort":3,"gameId":5,"score":1200,"solved":true,"timeLeft":31})");
  EXPECT_EQ(Field(seen[2].body, "event_type"), R"("ad_revenue")");
  EXPECT_EQ(Field(seen[2].body, "ads_data"), R"("{\"net\":\"x\"}")");
  // The record's keys in their order.
  Strings keys;
  auto document = Platform::Json::Document::Parse(seen[0].body);
  ASSERT_TRUE(document);
  for (Platform::Json::Value entry = document->Root().First(); entry; entry = entry.Next()) {
    keys.emplace_back(entry.Key());
  }
  EXPECT_EQ(keys, (Strings{"uid",        "uname",         "email",         "fb_id",          "device_id",
                           "android_id", "device_type",   "platform",      "os_version",     "app_version",
                           "app_id",     "app_name",      "game_id",       "store_id",       "country",
                           "language",   "user_create_ts", "last_login_ts", "ip",            "network",
                           "event_type", "timestamp",     "ads_data",      "purchase_data",  "revenue",
                           "remark",     "partner",       "source",        "purchased",      "eventObject"}));
}

TEST_F(ManagerBehaviourTest, TheLogShowsOneLinePerRequestAndNoSecret) {
  ClientFramework::Secrets secrets = ClientFramework::AppConfigs::secrets();
  Platform::Log::SetSwitch("DEBUG_HTTP", true);
  auto store = std::make_unique<Protocol::MemoryFennicPrefsData>();
  store->SetAccountEmail("fox@example.com");
  store->SetAccountPswd("hunter22");
  FennicMessageMgr& mgr = NewManager(std::move(store));
  ScriptSequence({kUser});
  bool signedIn = false;
  mgr.Login([&] { signedIn = true; });
  ASSERT_TRUE(StepUntil([&] { return signedIn; }));
  std::optional<bool> uploaded;
  mgr.UploadT2d({"png-bytes", 16, 16}, [&](bool ok, const std::string&) { uploaded = ok; });
  ASSERT_TRUE(StepUntil([&] { return uploaded.has_value(); }));
  Platform::Log::SetSwitch("DEBUG_HTTP", false);

  EXPECT_EQ(RequestLines(), (Strings{"Login /account/login -> 0/0", "UploadT2d /file/upload -> 0/0"}));
  for (const std::string& line : lines) {
    for (const std::string& secret : {std::string("hunter22"), std::string("tok-9"), secrets.UploadUserToken,
                                      secrets.PublicKey, secrets.Iv}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  const std::vector<StubRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].path, "/file/upload");
}

TEST_F(ManagerBehaviourTest, AnUploadSendsItsFieldsWithTheAccountsToken) {
  FennicMessageMgr& mgr = NewManager(SignedInStore());
  mgr.Login({});
  Script(StubMode::Ok, R"({"imageUrl":"u"})");
  std::optional<std::string> text;
  mgr.UploadT2d({"png-bytes", 64, 32}, [&](bool ok, const std::string& data) { text = ok ? data : "failed"; });
  ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
  EXPECT_EQ(*text, R"({"imageUrl":"u"})");
  const std::vector<StubRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/file/upload");
  EXPECT_EQ(seen[0].encrypted, "") << "uploads carry no encryption switch";
  std::vector<std::string> values;
  for (const char* name : {"uid", "userName", "userToken", "accessToken", "file", "width", "height"}) {
    const auto field = std::find_if(seen[0].form.begin(), seen[0].form.end(),
                                    [&](const auto& part) { return part.first == name; });
    values.push_back(field != seen[0].form.end() ? field->second : "<missing>");
  }
  EXPECT_EQ(values, (Strings{"9", kUploadName, kUploadToken, "tok-9", "png-bytes", "64", "32"}));
}

TEST_F(ManagerBehaviourTest, MaskAndLoadingCloseWithTheAnswer) {
  struct Case {
    const char* name;
    std::function<void(FennicMessageMgr&, bool& done)> call;
    Strings shown;
  };
  const std::vector<Case> cases = {
      {"dialog data (mask)",
       [](FennicMessageMgr& m, bool& d) {
         m.RequestGameActivityDialogData<Probe>([&d](bool, const Probe*) { d = true; });
       },
       {"ShowMaskEmpty", "CloseMaskEmpty"}},
      {"balance with loading", [](FennicMessageMgr& m, bool& d) { m.RequestUserBalance(true, false, false, [&d](bool) { d = true; }); },
       {"ShowLoading", "CloseLoading"}},
      {"balance without", [](FennicMessageMgr& m, bool& d) { m.RequestUserBalance(false, false, false, [&d](bool) { d = true; }); },
       {}},
      {"quit club: the answer closes the caller's indicator",
       [](FennicMessageMgr& m, bool& d) { m.RequestQuitClub(1, [&d] { d = true; }); }, {"CloseLoading"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FennicMessageMgr& mgr = NewManager(SignedInStore());
    Script(StubMode::Ok, R"({"assets":[]})");
    link.calls.clear();
    bool done = false;
    c.call(mgr, done);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(link.calls, c.shown);
  }
}

}  // namespace
}  // namespace RequestsTesting
