// Every row of the request manager's operation table against a scripted
// server: the path, the body after the common parameters, the encrypted
// switch, the attempts after transport failures, and what the caller gets
// on code 0, on a refusal and on a transport failure.

#include <gtest/gtest.h>

#include "tests/protocol/requests/stub_fixture.h"

namespace RequestsTesting {
namespace {

using GameMessage::ELeaderboardDataType;
using Protocol::FennicMessageMgr;
using Out = std::vector<std::string>;

// A payload record the features would name; the table only needs one.
struct Probe {
  std::int32_t n = 0;
  FENNIC_JSON_FIELDS(n)
};

template <class T>
std::string Shown(const T* data) {
  return data != nullptr ? Platform::Json::Write(*data) : "null";
}

auto Flag(Out& out) {
  return [&out](bool ok) { out.push_back(ok ? "ok" : "no"); };
}
auto Text(Out& out) {
  return [&out](bool ok, const std::string& text) { out.push_back((ok ? "ok " : "no ") + text); };
}
template <class T>
auto Typed(Out& out) {
  return [&out](bool ok, const T* data) { out.push_back((ok ? "ok " : "no ") + Shown(data)); };
}
template <class T>
auto Coded(Out& out) {
  return [&out](std::int32_t code, const T* data) { out.push_back(std::to_string(code) + " " + Shown(data)); };
}
auto Data(Out& out) {
  return [&out](const std::string& data) { out.push_back("data " + data); };
}
auto Called(Out& out) {
  return [&out] { out.push_back("called"); };
}

enum class Policy { Retry, Fource };

struct Row {
  const char* operation;
  std::function<void(FennicMessageMgr&, Out&)> call;
  std::string path;
  std::string tail;  // the body's keys after "commonParam"
  Policy policy;
  std::string ok;       // the outcome of a code-0 answer ("" = no callback)
  std::string refused;  // of a 4003 refusal
  std::string failed;   // of a transport failure (Retry only)
  std::string data = R"({"n":7})";
};

const std::string kP = std::string("/") + kUrlPrefix;

std::vector<Row> Rows() {
  const std::string okProbe = R"(ok {"n":7})";
  const std::string noProbe = "no null";
  return {
      {"RequestDeleteAccount", [](auto& m, Out& o) { m.RequestDeleteAccount(Text(o)); }, "/account/deleteAcount", "",
       Policy::Retry, R"(ok {"n":7})", "no ", "no "},
      {"RateStarsReport", [](auto& m, Out& o) { m.RateStarsReport(4, Called(o)); }, "/game/feedback",
       R"(,"score":4.0)", Policy::Retry, "called", "called", "called"},
      {"RequestRefreshGameList", [](auto& m, Out& o) { m.RequestRefreshGameList(Typed<std::vector<GameMessage::MSGGameData>>(o)); },
       "/game/gamegrade", "", Policy::Retry, "ok [", noProbe, noProbe, R"([{"id":5,"playKind":5}])"},
      {"RequestServerTime", [](auto& m, Out& o) { m.RequestServerTime(Typed<GameMessage::MSGTimeData>(o)); },
       "/game/gametime", "", Policy::Retry, R"(ok {"timestamp":5,"formatDate":null,"today":null,"todayLeftTime":0})",
       noProbe, noProbe, R"({"timestamp":5})"},
      {"RequestUserBalance", [](auto& m, Out& o) { m.RequestUserBalance(false, false, false, Flag(o)); },
       "/account/balance", "", Policy::Fource, "ok", "no", "", R"({"assets":[]})"},
      {"UpdateUserData", [](auto& m, Out& o) { m.UpdateUserData(std::string(R"({"a":1})"), Flag(o)); },
       "/game/setudata", R"(,"data":"{\"a\":1}")", Policy::Fource, "ok", "no", ""},
      {"RequestAppResume", [](auto& m, Out& o) { m.RequestAppResume("resume", Text(o)); }, "/event/appResume",
       R"(,"appEvent":"resume")", Policy::Retry, R"(ok {"n":7})", "no no", "no 500 Internal Server Error"},
      {"RequestSwitchTab", [](auto& m, Out& o) { m.RequestSwitchTab(Text(o)); }, "/event/switchTab", "",
       Policy::Retry, R"(ok {"n":7})", "no no", "no 500 Internal Server Error"},
      {"RequestGameData", [](auto& m, Out& o) { m.RequestGameData(3, 2, "note", 9, Text(o)); }, kP + "/pkdata",
       R"(,"pkId":3,"pkSeqId":null,"skinId":2,"note":"note","clubId":9)", Policy::Retry, R"(ok {"n":7})", "no ",
       "no "},
      {"GameResultRequest",
       [](auto& m, Out& o) {
         m.template GameResultRequest<Probe>(100, 3, "seq", 1500, 4, {1, 2}, false, Protocol::RetryState::Retry,
                                             Typed<Probe>(o));
       },
       kP + "/pkresult", R"(,"pkId":3,"pkSeqId":"seq","gameId":4,"collide":[1,2],"score":100,"msGameTime":1500)",
       Policy::Retry, okProbe, noProbe, noProbe},
      {"Game100PlayerClaimRewardPost", [](auto& m, Out& o) { m.Game100PlayerClaimRewardPost("seq", Text(o)); },
       kP + "/hundredRace/claim", R"(,"pkSeqId":"seq")", Policy::Retry, R"(ok {"n":7})", "no ", "no "},
      {"GetGameRecords", [](auto& m, Out& o) { m.GetGameRecords(false, Text(o)); }, kP + "/pklist", "",
       Policy::Retry, R"(ok {"n":7})", "no ", "no "},
      {"GetGameRecords", [](auto& m, Out& o) { m.GetGameRecords(true, Text(o)); }, kP + "/pklist", "",
       Policy::Fource, R"(ok {"n":7})", "no ", ""},
      {"RequestGameActivityEntranceList",
       [](auto& m, Out& o) { m.template RequestGameActivityEntranceList<Probe>(Typed<Probe>(o)); }, "/entrance/list",
       "", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestGameActivityDialogData",
       [](auto& m, Out& o) { m.template RequestGameActivityDialogData<Probe>(Typed<Probe>(o)); }, "/dialog/get", "",
       Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestGameActivityDialogList",
       [](auto& m, Out& o) { m.template RequestGameActivityDialogList<Probe>(Typed<std::vector<Probe>>(o)); },
       "/dialog/list", "", Policy::Retry, R"(ok [{"n":7}])", noProbe, noProbe, R"([{"n":7}])"},
      {"PostAdFinished", [](auto& m, Out& o) { m.PostAdFinished(4, "scene", false, Called(o)); }, "/ad/finished",
       R"(,"activityId":4,"adScene":"scene")", Policy::Fource, "called", "called", ""},
      {"RequestNoviceTaskData", [](auto& m, Out& o) { m.template RequestNoviceTaskData<Probe>(Typed<Probe>(o)); },
       "/activity/task/detail", "", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestNoviceCheckComplete",
       [](auto& m, Out& o) {
         m.RequestNoviceCheckComplete([&o](bool ok, bool data) {
           o.push_back(std::string(ok ? "ok " : "no ") + (data ? "true" : "false"));
         });
       },
       "/activity/task/checkComplete", "", Policy::Retry, "ok true", "no false", "no false", "true"},
      {"RequestNoviceClaimReward", [](auto& m, Out& o) { m.RequestNoviceClaimReward(6, Flag(o)); },
       "/activity/task/claim", R"(,"taskId":6)", Policy::Retry, "ok", "no", "no"},
      {"RequestDailyRewardsData", [](auto& m, Out& o) { m.template RequestDailyRewardsData<Probe>(Typed<Probe>(o)); },
       "/checkIn/checkInDataDetail", "", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestDailyRewardCheckIn",
       [](auto& m, Out& o) {
         m.template RequestDailyRewardCheckIn<Probe>([&o](const Probe* data) { o.push_back(Shown(data)); });
       },
       "/checkIn/checkIn", "", Policy::Retry, R"({"n":7})", "null", "null"},
      {"RequestCollectTaskDetailData",
       [](auto& m, Out& o) { m.template RequestCollectTaskDetailData<Probe>(Typed<Probe>(o)); },
       "/activity/collect/task/detail", "", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestClaimComfortReward",
       [](auto& m, Out& o) { m.template RequestClaimComfortReward<Probe>("kind", Coded<Probe>(o)); },
       "/activity/loginComfort/claimReward", R"(,"confKind":"kind")", Policy::Retry, R"(0 {"n":7})", "4003 null",
       "-1 null"},
      {"RequestTempleServerData",
       [](auto& m, Out& o) { m.template RequestTempleServerData<Probe>(8, Typed<Probe>(o)); },
       "/activity/temple/detail", R"(,"activityId":8,"configId":0)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestMagicCauldronServerData",
       [](auto& m, Out& o) { m.template RequestMagicCauldronServerData<Probe>(8, Typed<Probe>(o)); },
       "/activity/potion/detail", R"(,"activityId":8,"configId":0)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestMonopolyServerData",
       [](auto& m, Out& o) { m.template RequestMonopolyServerData<Probe>(8, Typed<Probe>(o)); },
       "/activity/dice/detail", R"(,"activityId":8,"configId":0)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestPickGameData", [](auto& m, Out& o) { m.template RequestPickGameData<Probe>(8, Typed<Probe>(o)); },
       "/activity/pick/detail", R"(,"activityId":8,"configId":0)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestOceanOdysseyServerData",
       [](auto& m, Out& o) { m.template RequestOceanOdysseyServerData<Probe>(8, Typed<Probe>(o)); },
       "/activity/ship/detail", R"(,"activityId":8,"configId":0)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestTempleRewardClaim",
       [](auto& m, Out& o) { m.template RequestTempleRewardClaim<Probe>(8, 2, 4, Coded<Probe>(o)); },
       "/activity/temple/claimReward", R"(,"activityId":8,"cycle":2,"level":5)", Policy::Retry, R"(0 {"n":7})",
       "4003 null", "-1 null"},
      {"RequestMagicCauldronRewardClaim",
       [](auto& m, Out& o) { m.template RequestMagicCauldronRewardClaim<Probe>(8, 2, 4, Coded<Probe>(o)); },
       "/activity/potion/claimReward", R"(,"activityId":8,"cycle":2,"level":5)", Policy::Fource, R"(0 {"n":7})",
       "4003 null", ""},
      {"RequestOceanOdysseyRewardClaim",
       [](auto& m, Out& o) { m.template RequestOceanOdysseyRewardClaim<Probe>(8, 2, 4, Coded<Probe>(o)); },
       "/activity/ship/claimReward", R"(,"activityId":8,"cycle":2,"level":5)", Policy::Fource, R"(0 {"n":7})",
       "4003 null", ""},
      {"RequestTempleConsume", [](auto& m, Out&) { m.RequestTempleConsume(8); }, "/activity/temple/consume",
       R"(,"activityId":8,"consumeMulti":0,"position":0)", Policy::Fource, "", "", ""},
      {"RequestMagicCauldronConsume", [](auto& m, Out&) { m.RequestMagicCauldronConsume(8); },
       "/activity/potion/consume", R"(,"activityId":8,"consumeMulti":0,"position":0)", Policy::Fource, "", "", ""},
      {"RequestOceanOdysseyConsume", [](auto& m, Out&) { m.RequestOceanOdysseyConsume(8); },
       "/activity/ship/consume", R"(,"activityId":8,"consumeMulti":0,"position":0)", Policy::Fource, "", "", ""},
      {"RequestMonopolyConsume",
       [](auto& m, Out& o) { m.template RequestMonopolyConsume<Probe>(8, 3, Typed<Probe>(o)); },
       "/activity/dice/consume", R"(,"activityId":8,"consumeMulti":3,"position":0)", Policy::Retry, okProbe, noProbe,
       noProbe},
      {"RequestPickGameConsume",
       [](auto& m, Out& o) {
         m.template RequestPickGameConsume<Probe>(8, 5, [&o](std::int32_t code, bool ok, const Probe* data) {
           o.push_back(std::to_string(code) + (ok ? " ok " : " no ") + Shown(data));
         });
       },
       "/activity/pick/consume", R"(,"activityId":8,"consumeMulti":0,"position":5)", Policy::Retry,
       R"(0 ok {"n":7})", "4003 no null", "-1 no null"},
      {"RequestMagicCauldronAccumulate",
       [](auto& m, Out& o) { m.template RequestMagicCauldronAccumulate<Probe>(8, 12, Coded<Probe>(o)); },
       "/activity/potion/add", R"(,"activityId":8,"potionCount":12)", Policy::Fource, R"(0 {"n":7})", "4003 null",
       ""},
      {"RequestWatchAdTaskData", [](auto& m, Out& o) { m.template RequestWatchAdTaskData<Probe>(Typed<Probe>(o)); },
       "/activity/adTask/detail", "", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestWatchAdTaskClaimReward",
       [](auto& m, Out& o) { m.template RequestWatchAdTaskClaimReward<Probe>(7, Typed<Probe>(o)); },
       "/activity/adTask/claim", R"(,"taskId":7)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestLeaderboardData",
       [](auto& m, Out& o) {
         m.template RequestLeaderboardData<Probe>(8, 9, ELeaderboardDataType::FullDetai, Typed<Probe>(o));
       },
       "/rank/userRankDetail", R"(,"activityId":8,"configId":9)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestLeaderboardData",
       [](auto& m, Out& o) {
         m.template RequestLeaderboardData<Probe>(8, 9, ELeaderboardDataType::TopThree, Typed<Probe>(o));
       },
       "//rank/userRankTopThree", R"(,"activityId":8,"configId":9)", Policy::Retry, okProbe, noProbe, noProbe},
      {"RequestLeaderboardSettleRewards",
       [](auto& m, Out& o) { m.RequestLeaderboardSettleRewards(8, 9, Typed<GameMessage::MSGUnit>(o)); },
       "/rank/settleRewards", R"(,"activityId":8,"configId":9)", Policy::Retry, R"(ok {"unit":"diamond","number":3})",
       noProbe, noProbe, R"({"unit":"diamond","number":3})"},
      {"RequestLeaderboardMiniGame",
       [](auto& m, Out& o) {
         m.template RequestLeaderboardMiniGame<Probe>(8, 2, 77, false, false,
                                                      [&o](std::int32_t id, bool ok, const Probe* data) {
                                                        o.push_back(std::to_string(id) + (ok ? " ok " : " no ") +
                                                                    Shown(data));
                                                      });
       },
       "/rank/userActivityRankDetail", R"(,"activityId":8,"pageNum":2)", Policy::Retry, R"(77 ok {"n":7})",
       "77 no null", "77 no null"},
      {"RequestTopRecommendClubsList", [](auto& m, Out& o) { m.RequestTopRecommendClubsList(Text(o)); },
       kP + "/club/clublist", "", Policy::Fource, R"(ok {"n":7})", "no ", ""},
      {"RequestClubDetailData", [](auto& m, Out& o) { m.RequestClubDetailData(12, Data(o)); }, kP + "/club/detail",
       R"(,"clubId":12)", Policy::Retry, R"(data {"n":7})", "", ""},
      {"RequestMyClubData", [](auto& m, Out& o) { m.RequestMyClubData(false, Data(o)); }, kP + "/club/myclub", "",
       Policy::Retry, R"(data {"n":7})", "", ""},
      {"RequestMyClubsData", [](auto& m, Out& o) { m.RequestMyClubsData(true, Data(o)); }, kP + "/club/myclubs", "",
       Policy::Fource, R"(data {"n":7})", "", ""},
      {"RequestCreateClub", [](auto& m, Out& o) { m.RequestCreateClub("Foxes", "desc", 1, 2, 3, 4, Data(o)); },
       kP + "/club/createclub",
       R"(,"badgeId":2,"clubName":"Foxes","description":"desc","clubType":1,"requiredLevel":3,"inactiveDays":4)",
       Policy::Retry, R"(data {"n":7})", "", ""},
      {"RequestUpdateClubSettings",
       [](auto& m, Out& o) { m.RequestUpdateClubSettings(12, 2, "Foxes", "desc", 1, 3, 4, Called(o)); },
       kP + "/club/updateClub",
       R"(,"id":12,"badgeId":2,"clubName":"Foxes","description":"desc","clubType":1,"requiredLevel":3,"inactiveDays":4)",
       Policy::Retry, "called", "", ""},
      {"RequestJoinClub", [](auto& m, Out& o) { m.RequestJoinClub(12, Data(o)); }, kP + "/club/joinclub",
       R"(,"clubId":12)", Policy::Retry, R"(data {"n":7})", "", ""},
      {"RequestQuitClub", [](auto& m, Out& o) { m.RequestQuitClub(12, Called(o)); }, kP + "/club/quitsclub",
       R"(,"clubId":12)", Policy::Retry, "called", "", ""},
      {"RequestMyClubReviewPlayers", [](auto& m, Out& o) { m.RequestMyClubReviewPlayers(Data(o)); },
       kP + "/club/myreviewlist", "", Policy::Retry, R"(data {"n":7})", "", ""},
      {"RequestClubReview", [](auto& m, Out& o) { m.RequestClubReview(true, 5, Flag(o)); }, kP + "/club/review",
       R"(,"applyId":5,"status":2)", Policy::Retry, "ok", "no", "no"},
      {"RequestClubReview", [](auto& m, Out& o) { m.RequestClubReview(false, 5, Flag(o)); }, kP + "/club/review",
       R"(,"applyId":5,"status":3)", Policy::Retry, "ok", "no", "no"},
      {"RequestBouncingBallGameData",
       [](auto& m, Out& o) { m.template RequestBouncingBallGameData<Probe>(3, false, Typed<Probe>(o)); },
       kP + "/ballData", R"(,"optionId":3)", Policy::Fource, okProbe, noProbe, ""},
      {"BouncingBallGameReelResult",
       [](auto& m, Out& o) {
         m.template BouncingBallGameReelResult<Probe>({std::string("credits"), 100}, Typed<Probe>(o));
       },
       kP + "/playBallReels", R"(,"optionId":0,"cost":{"unit":"credits","number":100})", Policy::Retry, okProbe,
       noProbe, noProbe},
      {"ProfileUserInfo", [](auto& m, Out& o) { m.ProfileUserInfo("5", "Ann", 2, Flag(o)); }, "/account/edit",
       R"(,"name":"Ann","avatar":"5","frameId":2)", Policy::Retry, "ok", "no", "no", R"({"uid":9})"},
      {"RegisterAccountWithEmail",
       [](auto& m, Out& o) { m.RegisterAccountWithEmail("fox@example.com", "secret1", Flag(o)); },
       "/account/register",
       R"(,"name":null,"deviceId":null,"googleToken":null,"facebookToken":null,"email":"fox@example.com","pwd":"secret1")",
       Policy::Retry, "ok", "no", "no", R"({"uid":9,"accessToken":"t"})"},
      {"LoginByEmail",
       [](auto& m, Out& o) {
         m.LoginByEmail("fox@example.com", "secret1", [&o](const GameMessage::MSGUserData* user) {
           o.push_back(user != nullptr ? "uid " + std::to_string(user->uid) : "null");
         });
       },
       "/account/login",
       R"(,"name":null,"deviceId":null,"googleToken":null,"facebookToken":null,"email":"fox@example.com","pwd":"secret1")",
       Policy::Retry, "uid 9", "null", "null", R"({"uid":9,"accessToken":"t"})"},
      {"ForgitPasswardPost", [](auto& m, Out& o) { m.ForgitPasswardPost("fox@example.com", Flag(o)); },
       "/account/findpwd",
       R"(,"name":null,"deviceId":null,"googleToken":null,"facebookToken":null,"email":"fox@example.com","pwd":"")",
       Policy::Retry, "ok", "no", "no"},
  };
}

class OperationTableTest : public StubFixture {};

TEST_F(OperationTableTest, EveryRowPostsItsBodyAndReportsEachOutcomeOnce) {
  for (const Row& row : Rows()) {
    for (StubMode mode : {StubMode::Ok, StubMode::Refused, StubMode::Failed}) {
      SCOPED_TRACE(std::string(row.operation) + " " + row.path + " mode " + std::to_string(static_cast<int>(mode)));
      FennicMessageMgr& mgr = NewManager();
      Script(mode, row.data);
      ClearSeen();
      ClearLines();
      Out out;
      const std::string common = Platform::Json::Write(mgr.CmnParam());
      row.call(mgr, out);
      const bool expectsAnswer = mode == StubMode::Ok        ? !row.ok.empty()
                                 : mode == StubMode::Refused ? !row.refused.empty()
                                                             : row.policy == Policy::Retry && !row.failed.empty();
      if (mode == StubMode::Failed && row.policy == Policy::Fource) {
        // Sent again and again on the back-off, never reported.
        ASSERT_TRUE(StepUntil([&] { return SeenCount() >= 3; }));
        EXPECT_TRUE(out.empty());
      } else if (expectsAnswer) {
        ASSERT_TRUE(StepUntil([&] { return !out.empty(); }));
      } else {
        const std::size_t attempts = mode == StubMode::Failed ? 2 : 1;
        ASSERT_TRUE(StepUntil([&] { return SeenCount() >= attempts && RequestLines().size() >= attempts; }));
      }
      engine.RunFrames(5);
      const std::string expected = mode == StubMode::Ok ? row.ok : mode == StubMode::Refused ? row.refused : row.failed;
      if (expectsAnswer) {
        ASSERT_EQ(out.size(), 1u) << "one outcome per call";
        // Lists are compared by their start: the game list carries every
        // key of its records.
        EXPECT_EQ(out[0].substr(0, expected.size()), expected);
      } else if (!(mode == StubMode::Failed && row.policy == Policy::Fource)) {
        EXPECT_TRUE(out.empty()) << out[0];
      }

      const std::vector<StubRequest> seen = Seen();
      ASSERT_FALSE(seen.empty());
      if (mode == StubMode::Failed && row.policy == Policy::Retry) {
        EXPECT_EQ(seen.size(), 2u) << "sent at most twice";
      }
      if (mode != StubMode::Failed) {
        EXPECT_EQ(seen.size(), 1u);
      }
      EXPECT_EQ(seen[0].path, row.path);
      EXPECT_EQ(seen[0].encrypted, "true");
      EXPECT_EQ(seen[0].body, R"({"commonParam":)" + common + row.tail + "}");
      // One request line per attempt.
      const std::string state = mode == StubMode::Ok ? "0/0" : mode == StubMode::Refused ? "1/4003" : "2/-1";
      const int lines = Count(std::string(row.operation) + " " + row.path + " -> " + state);
      if (mode == StubMode::Failed && row.policy == Policy::Fource) {
        EXPECT_GE(lines, 2);
      } else {
        EXPECT_EQ(lines, static_cast<int>(seen.size()));
      }
    }
  }
}

}  // namespace
}  // namespace RequestsTesting
