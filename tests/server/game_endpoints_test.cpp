// The start-up payload, the game list, the server clock, the user's record,
// ratings and analytics events.

#include <gtest/gtest.h>

#include <set>

#include "protocol/messages/event_report_body.h"
#include "protocol/messages/game_base_records.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

// One request brings everything the client needs at start-up. The test clock stands still here, so
// the time fields can be compared with exact values.
TEST(GameEndpointsTest, TheStartUpPayloadCarriesTheAccountBalancesSwitchesGamesAndTime) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  Answer answer = client.Send("/game/gamedata");
  ASSERT_EQ(answer.code(), 0);
  const auto payload = answer.Read<GameMessage::MSGGameBaseData>();

  ASSERT_TRUE(payload.baseUserData);
  EXPECT_EQ(payload.baseUserData->uid, client.common.uid);
  EXPECT_EQ(TextOf(payload.baseUserData->accessToken), TextOf(client.common.accessToken));
  // The order of the units is checked along with their names, because the lookup of the bonus
  // credits below goes by index 1.
  std::vector<std::string> units;
  for (const auto& asset : payload.assets) units.emplace_back(TextOf(asset.unit));
  EXPECT_EQ(units, (std::vector<std::string>{"credits", "bonus_credits", "diamond", "experience"}));
  EXPECT_EQ(payload.assets[1].number, 1000);  // the default starting bonus credits

  ASSERT_TRUE(payload.conf);
  EXPECT_EQ(TextOf(payload.conf->appVersion), "1.0.0");
  EXPECT_EQ(payload.conf->scoreAmountPerSecondsLeft, 2);
  ASSERT_TRUE(payload.advancedGameData);
  // A set, because several games may share a kind: what counts is which kinds occur, not how many
  // games there are.
  std::set<int> kinds;
  for (const auto& game : payload.advancedGameData->msg_game_datas) kinds.insert(static_cast<int>(game.playKind));
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 5}));
  EXPECT_TRUE(payload.advancedGameData->roundInterstitial2Video);
  EXPECT_EQ(payload.gameBallConfig.size(), 3u);
  EXPECT_FALSE(payload.checkInData.text.empty());
  EXPECT_TRUE(payload.triggeredMiniGameActivityKind);

  ASSERT_TRUE(payload.baseTimeData);
  EXPECT_EQ(payload.baseTimeData->timestamp, kStartMillis);
  EXPECT_EQ(TextOf(payload.baseTimeData->formatDate), "2024-03-05 10:00:00");
  EXPECT_EQ(TextOf(payload.baseTimeData->today), "20240305");
  // The clock starts at 10:00, which leaves 14 hours, or 50400 seconds, until midnight.
  EXPECT_EQ(payload.baseTimeData->todayLeftTime, 14 * 3600);

  // The refreshed game list is the payload's list.
  Answer list = client.Send("/game/gamegrade");
  ASSERT_EQ(list.code(), 0);
  EXPECT_EQ(list.Read<std::vector<GameMessage::MSGGameData>>(), payload.advancedGameData->msg_game_datas);
}

TEST(GameEndpointsTest, TheServerClockFollowsTheServerDay) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  // Stops one millisecond before midnight, at 23:59:59.999. The formatted time drops the fraction,
  // while the time left is rounded up, so it reads 1 and not 0.
  server.clock.Advance(14 * 3600 * 1000 - 1);
  auto time = client.Send("/game/gametime").Read<GameMessage::MSGTimeData>();
  EXPECT_EQ(TextOf(time.formatDate), "2024-03-05 23:59:59");
  EXPECT_EQ(time.todayLeftTime, 1);
  // The last millisecond turns the day, and the time left jumps from 1 to a full 86400 seconds.
  // The doubled slashes in the next path must reach the same endpoint.
  server.clock.Advance(1);
  time = client.Send("//game//gametime").Read<GameMessage::MSGTimeData>();
  EXPECT_EQ(TextOf(time.today), "20240306");
  EXPECT_EQ(time.todayLeftTime, 86400);
}

TEST(GameEndpointsTest, TheUserRecordRoundTripsAndOnlyJsonObjectsUpTo64KBAreKept) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  Answer empty = client.Send("/game/getudata");
  ASSERT_EQ(empty.code(), 0);
  // A user without a record gets a JSON empty string, so the raw data is two quote characters, not
  // null and not an empty object.
  EXPECT_EQ(empty.envelope.data.text, "\"\"");

  GameMessage::MSGCmnGameDataBody body;
  // Holds an unknown key, a space inside the array, a non-ASCII letter and both kinds of quote. It
  // must come back character for character, so the server may not parse the record and write it
  // out anew.
  body.data = R"({"noviceGuide":false,"todayYear":2024,"unknownKey":{"kept":["as", "is"]},"text":"é\"'; DROP"})";
  ASSERT_EQ(client.Send("/game/setudata", body).code(), 0);
  Answer stored = client.Send("/game/getudata");
  EXPECT_EQ(stored.Read<GameMessage::Text>(), body.data);

  // The wrapping takes 8 characters, 6 before the filler and 2 after it, so the whole is exactly
  // 65536 bytes, the largest record accepted.
  const std::string fits = "{\"k\":\"" + std::string(64 * 1024 - 8, 'x') + "\"}";
  ASSERT_EQ(fits.size(), 64u * 1024);
  // The first four are not JSON objects. The last is still a valid object, but its extra space
  // makes it 65537 bytes, so only the size can refuse it.
  for (const std::string& refused :
       {std::string("[1,2]"), std::string("\"text\""), std::string("{broken"), std::string(""), fits + " "}) {
    body.data = refused;
    // The failure note shows 20 characters at most, to keep the 64 KB record out of the test
    // output.
    EXPECT_EQ(client.Send("/game/setudata", body).code(), 4000) << refused.substr(0, 20);
  }
  body.data = fits;
  EXPECT_EQ(client.Send("/game/setudata", body).code(), 0);
  EXPECT_EQ(client.Send("/game/getudata").Read<GameMessage::Text>(), fits);
}

// Both ratings go out with a live token, so the 4000 for a score of 6 comes from the score alone.
TEST(GameEndpointsTest, RatingsAreCheckedAndKept) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GameMessage::MSGRateStarsBody rating;
  rating.score = 4.0;
  EXPECT_EQ(client.Send("/game/feedback", rating).code(), 0);
  rating.score = 6.0;
  EXPECT_EQ(client.Send("/game/feedback", rating).code(), 4000);
}

// The client never signs in. The event is written as it stands and not through Send, which would
// add the common parameters with their session fields.
TEST(GameEndpointsTest, AnalyticsEventsNeedNoTokenAndAnswerZero) {
  RunningGameServer server;
  GameClient client(server.road());
  GameMessage::MSGFennicEventBody event;
  event.uid = "";
  event.event_type = "GuestLoginShow";
  event.eventObject.text = R"({"step":1})";
  EXPECT_EQ(client.PostText("/event/event_report", Platform::Json::Write(event)).code(), 0);
  // Whatever the event names as its account, no token is asked for.
  event.uid = "12345";
  EXPECT_EQ(client.PostText("/event/event_report", Platform::Json::Write(event)).code(), 0);
  // An empty array is valid JSON but not an event object, so it is refused as bad input.
  EXPECT_EQ(client.PostText("/event/event_report", "[]").code(), 4000);
}

TEST(GameEndpointsTest, ARequestWhoseFieldsHaveTheWrongTypesIsRefusedNotPaid) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  // The text is put together by hand because the typed reward record cannot hold a number written
  // as a string. The common parameters are the live session's, so the refusal cannot come from the
  // token.
  const std::string common = Platform::Json::Write(client.common);
  Answer answer =
      client.PostText("/balance/report", R"({"commonParam":)" + common +
                                             R"(,"type":"GiftAd","rewards":[{"unit":"diamond","number":"9"}]})");
  EXPECT_EQ(answer.code(), 4000);
  // This request carries no token, yet it answers 4000 and not 5001: the body's types are checked
  // before the sign-in is.
  EXPECT_EQ(client.PostText("/account/balance", R"({"commonParam":{"uid":"one"}})").code(), 4000);
}

}  // namespace
}  // namespace Server::Testing
