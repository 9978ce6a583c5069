// Answers read into the envelope and payload records: by key, unknown keys
// skipped, missing keys at their defaults, wrong types refused with a path.

#include <gtest/gtest.h>

#include "protocol/messages/account_records.h"
#include "protocol/messages/game_base_records.h"
#include "protocol/messages/response_envelopes.h"
#include "tests/protocol/golden_text.h"

namespace GameMessage {
namespace {

using Platform::Json::Read;
using Platform::Json::Write;
using ProtocolTesting::Compact;

// A start-up payload as the server sends it, with a key this client does not
// know at every level.
constexpr std::string_view kStartUpPayload = R"({
  "assets":[{"unit":"credits","number":12500},{"unit":"bonus_credits","number":300},
            {"unit":"diamond","number":7},{"unit":"experience","number":45}],
  "baseUserData":{"uid":1207,"appId":"fennic.solitaire","name":"Ann","avatar":"3","frameId":0,
                  "email":"","accessToken":"tok-1207","vipLevel":2},
  "conf":{"auditVersion":"","appVersion":"1.0.0","showInterstitialAds":true,"interstitialAdsStartRound":3,
          "interstitialAdsIntervalRound":2,"fiveStarRank":0,"level2Exp":1,"scoreAmountPerSecondsLeft":2,
          "autoCompleteGame":true,"showLobbyFreshTab":true,"hallColorType":1,"newSwitch":{"on":true}},
  "advancedGameData":{
    "msg_game_datas":[
      {"id":31,"title":"Classic","playerCount":4,"unlockLevel":1,"styleId":"s1",
       "rewardDatas":[{"rank":1,"rewards":[{"unit":"credits","number":300}]}],
       "rewardPool":{"rank":0,"rewards":[]},"entryFee":[{"unit":"credits","number":100}],
       "advIntervalTime":0,"slot":0,"playKind":1,"specialDesc":null},
      {"id":35,"title":"TriPeaks","playerCount":2,"unlockLevel":5,"entryFee":[{"unit":"ads","number":1}],
       "advIntervalTime":600,"playKind":5}],
    "roundInterstitial2Video":{"switchStatus":true,"intervalTime":300,"oneDayMaxCount":5,"reward":50},
    "shop":[{"sku":"gems_1"}]},
  "gameBallConfig":[{"optionId":1,"upToValue":10,"unit":"ads","unitNumber":0,"rewardNumber":20,
                     "maxAdsCountOneDay":5,"limitBalls":0}],
  "checkInData":{"days":7},
  "triggeredMiniGameActivityKind":["COLLECT_TASK"],
  "baseTimeData":{"timestamp":1709596800000,"formatDate":"2024-03-05 00:00:00","today":"20240305",
                  "todayLeftTime":86400},
  "domain":"http://127.0.0.1:8081/",
  "purchased":false,
  "eventObject":{"abGroup":"B","cohort":3}
})";

// Walks the records in the order of the payload. Optional records and list sizes are checked with
// ASSERT first, because the lines after them dereference or index what was read.
TEST(ResponseRecords, StartUpPayloadReadsEveryRecordItCarries) {
  Platform::Result<MSGGameBaseData> read = Read<MSGGameBaseData>(kStartUpPayload);
  ASSERT_TRUE(read) << read.error();
  const MSGGameBaseData& data = *read;

  ASSERT_EQ(data.assets.size(), 4u);
  EXPECT_EQ(data.assets[0], (MSGUnit{"credits", 12500}));
  EXPECT_EQ(data.assets[3], (MSGUnit{"experience", 45}));

  ASSERT_TRUE(data.baseUserData);
  EXPECT_EQ(data.baseUserData->uid, 1207);
  EXPECT_EQ(data.baseUserData->avatar, "3");
  // An email sent as "" stays a set, empty text. The missing phoneNumber on the next line reads as
  // unset, so the two cases remain distinct.
  EXPECT_EQ(data.baseUserData->email, "");
  EXPECT_EQ(data.baseUserData->phoneNumber, std::nullopt);  // missing reads as unset

  ASSERT_TRUE(data.conf);
  EXPECT_TRUE(data.conf->showInterstitialAds);
  EXPECT_EQ(data.conf->interstitialAdsStartRound, 3);
  EXPECT_EQ(data.conf->level2Exp, 1);
  // The payload does not carry this key, so the value comes from the record's own default, which
  // is true here.
  EXPECT_TRUE(data.conf->dropGameStandalone) << "omitted means the stand-alone drop game";
  // Also omitted from the payload, but with the default false: a missing switch does not mean the
  // same for every field.
  EXPECT_FALSE(data.conf->showFiveStar);
  EXPECT_EQ(data.conf->hallColorType, 1);

  ASSERT_TRUE(data.advancedGameData);
  const auto& games = data.advancedGameData->msg_game_datas;
  ASSERT_EQ(games.size(), 2u);
  // The payload carries the kind as a number: 1 in the first game reads as ThreeCardDraw, and 5 in
  // the second as Tripeaks. Renumbering the enum would break this.
  EXPECT_EQ(games[0].playKind, ESolitaireGameItemType::ThreeCardDraw);
  ASSERT_EQ(games[0].rewardDatas.size(), 1u);
  EXPECT_EQ(games[0].rewardDatas[0].rewards[0], (MSGUnit{"credits", 300}));
  // The first game sends a pool with an empty reward list, so the record is present but holds
  // nothing. The second game sends no pool at all, and its record is absent.
  ASSERT_TRUE(games[0].rewardPool);
  EXPECT_TRUE(games[0].rewardPool->rewards.empty());
  EXPECT_EQ(games[1].playKind, ESolitaireGameItemType::Tripeaks);
  EXPECT_EQ(games[1].advIntervalTime, 600);
  EXPECT_FALSE(games[1].rewardPool);
  ASSERT_TRUE(data.advancedGameData->roundInterstitial2Video);
  EXPECT_EQ(data.advancedGameData->roundInterstitial2Video->reward, 50);

  ASSERT_EQ(data.gameBallConfig.size(), 1u);
  EXPECT_EQ(data.gameBallConfig[0].rewardNumber, 20);
  // Kept as JSON text instead of being read into a record, so whoever uses it has to parse it. The
  // same holds for eventObject below.
  EXPECT_EQ(data.checkInData.text, R"({"days":7})");
  ASSERT_TRUE(data.triggeredMiniGameActivityKind);
  EXPECT_EQ(*data.triggeredMiniGameActivityKind, std::vector<Text>{"COLLECT_TASK"});
  ASSERT_TRUE(data.baseTimeData);
  // The time is in milliseconds and far beyond 32 bits, so the field has to stay a 64-bit one.
  EXPECT_EQ(data.baseTimeData->timestamp, 1709596800000);
  EXPECT_EQ(data.baseTimeData->today, "20240305");
  EXPECT_EQ(data.domain, "http://127.0.0.1:8081/");
  EXPECT_EQ(data.eventObject.text, R"({"abGroup":"B","cohort":3})");
}

// Reads a payload with almost nothing in it. A missing record must not turn into a default one, or
// a reader could not tell "not sent" from "sent with zeros".
TEST(ResponseRecords, MissingRecordsStayAbsentSoTheHallCanTellThem) {
  Platform::Result<MSGGameBaseData> read = Read<MSGGameBaseData>(R"({"assets":[],"purchased":true})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_FALSE(read->conf);
  EXPECT_FALSE(read->baseUserData);
  EXPECT_FALSE(read->advancedGameData);
  EXPECT_FALSE(read->triggeredMiniGameActivityKind);
  // Raw fields are not optional: a missing one shows as an empty text, so that is the test for
  // absence here.
  EXPECT_TRUE(read->checkInData.text.empty());
  EXPECT_TRUE(read->purchased);

  // The list is optional itself and so has three states: missing, present but empty, and filled.
  // This payload is the middle one.
  Platform::Result<MSGGameBaseData> empty = Read<MSGGameBaseData>(R"({"triggeredMiniGameActivityKind":[]})");
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->triggeredMiniGameActivityKind) << "an empty list is not a missing one";
  EXPECT_TRUE(empty->triggeredMiniGameActivityKind->empty());
}

// An empty object must give exactly a default-constructed record. The reader adds no defaults of
// its own, so a default is changed in the record's declaration.
TEST(ResponseRecords, ConfigRecordOfAPayloadWithoutSwitches) {
  Platform::Result<MSGConfigData> read = Read<MSGConfigData>("{}");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, MSGConfigData{});
  // Checked by itself because the default is true; a record that was merely zeroed would turn this
  // switch off.
  EXPECT_TRUE(read->dropGameStandalone);
  EXPECT_EQ(read->fiveStarRank, 0);
  EXPECT_EQ(read->auditVersion, std::nullopt);
}

// The unknown key comes first, so the reader has to skip a value before it reaches one it knows.
TEST(ResponseRecords, EnvelopeKeepsDataAsTextAndSkipsUnknownKeys) {
  Platform::Result<MSGBaseResponse> read =
      Read<MSGBaseResponse>(R"({"trace":"x1","code":0, "data": {"uid" : 5, "list":[1, 2.5]}, "message":"ok"})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->code, 0);
  // The data is written out afresh, not copied: the blanks around the colon and in the list are
  // gone, while the keys and the numbers 5, 1 and 2.5 stay as sent.
  EXPECT_EQ(read->data.text, R"({"uid":5,"list":[1,2.5]})");
  EXPECT_EQ(read->message, "ok");
  EXPECT_TRUE(read->dataJson.empty()) << "only the posting layer fills it";

  // An answer with nothing but a code is a valid envelope: the data is then an empty text and the
  // message unset, and neither is an error.
  Platform::Result<MSGBaseResponse> bare = Read<MSGBaseResponse>(R"({"code":5016})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->code, 5016);
  EXPECT_TRUE(bare->data.text.empty());
  EXPECT_EQ(bare->message, std::nullopt);
}

// These envelopes give data a fixed type instead of keeping it as raw text, so the value can be
// used without a second parse.
TEST(ResponseRecords, NarrowEnvelopes) {
  Platform::Result<MSGBaseBoolResponse> flag = Read<MSGBaseBoolResponse>(R"({"code":0,"data":true})");
  ASSERT_TRUE(flag);
  EXPECT_TRUE(flag->data);

  Platform::Result<MSGCmnGameDataResponse> record = Read<MSGCmnGameDataResponse>(R"({"code":0,"data":""})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->data, "") << "an account without a stored record";

  // Here the rewards sit next to data, not inside it, and null for both data and message must be
  // accepted.
  Platform::Result<MSGRewardReportReponse> report = Read<MSGRewardReportReponse>(
      R"({"code":0,"data":null,"message":null,"assets":[{"unit":"diamond","number":8}]})");
  ASSERT_TRUE(report) << report.error();
  ASSERT_EQ(report->assets.size(), 1u);
  EXPECT_EQ(report->assets[0], (MSGUnit{"diamond", 8}));
}

TEST(ResponseRecords, ServerWritesTheEnvelopeWithoutTheClientOnlyField) {
  MSGBaseResponse answer;
  answer.code = 5012;
  answer.message = "Your account is blocked.";
  // Filled so that a leak would show: the exact text expected below has no place for this field.
  answer.dataJson = "never sent";
  // A raw field that was never set is written as null, so the data key is present in an answer
  // without data.
  EXPECT_EQ(Write(answer), R"({"code":5012,"data":null,"message":"Your account is blocked."})");

  MSGBaseResponse withData;
  // The inner record is written first and wrapped as Raw, so it lands in the envelope as an
  // object. Assigned as an ordinary text it would be quoted and escaped.
  withData.data = Platform::Json::Raw{Write(MSGTimeData{1709596800000, "2024-03-05 00:00:00", "20240305", 86400})};
  EXPECT_EQ(Write(withData), Compact(R"({"code":0, "data":{"timestamp":1709596800000,
    "formatDate":"2024-03-05 00:00:00", "today":"20240305", "todayLeftTime":86400}, "message":null})"));
}

// Each text has one fault: a text for a number, a fraction for an integer, a number for a text,
// and 99999999999, which does not fit in code and must be refused instead of being cut down.
TEST(ResponseRecords, WrongTypesAreRefusedWithTheirPath) {
  const struct {
    const char* text;
    const char* path;
  } cases[] = {
      {R"({"code":"0"})", "code"},
      {R"({"code":1.5})", "code"},
      {R"({"code":0,"message":17})", "message"},
      {R"({"code":99999999999})", "code"},
  };
  for (const auto& each : cases) {
    Platform::Result<MSGBaseResponse> read = Read<MSGBaseResponse>(each.text);
    // ASSERT, because error() is read next and has a meaning only when the read failed.
    ASSERT_FALSE(read) << each.text;
    // rfind with position 0 tests for a prefix: the message must start with the path, while the
    // wording after it is free to change.
    EXPECT_EQ(read.error().rfind(each.path, 0), 0u) << read.error();
  }
  // The first game is valid and the second is not, so the path has to carry the right index. It
  // counts from zero, hence [1] for the second game.
  Platform::Result<MSGGameBaseData> nested =
      Read<MSGGameBaseData>(R"({"advancedGameData":{"msg_game_datas":[{"id":1},{"id":"two"}]}})");
  ASSERT_FALSE(nested);
  EXPECT_EQ(nested.error().rfind("advancedGameData.msg_game_datas[1].id", 0), 0u) << nested.error();
}

}  // namespace
}  // namespace GameMessage
