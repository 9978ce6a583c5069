// The request manager against the real game server: sign-in (silent, after
// a version change, after a refused password), the e-mail account, the
// re-sign-in after an expired token, reward reports and their order ids,
// picture uploads and the avatars a profile may name.

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

#include "framework/routine_utils.h"
#include "hall/requests/hall_message_link.h"
#include "hall/requests/message_mgr_user_data_requests.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "platform/core/app_version.h"
#include "protocol/messages/upload_records.h"
#include "tests/protocol/requests/manager_fixture.h"
#include "tests/protocol/requests/server_support.h"

namespace RequestsTesting {
namespace {

using GameMessage::TextOf;
using Protocol::FennicMessageMgr;
using Protocol::FennicPrefsData;
using Protocol::MemoryFennicPrefsData;
using Strings = std::vector<std::string>;

// An account store the test keeps: each manager gets a view of it, so a
// second manager starts from what the first one stored.
class SharedPrefs final : public FennicPrefsData {
 public:
  explicit SharedPrefs(MemoryFennicPrefsData& store) : _store(store) {}
  std::string uAccountEmail() const override { return _store.uAccountEmail(); }
  std::string uAccountPswd() const override { return _store.uAccountPswd(); }
  std::string gameVersion() const override { return _store.gameVersion(); }
  std::int32_t uId() const override { return _store.uId(); }
  std::string uToken() const override { return _store.uToken(); }
  void SetAccountEmail(std::string_view email) override { _store.SetAccountEmail(email); }
  void SetAccountPswd(std::string_view password) override { _store.SetAccountPswd(password); }
  void SetGameVersion(std::string_view version) override { _store.SetGameVersion(version); }
  void SetUId(std::int32_t uid) override { _store.SetUId(uid); }
  void SetUToken(std::string_view token) override { _store.SetUToken(token); }

 private:
  MemoryFennicPrefsData& _store;
};

template <class Server>
class ManagerServerTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_GT(server.port(), 0);
    PointAt(server.Base(), kServerKey, kServerIv);
  }

  FennicMessageMgr& Manager() { return NewManager(std::make_unique<SharedPrefs>(store)); }

  // Signs in and steps until the sign-in's action ran.
  void SignIn(FennicMessageMgr& mgr) {
    bool done = false;
    mgr.Login([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }

  Server server;
  MemoryFennicPrefsData store;
};

using WithProcess = ManagerServerTest<ServerRun>;
using WithClock = ManagerServerTest<InProcessServer>;

TEST_F(WithProcess, AStoredSignInPostsNothingAndAVersionChangeSignsInOnce) {
  SignIn(Manager());
  ASSERT_EQ(RequestLines(), Strings{"Login /account/login -> 0/0"});
  const std::int32_t uid = store.uId();
  ASSERT_GT(uid, 0);
  EXPECT_EQ(store.gameVersion(), Platform::AppVersion());

  struct Case {
    const char* storedVersion;
    Strings requests;
  };
  for (const Case& c : {Case{"same", {}}, Case{"0.0.1", {"Login /account/login -> 0/0"}}}) {
    if (std::string(c.storedVersion) != "same") store.SetGameVersion(c.storedVersion);
    ClearLines();
    FennicMessageMgr& mgr = Manager();
    SignIn(mgr);
    engine.RunFrames(5);
    EXPECT_EQ(RequestLines(), c.requests) << c.storedVersion;
    EXPECT_EQ(mgr.CmnParam().uid, uid) << "the device signs in to its own account";
    EXPECT_EQ(TextOf(mgr.CmnParam().accessToken), store.uToken());
  }
}

TEST_F(WithProcess, ARefusedPasswordIsForgottenAndTheDeviceSignsInAlone) {
  store.SetAccountEmail("nobody@example.com");
  store.SetAccountPswd("secret1");
  SignIn(Manager());
  EXPECT_EQ(RequestLines(), (Strings{"Login /account/login -> 1/5016", "Login /account/login -> 0/0"}));
  EXPECT_EQ(store.uAccountEmail(), "");
  EXPECT_EQ(store.uAccountPswd(), "");
  EXPECT_GT(store.uId(), 0);
}

TEST_F(WithProcess, RegisterSignInWithEmailAndPasswordReset) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  const std::int32_t guest = store.uId();
  std::optional<bool> registered;
  mgr.RegisterAccountWithEmail("fox@example.com", "secret1", [&](bool ok) { registered = ok; });
  ASSERT_TRUE(StepUntil([&] { return registered.has_value(); }));
  EXPECT_TRUE(*registered);
  EXPECT_EQ(store.uId(), guest) << "the guest binds the address";
  EXPECT_EQ(store.uAccountEmail(), "fox@example.com");
  EXPECT_TRUE(link.Called("ReportRegistration:fox@example.com"));

  struct Case {
    const char* password;
    bool signsIn;
  };
  for (const Case& c : {Case{"wrong-one", false}, Case{"secret1", true}}) {
    store.DeleteBaseUserData();
    FennicMessageMgr& again = Manager();
    std::optional<std::int32_t> uid;
    again.LoginByEmail("fox@example.com", c.password,
                       [&](const GameMessage::MSGUserData* user) { uid = user != nullptr ? user->uid : -1; });
    ASSERT_TRUE(StepUntil([&] { return uid.has_value(); }));
    EXPECT_EQ(*uid, c.signsIn ? guest : -1) << c.password;
    EXPECT_EQ(again.CmnParam().uid, c.signsIn ? guest : 0) << c.password;
  }
  EXPECT_TRUE(link.Called("ShowTipMsg:The email or password is incorrect."));

  for (const auto& [email, accepted] : std::vector<std::pair<std::string, bool>>{{"fox@example.com", true},
                                                                                 {"not an address", false}}) {
    std::optional<bool> sent;
    manager->ForgitPasswardPost(email, [&](bool ok) { sent = ok; });
    ASSERT_TRUE(StepUntil([&] { return sent.has_value(); }));
    EXPECT_EQ(*sent, accepted) << email;
  }
}

TEST_F(WithClock, AnExpiredTokenAtStartUpSignsInOnceAndRepeatsWithTheFirstStartType) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  const std::string firstToken = store.uToken();
  server.clock.Advance((kTokenLifetimeSeconds + 1) * 1000);
  ClearLines();
  link.assetUpdates.clear();
  int answers = 0;
  mgr.GameBaseData(1, [&](const GameMessage::MSGGameBaseData&) { ++answers; });
  ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
  engine.RunFrames(5);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(RequestLines(), (Strings{"GameBaseData /game/gamedata -> 1/5001", "Login /account/login -> 0/0",
                                     "GameBaseData /game/gamedata -> 0/0"}));
  EXPECT_NE(store.uToken(), firstToken);
  ASSERT_EQ(link.assetUpdates.size(), 1u);
  EXPECT_TRUE(link.assetUpdates[0].setExp) << "the repeat keeps the Login start type";
  EXPECT_TRUE(link.Called("SetFennicConfig"));
}

TEST_F(WithClock, TwoOverlappingExpiriesSignInOnceAndBothRepeat) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  server.clock.Advance((kTokenLifetimeSeconds + 1) * 1000);
  ClearLines();
  int baseData = 0;
  Strings records;
  mgr.GameBaseData(2, [&](const GameMessage::MSGGameBaseData&) { ++baseData; });
  mgr.GetUserData([&](const std::string& text) { records.push_back(text); });
  ASSERT_TRUE(StepUntil([&] { return baseData > 0 && !records.empty(); }));
  engine.RunFrames(5);
  EXPECT_EQ(baseData, 1);
  EXPECT_EQ(records, Strings{R"({"code":0,"data":"","message":""})"}) << "a new account has no record";
  EXPECT_EQ(Count("Login /account/login -> 0/0"), 1);
  EXPECT_EQ(Count("GameBaseData /game/gamedata -> 0/0"), 1);
  EXPECT_EQ(Count("GetUserData /game/getudata -> 0/0"), 1);
}

// The user data store's calls, answered by the manager through the hall's
// slot: a save and the read-back, the balances and the clock.
TEST_F(WithProcess, TheUserDataStoreIsAnsweredThroughItsSlot) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  Hall::InstalledUserDataRequests installed(mgr);
  Hall::IUserDataRequests& requests = Hall::UserDataRequests::Get();
  std::optional<bool> saved;
  requests.UpdateUserData(R"({"noviceGuide":false})", [&](bool ok) { saved = ok; });
  ASSERT_TRUE(StepUntil([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);
  std::string record;
  requests.GetUserData([&](const std::string& text) { record = text; });
  ASSERT_TRUE(StepUntil([&] { return !record.empty(); }));
  EXPECT_EQ(record, R"({"code":0,"data":"{\"noviceGuide\":false}","message":""})");

  std::optional<bool> balance;
  link.assetUpdates.clear();
  requests.RequestUserBalance(false, false, true, [&](bool ok) { balance = ok; });
  ASSERT_TRUE(StepUntil([&] { return balance.has_value(); }));
  EXPECT_TRUE(*balance);
  ASSERT_EQ(link.assetUpdates.size(), 1u);
  EXPECT_TRUE(link.assetUpdates[0].setExp);

  std::optional<GameMessage::MSGTimeData> time;
  requests.RequestServerTime([&](bool ok, const GameMessage::MSGTimeData& data) {
    if (ok) time = data;
  });
  ASSERT_TRUE(StepUntil([&] { return time.has_value(); }));
  EXPECT_GT(time->timestamp, 0);
  EXPECT_EQ(TextOf(time->today).size(), 8u);
}

// A new account's first load: no record on the server, so the store starts
// one, saves it and reads it back before its call runs; the start-up data
// then lands in the user data store.
TEST_F(WithProcess, ANewAccountsDataManagerInitSavesAndReadsBackItsFirstRecord) {
  Hall::HallMessageLink hallLink;
  manager = std::make_unique<FennicMessageMgr>(hallLink, std::make_unique<SharedPrefs>(store));
  manager->SetBackoffRandom(Platform::SplitMix64(kBackoffSeed));
  manager->Init();
  ClientFramework::RoutineUtils routines;
  afterFrame = [&routines] { routines.Update(); };
  Hall::InstalledUserDataRequests installed(*manager);
  SignIn(*manager);

  Hall::DataManager data;
  bool loaded = false;
  data.Init([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_EQ(Count("GetUserData /game/getudata -> 0/0"), 2) << "the empty answer, then the read-back";
  EXPECT_EQ(Count("UpdateUserData /game/setudata -> 0/0"), 1);
  EXPECT_TRUE(data.NoviceGuide()) << "a new player starts with the guide";

  bool based = false;
  manager->GameBaseData(1, [&](const GameMessage::MSGGameBaseData&) { based = true; });
  ASSERT_TRUE(StepUntil([&] { return based; }));
  EXPECT_EQ(Hall::UserInfo::Instance().UserId(), store.uId());
  EXPECT_EQ(Hall::UserInfo::Instance().Diamond(), 30) << "the server's starting balance";
  afterFrame = nullptr;
  manager.reset();
}

TEST_F(WithProcess, AReportRepeatedWithItsOrderIdIsPaidOnce) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  const auto diamonds = [&] {
    link.assetUpdates.clear();
    std::optional<bool> read;
    mgr.RequestUserBalance(false, false, false, [&](bool ok) { read = ok; });
    EXPECT_TRUE(StepUntil([&] { return read.has_value(); }));
    for (const auto& unit : link.assetUpdates.at(0).assets) {
      if (TextOf(unit.unit) == "diamond") return unit.number;
    }
    return -1;
  };
  const std::int32_t before = diamonds();
  std::vector<bool> outcomes;
  const std::string orderId =
      mgr.RewardReportRequest("GiftAd", "", "", 0, 0, 10, 0, false, false, [&](bool ok) { outcomes.push_back(ok); },
                              true);
  EXPECT_TRUE(IsHexId(orderId)) << orderId;
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
  const std::string repeated = mgr.RewardReportRequest("GiftAd", "", orderId, 0, 0, 10, 0, false, false,
                                                       [&](bool ok) { outcomes.push_back(ok); }, true);
  EXPECT_EQ(repeated, orderId);
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true})) << "the repeat is answered as the first";
  EXPECT_EQ(diamonds(), before + 30) << "the day's free claim pays 30";

  // A type the server pays nothing for ends the empty report: logged, and
  // its call runs.
  bool ended = false;
  mgr.RewardReportRequestEmpty("RoundReward_EXPERIENCE", "", [&] { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_EQ(Count("RewardReportRequestEmpty /balance/report -> 1/4003"), 1);
  EXPECT_EQ(Count("RewardReportRequestEmpty refused with 4003"), 1);
}

TEST_F(WithProcess, TheStateFormOfAReportTellsAnAnswerFromNoAnswer) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  std::vector<std::pair<Protocol::MsgState, bool>> answers;
  const auto record = [&](const Protocol::MsgState& state, bool paid) { answers.emplace_back(state, paid); };
  // A new guest has nothing due: paid (code 0) with its balances.
  mgr.RewardReportRequest("LevelUp", "", "", 0, 0, 20, 0, false, false, FennicMessageMgr::ReportCall(record), true);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers[0].first.state, 0);
  EXPECT_TRUE(answers[0].second);
  // Credits in a level-up claim are refused: an answer with a code.
  mgr.RewardReportRequest("LevelUp", "", "", 5, 0, 20, 0, false, false, FennicMessageMgr::ReportCall(record), true);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers[1].first.state, 1);
  EXPECT_EQ(answers[1].first.code, 4000);
  EXPECT_FALSE(answers[1].second);
}

// ---- uploads ------------------------------------------------------------------

// What the upload endpoint answers a hand-made form.
struct FormAnswer {
  std::int32_t code = -1;
  std::string message;
  std::string imageUrl;
};

FormAnswer PostForm(int port, const httplib::MultipartFormDataItems& items) {
  httplib::Client raw("127.0.0.1", port);
  auto result = raw.Post("/file/upload", items);
  FormAnswer answer;
  if (!result) return answer;
  auto envelope = Platform::Json::Read<GameMessage::MSGEnvelope<GameMessage::MSGUploadPhotoData>>(result->body);
  if (!envelope) return answer;
  answer.code = envelope->code;
  answer.message = std::string(TextOf(envelope->message));
  answer.imageUrl = std::string(TextOf(envelope->data.imageUrl));
  return answer;
}

httplib::MultipartFormDataItems Form(std::int32_t uid, const std::string& accessToken, const std::string& png,
                                     int width, int height, const std::string& userToken = kUploadToken) {
  return {{"uid", std::to_string(uid), "", ""},         {"userName", kUploadName, "", ""},
          {"userToken", userToken, "", ""},             {"accessToken", accessToken, "", ""},
          {"file", png, "picture.png", "image/png"},    {"width", std::to_string(width), "", ""},
          {"height", std::to_string(height), "", ""}};
}

std::optional<std::string> GetPicture(int port, const std::string& path) {
  httplib::Client raw("127.0.0.1", port);
  auto result = raw.Get(path.c_str());
  if (!result || result->status != 200) return std::nullopt;
  return result->body;
}

// The address of a picture never issued: the same but for the id's last digit.
std::string OtherPicture(std::string url) {
  char& last = url[url.size() - 5];
  last = last == '0' ? '1' : '0';
  return url;
}

// The path of a picture address ("/pictures/<id>.png").
std::string PathOf(const std::string& url) { return url.substr(url.find("/pictures/")); }

TEST_F(WithProcess, AnUploadedPictureIsServedAndMayBecomeTheAvatar) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  std::optional<std::string> data;
  mgr.UploadT2d({Png(128, 96), 128, 96}, [&](bool ok, const std::string& text) { data = ok ? text : "failed"; });
  ASSERT_TRUE(StepUntil([&] { return data.has_value(); }));
  auto uploaded = Platform::Json::Read<GameMessage::MSGUploadPhotoData>(*data);
  ASSERT_TRUE(uploaded) << *data;
  const std::string url(TextOf(uploaded->imageUrl));
  // Picture addresses start with the server's public base: here its own address.
  const std::string base = server.Base() + "pictures/";
  ASSERT_EQ(url.size(), base.size() + 36) << url;
  EXPECT_EQ(url.substr(0, base.size()), base);
  EXPECT_TRUE(IsHexId(url.substr(base.size(), 32))) << url;
  EXPECT_EQ(url.substr(url.size() - 4), ".png");
  const std::optional<std::string> served = GetPicture(server.port(), PathOf(url));
  ASSERT_TRUE(served.has_value());
  EXPECT_EQ(PngSize(*served), (std::pair<int, int>{128, 96}));

  struct Case {
    std::string avatar;
    bool accepted;
  };
  for (const Case& c : {Case{url, true}, Case{"7", true}, Case{"31", false}, Case{"0", false},
                        Case{"http://elsewhere.example/pictures/00000000000000000000000000000000.png", false},
                        Case{OtherPicture(url), false}}) {
    std::optional<bool> edited;
    mgr.ProfileUserInfo(c.avatar, "", 0, [&](bool ok) { edited = ok; });
    ASSERT_TRUE(StepUntil([&] { return edited.has_value(); }));
    EXPECT_EQ(*edited, c.accepted) << c.avatar;
  }
  EXPECT_EQ(TextOf(link.users.back().avatar), "7");
}

TEST_F(WithProcess, UploadsAreRefusedUnlessWellFormedSignedInAndWithinTheLimits) {
  SignIn(Manager());
  const std::int32_t uid = store.uId();
  const std::string token = store.uToken();
  const std::string good = Png(64, 64);
  struct Case {
    const char* name;
    httplib::MultipartFormDataItems form;
    std::int32_t code;
  };
  const std::vector<Case> cases = {
      {"wrong shared token", Form(uid, token, good, 64, 64, "fennicDevUpload2"), 4000},
      {"wrong access token", Form(uid, "0123", good, 64, 64), 5001},
      {"another account's uid", Form(uid + 1000, token, good, 64, 64), 5001},
      {"not a PNG", Form(uid, token, "GIF89a" + std::string(200, 'x'), 64, 64), 4000},
      {"a truncated PNG", Form(uid, token, good.substr(0, good.size() / 2), 64, 64), 4000},
      {"another size than sent", Form(uid, token, good, 64, 65), 4000},
      {"too small", Form(uid, token, Png(15, 64), 15, 64), 4000},
      {"too large a side", Form(uid, token, Png(1025, 16), 1025, 16), 4000},
      {"over 512 KiB", Form(uid, token, good + std::string(512 * 1024, '\0'), 64, 64), 4000},
      {"no width", {{"uid", std::to_string(uid), "", ""}}, 4000},
  };
  for (const Case& c : cases) EXPECT_EQ(PostForm(server.port(), c.form).code, c.code) << c.name;

  for (int i = 0; i < kUploadsPerHour; ++i) EXPECT_EQ(PostForm(server.port(), Form(uid, token, good, 64, 64)).code, 0);
  const FormAnswer limited = PostForm(server.port(), Form(uid, token, good, 64, 64));
  EXPECT_EQ(limited.code, 4003);
  EXPECT_FALSE(limited.message.empty());

  for (const char* hostile : {"/pictures/../game.sqlite3", "/pictures/%2e%2e/uploads.sqlite3", "/pictures/",
                              "/pictures/0123456789ABCDEF0123456789abcdef.png",
                              "/pictures/0123456789abcdef0123456789abcde.png",
                              "/pictures/0123456789abcdef0123456789abcdef.png.png",
                              "/pictures/0123456789abcdef0123456789abcdef.PNG",
                              "/pictures/0123456789abcdef0123456789abcdef.png"}) {
    EXPECT_FALSE(GetPicture(server.port(), hostile).has_value()) << hostile;
  }
}

TEST_F(WithClock, UnboundUploadsGoAfterADayAndBoundOnesStay) {
  FennicMessageMgr& mgr = Manager();
  SignIn(mgr);
  const auto upload = [&] {
    return PostForm(server.port(), Form(store.uId(), store.uToken(), Png(32, 32), 32, 32)).imageUrl;
  };
  const std::string bound = upload();
  const std::string unbound = upload();
  ASSERT_FALSE(bound.empty());
  ASSERT_FALSE(unbound.empty());
  std::optional<bool> edited;
  mgr.ProfileUserInfo(bound, "", 0, [&](bool ok) { edited = ok; });
  ASSERT_TRUE(StepUntil([&] { return edited.has_value(); }));
  ASSERT_TRUE(*edited);

  server.clock.Advance(24LL * 60 * 60 * 1000 + 1000);
  // The token has long expired: sign in again for the next upload, which
  // sweeps.
  store.DeleteBaseUserData();
  SignIn(Manager());
  EXPECT_FALSE(upload().empty());
  EXPECT_TRUE(GetPicture(server.port(), PathOf(bound)).has_value());
  EXPECT_FALSE(GetPicture(server.port(), PathOf(unbound)).has_value());
  std::optional<bool> late;
  manager->ProfileUserInfo(unbound, "", 0, [&](bool ok) { late = ok; });
  ASSERT_TRUE(StepUntil([&] { return late.has_value(); }));
  EXPECT_FALSE(*late) << "a deleted picture cannot be bound";
}

}  // namespace
}  // namespace RequestsTesting
