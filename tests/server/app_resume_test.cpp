// event/appResume: a signed-in account's notice is stored and answered
// with success; each account keeps only its newest notices; a notice
// without a sign-in, without a name or with an overlong one is refused and
// stores nothing; the notices are rate-limited per account.

#include <gtest/gtest.h>

#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

constexpr const char* kPath = "/event/appResume";

GameMessage::MSGGameActivityEventBody Notice(const std::string& appEvent) {
  GameMessage::MSGGameActivityEventBody body;
  body.appEvent = appEvent;
  return body;
}

// The account's stored notices, oldest first.
std::vector<std::string> Stored(RunningGameServer& server, std::int64_t uid) {
  auto read = server.game->context().database.Read([&](Connection& connection) -> Platform::Result<std::vector<std::string>> {
    auto query = connection.Prepare("SELECT app_event FROM app_resume_events WHERE uid = ? ORDER BY id");
    query.Bind(uid);
    std::vector<std::string> events;
    for (;;) {
      // Next answers two things at once: a failed result is a read error and is passed on, while a
      // false value inside a good result is the end of the rows.
      auto row = query.Next();
      if (!row) return row.status();
      if (!*row) return events;
      events.push_back(query.Text(0));
    }
  });
  // A failed read becomes a made-up entry rather than an empty list, because a test that expects
  // nothing stored would otherwise pass on a broken query.
  return read.value_or(std::vector<std::string>{"<unreadable>"});
}

TEST(AppResumeTest, NoticesAreStoredPerAccountAndOnlyTheNewestAreKept) {
  GameSettings settings = TestSettings();
  settings.events.appResumeKept = 3;
  RunningGameServer server(settings);
  GameClient first(server.road());
  ASSERT_EQ(first.LoginDevice().code(), 0);
  GameClient second(server.road());
  second.common.deviceId = "another-device";
  ASSERT_EQ(second.LoginDevice().code(), 0);

  // With 3 kept, the fourth notice pushes out HALL_BACK_1 and the fifth HALL_BACK_2, which leaves
  // 3, 4 and 5.
  for (int i = 1; i <= 5; ++i) {
    Answer answer = first.Send(kPath, Notice("HALL_BACK_" + std::to_string(i)));
    ASSERT_EQ(answer.code(), 0) << TextOf(answer.envelope.message);
  }
  // Sent last, so it is the newest of all; the first account still keeps its three, because the
  // limit is counted per account.
  ASSERT_EQ(second.Send(kPath, Notice("HALL_BACK")).code(), 0);

  EXPECT_EQ(Stored(server, first.common.uid), (std::vector<std::string>{"HALL_BACK_3", "HALL_BACK_4", "HALL_BACK_5"}));
  EXPECT_EQ(Stored(server, second.common.uid), std::vector<std::string>{"HALL_BACK"});
}

TEST(AppResumeTest, BadNoticesAreRefusedAndStoreNothing) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  EXPECT_EQ(client.Send(kPath, Notice("")).code(), 4000);
  EXPECT_EQ(client.Send(kPath, Notice(std::string(65, 'A'))).code(), 4000);
  // Posted as raw text because the typed body could not express it: a number stands where an
  // object belongs, so the body cannot be read.
  EXPECT_EQ(client.PostText(kPath, "{\"commonParam\": 5}").code(), 4000);

  GameClient stranger(server.road());
  stranger.common.uid = client.common.uid;
  stranger.common.accessToken = "not-the-token";
  EXPECT_NE(stranger.Send(kPath, Notice("HALL_BACK")).code(), 0);
  // Checked once at the end so that it covers every refusal above, including the stranger's, which
  // named this account's uid.
  EXPECT_TRUE(Stored(server, client.common.uid).empty());
}

TEST(AppResumeTest, NoticesBeyondTheRateAreRefusedUntilTheBucketRefills) {
  GameSettings settings = TestSettings();
  // Two notices per 60 seconds, for a bucket small enough to empty in a few requests.
  settings.rateLimits.appResume = {2, 60};
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  EXPECT_EQ(client.Send(kPath, Notice("HALL_BACK")).code(), 0);
  EXPECT_EQ(client.Send(kPath, Notice("HALL_BACK")).code(), 0);
  EXPECT_EQ(client.Send(kPath, Notice("HALL_BACK")).code(), 4003);
  // One notice comes back every 60 / 2 = 30 seconds, so this wait earns exactly the one sent next.
  server.clock.Advance(30 * 1000);
  EXPECT_EQ(client.Send(kPath, Notice("HALL_BACK")).code(), 0);
  // Four were sent after the sign-in and one was refused; the refused one left no row.
  EXPECT_EQ(Stored(server, client.common.uid).size(), 3u);
}

}  // namespace
}  // namespace Server::Testing
