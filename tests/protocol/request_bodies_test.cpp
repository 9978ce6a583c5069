// Request bodies against texts written by hand from the message tables: key
// order as listed, unset texts null, empty lists [], whole doubles with ".0".

#include "protocol/messages/request_bodies.h"

#include <gtest/gtest.h>

#include "protocol/messages/event_report_body.h"
#include "tests/protocol/golden_text.h"

namespace GameMessage {
namespace {

using ProtocolTesting::Compact;

// The common parameters of a signed-in device, and their text.
MSGCommonParam SignedIn() {
  // Leaves requestId and pushToken unset, so each body built on it also shows that an unset text
  // is written as null. A value changed here must change in kSignedInJson too.
  MSGCommonParam param;
  param.uid = 1207;
  param.accessToken = "tok-1207";
  param.appId = "fennic.solitaire";
  param.appName = "Fennic Solitaire";
  param.appVersion = "1.0.0";
  param.platform = "android";
  param.country = "GB";
  param.language = "English";
  param.deviceId = "9f2c";
  param.accessType = "wifi";
  param.phone = "PC";
  param.system = "Linux";
  return param;
}

// Holds the inner object alone, without the commonParam key around it. The line breaks are for
// reading; WithCommon runs the text through Compact before it is compared.
constexpr std::string_view kSignedInJson = R"(
  {"uid":1207, "accessToken":"tok-1207", "appId":"fennic.solitaire", "appName":"Fennic Solitaire",
   "appVersion":"1.0.0", "platform":"android", "country":"GB", "language":"English", "requestId":null,
   "deviceId":"9f2c", "accessType":"wifi", "phone":"PC", "system":"Linux", "pushToken":null})";

// Opens the body but does not close it, so `rest` has to begin with a comma and end with the
// body's closing brace. With rest `, "score":4.0}` the result is
// `{"commonParam":{...},"score":4.0}`.
std::string WithCommon(std::string_view rest) {
  return Compact(std::string(R"({"commonParam":)") + std::string(kSignedInJson) + std::string(rest));
}

// Compares the whole text, so a key that is dropped, renamed, moved or given another default fails
// here. The golden text lists all 14 keys of the common parameters.
TEST(RequestBodies, FreshCommonBodyCarriesEveryKeyAsNullOrZero) {
  EXPECT_EQ(Platform::Json::Write(MSGCommonBody{}), Compact(R"(
    {"commonParam":{"uid":0, "accessToken":null, "appId":null, "appName":null, "appVersion":null,
     "platform":null, "country":null, "language":null, "requestId":null, "deviceId":null,
     "accessType":null, "phone":null, "system":null, "pushToken":null}})"));
}

// A text field has two empty states: unset is written as null, while a text set to "" is written
// as "". The server can tell them apart, so the writer must not merge them.
TEST(RequestBodies, EmptyTokenAfterSignOutIsNotNull) {
  MSGCommonBody body;
  body.commonParam.accessToken = "";
  EXPECT_NE(Platform::Json::Write(body).find(R"("accessToken":"")"), std::string::npos);
}

// Sets some fields of each body and leaves others alone, so the golden texts pin down both the key
// order and what an untouched field looks like.
TEST(RequestBodies, WriteInDeclaredOrder) {
  MSGGameResultBody result;
  result.commonParam = SignedIn();
  result.pkId = 31;
  result.pkSeqId = "pk-31-0007";
  result.gameId = 884211;
  result.score = 5120;
  result.msGameTime = 4'102'444'800'123;  // beyond 32 bits

  MSGGameDataRequest match;
  match.commonParam = SignedIn();
  match.pkId = 31;
  // The note is JSON carried as a plain text, so its quotes come out escaped and the value stays a
  // string rather than a nested object.
  match.note = R"({"entryFee":[{"unit":"credits","number":50}]})";

  MSGRateStarsBody stars;
  stars.commonParam = SignedIn();
  // This score is a double, so the whole value 4 must be written as 4.0. The integer score of the
  // game result above stays 5120.
  stars.score = 4;

  MSGRewardReportBody report;
  report.commonParam = SignedIn();
  report.type = "RoundReward_EXPERIENCE";
  report.name = "pk-31-0007";
  // Set to an empty text on purpose: the golden text expects "" here, not the null of an unset
  // field.
  report.orderId = "";
  // The second reward has the amount 0 and must still be written; entries are not filtered by
  // their number.
  report.rewards = {{"experience", 20}, {"bonus_credits", 0}};

  MSGLoginBody login;
  login.commonParam = SignedIn();
  // The device id appears twice in this request, once inside commonParam and once as a key of the
  // login body itself.
  login.deviceId = "9f2c";
  login.email = "ann@example.test";
  login.pwd = "secret";

  MSGBouncingBallGameReelBody reel;
  reel.commonParam = SignedIn();
  reel.optionId = 2;
  reel.cost = {"credits", 100};

  MSGClubUpdateSettingsBody club;
  club.commonParam = SignedIn();
  // The description is left unset and must still hold its place, as null between clubName and
  // clubType.
  club.id = 90;
  club.badgeId = 4;
  club.clubName = "Aces";
  club.clubType = 1;
  club.requiredLevel = 6;
  club.inactiveDays = 7;

  MSGActivityMiniGameConsumeBody consume;
  consume.commonParam = SignedIn();
  consume.activityId = 12;
  // The position is not set, so the golden text expects its default of 0 after consumeMulti.
  consume.consumeMulti = 2;

  const struct {
    const char* name;
    std::string written;
    std::string golden;
  } cases[] = {
      {"game result", Platform::Json::Write(result),
       WithCommon(R"(, "pkId":31, "pkSeqId":"pk-31-0007", "gameId":884211, "collide":[], "score":5120,
                     "msGameTime":4102444800123})")},
      {"match request with its seq id never set", Platform::Json::Write(match),
       WithCommon(R"(, "pkId":31, "pkSeqId":null, "skinId":0,
                     "note":"{\"entryFee\":[{\"unit\":\"credits\",\"number\":50}]}", "clubId":0})")},
      {"whole double", Platform::Json::Write(stars), WithCommon(R"(, "score":4.0})")},
      {"reward report", Platform::Json::Write(report),
       WithCommon(R"(, "type":"RoundReward_EXPERIENCE", "name":"pk-31-0007", "orderId":"",
                     "rewards":[{"unit":"experience","number":20},{"unit":"bonus_credits","number":0}]})")},
      {"login", Platform::Json::Write(login),
       WithCommon(R"(, "name":null, "deviceId":"9f2c", "googleToken":null, "facebookToken":null,
                     "email":"ann@example.test", "pwd":"secret"})")},
      {"nested unit", Platform::Json::Write(reel),
       WithCommon(R"(, "optionId":2, "cost":{"unit":"credits","number":100}})")},
      {"club id before its settings", Platform::Json::Write(club),
       WithCommon(R"(, "id":90, "badgeId":4, "clubName":"Aces", "description":null, "clubType":1,
                     "requiredLevel":6, "inactiveDays":7})")},
      {"event move", Platform::Json::Write(consume),
       WithCommon(R"(, "activityId":12, "consumeMulti":2, "position":0})")},
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows every body that differs, each by
  // its name.
  for (const auto& each : cases) EXPECT_EQ(each.written, each.golden) << each.name;
}

// The values are out of order on purpose: a writer that sorted or reversed the list would not
// produce 3,1,2.
TEST(RequestBodies, CollideListKeepsItsOrder) {
  MSGGameResultBody result;
  result.collide = {3, 1, 2};
  EXPECT_NE(Platform::Json::Write(result).find(R"("collide":[3,1,2])"), std::string::npos);
}

TEST(RequestBodies, EventReportHasNoCommonParametersAndKeepsItsKeyOrder) {
  MSGFennicEventBody event;
  event.uid = "";
  event.platform = "android";
  event.user_create_ts = 1'700'000'000;
  event.event_type = "FirstGame";
  // A double, unlike user_create_ts above: it is written as 1709596800123.0, without an exponent,
  // while the integer has no fraction.
  event.timestamp = 1709596800123.0;
  event.revenue = 0.25;
  // Raw text goes into the output as it stands, neither quoted nor escaped. The key b before a
  // shows that its keys are not reordered either.
  event.eventObject = Platform::Json::Raw{R"({"b":1,"a":"x"})"};
  EXPECT_EQ(Platform::Json::Write(event), Compact(R"(
    {"uid":"", "uname":null, "email":null, "fb_id":null, "device_id":null, "android_id":null,
     "device_type":null, "platform":"android", "os_version":null, "app_version":null, "app_id":null,
     "app_name":null, "game_id":null, "store_id":null, "country":null, "language":null,
     "user_create_ts":1700000000, "last_login_ts":0, "ip":null, "network":null, "event_type":"FirstGame",
     "timestamp":1709596800123.0, "ads_data":null, "purchase_data":null, "revenue":0.25, "remark":null,
     "partner":null, "source":null, "purchased":false, "eventObject":{"b":1,"a":"x"}})"));
}

// Equality covers the whole record, so the round trip also proves that the null written for the
// unset requestId reads back as unset and not as an empty text.
TEST(RequestBodies, ServerReadsWhatTheClientWrote) {
  MSGGameResultBody sent;
  sent.commonParam = SignedIn();
  sent.pkSeqId = "pk-9";
  sent.collide = {4, 5};
  sent.msGameTime = 123'456;
  Platform::Result<MSGGameResultBody> read = Platform::Json::Read<MSGGameResultBody>(Platform::Json::Write(sent));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, sent);
}

}  // namespace
}  // namespace GameMessage
