// What keeps a hostile client from filling the disk, minting currency or
// slipping past a token: registration with a token that does not hold, the
// rate limits on the virtual clock, the client address behind a proxy, and
// the daily clean-up of old events.

#include <gtest/gtest.h>

#include "protocol/messages/account_records.h"
#include "protocol/messages/event_report_body.h"
#include "server/http/client_address.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kDay = 24 * 60 * 60 * kSecond;

std::int64_t Rows(RunningGameServer& server, const std::string& table) {
  auto count = server.game->context().database.Read([&](Connection& connection) -> Platform::Result<std::int64_t> {
    auto query = connection.Prepare("SELECT COUNT(*) FROM " + table);
    auto row = query.Next();
    if (!row) return row.status();
    return query.Int(0);
  });
  return count.value_or(-1);
}

// The shipped rate limits instead of the harness's unlimited ones.
GameSettings LimitedSettings() {
  GameSettings settings = TestSettings();
  settings.rateLimits = RateLimitSettings{};
  return settings;
}

TEST(AbuseGuardsTest, RegisteringWithATokenThatDoesNotHoldAnswers5001AndMakesNothing) {
  RunningGameServer server;
  GameClient owner(server.road());
  ASSERT_EQ(owner.LoginDevice().code(), 0);
  const std::int32_t uid = owner.common.uid;
  const std::string token(TextOf(owner.common.accessToken));
  struct Case {
    const char* what;
    std::int32_t uid;
    std::optional<std::string> token;
  };
  const Case cases[] = {
      {"a made-up token", uid, std::string("not-a-token")},
      {"another account's token", uid + 1000, token},
      {"a token with no uid", 0, token},
      {"a uid with no token", uid, std::string()},
      {"a uid with a null token", uid, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::int64_t accounts = Rows(server, "accounts");
    GameClient stranger(server.road());
    stranger.common.uid = c.uid;
    stranger.common.accessToken = c.token;
    EXPECT_EQ(stranger.Register("taken-by-nobody@example.com", "secret1").code(), 5001) << c.what;
    EXPECT_EQ(Rows(server, "accounts"), accounts) << c.what;
  }
  // An expired token of the account itself is refused the same way.
  server.clock.Advance(TestSettings().TokenLifetimeSeconds * kSecond + 1);
  EXPECT_EQ(owner.Register("taken-by-nobody@example.com", "secret1").code(), 5001);
  // The address stayed free: a fresh client registers it.
  GameClient fresh(server.road());
  EXPECT_EQ(fresh.Register("taken-by-nobody@example.com", "secret1").code(), 0);
}

// One rate limit as a client meets it: `act` does the limited thing once
// (the i-th time) and answers.
struct LimitCase {
  const char* name;
  RateRule rule;
  bool countsTheOwner;  // the bucket already holds the owner's registration
  std::function<Answer(GameClient&, int)> act;
};

std::vector<LimitCase> LimitCases() {
  const RateLimitSettings defaults;
  return {
      {"new guests per address", defaults.guestCreation, true,
       [](GameClient& client, int i) {
         client.common.deviceId = "device-" + std::to_string(i);
         return client.LoginDevice();
       }},
      {"accounts made by registering count as new guests", defaults.guestCreation, true,
       [](GameClient& client, int i) {
         client.common = GameMessage::MSGCommonParam{};
         return client.Register("new" + std::to_string(i) + "@example.com", "secret1");
       }},
      {"password resets per account", defaults.findPassword, false,
       [](GameClient& client, int) {
         GameMessage::MSGLoginBody body;
         body.email = "owner@example.com";
         return client.Send("/account/findpwd", body);
       }},
      {"password resets of addresses with no account, per client address", defaults.findPassword, false,
       [](GameClient& client, int i) {
         GameMessage::MSGLoginBody body;
         body.email = "nobody" + std::to_string(i) + "@example.com";
         return client.Send("/account/findpwd", body);
       }},
      {"events per account", defaults.events, false,
       [](GameClient& client, int) {
         GameMessage::MSGFennicEventBody event;
         event.uid = std::to_string(client.common.uid);
         event.event_type = "HallShow";
         return client.PostText("/event/event_report", Platform::Json::Write(event));
       }},
      {"events naming no account, per client address", defaults.events, false,
       [](GameClient& client, int i) {
         GameMessage::MSGFennicEventBody event;
         event.uid = i % 2 == 0 ? "" : std::to_string(900000 + i);  // a made-up uid counts as none
         event.event_type = "GuestLoginShow";
         return client.PostText("/event/event_report", Platform::Json::Write(event));
       }},
  };
}

TEST(AbuseGuardsTest, EachRateLimitLetsItsCountThroughThenRefusesWith4003UntilItRefills) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.name);
    RunningGameServer server(LimitedSettings());
    GameClient client(server.road());
    // The account some cases name, made before the counting starts.
    GameClient owner(server.road());
    owner.common.deviceId = "owner-device";
    ASSERT_EQ(owner.Register("owner@example.com", "secret1").code(), 0);
    client.common.uid = owner.common.uid;
    client.common.accessToken = owner.common.accessToken;
    int i = 0;
    for (; i < c.rule.count - (c.countsTheOwner ? 1 : 0); ++i) ASSERT_EQ(c.act(client, i).code(), 0) << "request " << i;
    const Answer refused = c.act(client, i++);
    EXPECT_EQ(refused.code(), 4003);
    EXPECT_FALSE(refused.message().empty());
    // One token comes back after its share of the period, and only one.
    server.clock.Advance(c.rule.seconds * kSecond / c.rule.count + 1);
    EXPECT_EQ(c.act(client, i++).code(), 0);
    EXPECT_EQ(c.act(client, i++).code(), 4003);
    // The whole period refills the bucket.
    server.clock.Advance(c.rule.seconds * kSecond);
    for (int j = 0; j < c.rule.count; ++j) ASSERT_EQ(c.act(client, i++).code(), 0) << "after the refill, " << j;
  }
}

TEST(AbuseGuardsTest, AKnownDeviceStillSignsInWhenNewGuestsAreRefused) {
  GameSettings settings = LimitedSettings();
  settings.rateLimits.guestCreation = {2, 60};
  RunningGameServer server(settings);
  GameClient known(server.road());
  ASSERT_EQ(known.LoginDevice().code(), 0);
  GameClient second(server.road());
  second.common.deviceId = "second";
  ASSERT_EQ(second.LoginDevice().code(), 0);
  GameClient third(server.road());
  third.common.deviceId = "third";
  EXPECT_EQ(third.LoginDevice().code(), 4003);
  EXPECT_EQ(Rows(server, "accounts"), 2);
  EXPECT_EQ(known.LoginDevice().code(), 0);
}

TEST(AbuseGuardsTest, BucketsLiveInTheDatabaseSoEveryServerOnItSharesThem) {
  GameSettings settings = LimitedSettings();
  settings.rateLimits.guestCreation = {1, 60};
  TestSupport::TempFolder shared;
  {
    RunningGameServer first(settings, shared.path());
    GameClient a(first.road());
    a.common.deviceId = "a";
    ASSERT_EQ(a.LoginDevice().code(), 0);
  }
  // Another server on the same data folder counts on from there.
  RunningGameServer second(settings, shared.path());
  GameClient b(second.road());
  b.common.deviceId = "b";
  EXPECT_EQ(b.LoginDevice().code(), 4003);
}

TEST(AbuseGuardsTest, TheClientAddressComesFromForwardedForOnlyThroughTrustedProxies) {
  const std::vector<std::string> proxies = {"10.0.0.1", "10.0.0.2"};
  struct Case {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  };
  const Case cases[] = {
      {"203.0.113.9", "198.51.100.1", "203.0.113.9"},              // an untrusted peer's header is its own word
      {"10.0.0.1", "", "10.0.0.1"},                                // a proxy that names nobody
      {"10.0.0.1", "198.51.100.1", "198.51.100.1"},                // the proxy names the client
      {"10.0.0.1", "6.6.6.6, 198.51.100.1", "198.51.100.1"},       // what the client wrote itself is left of it
      {"10.0.0.1", "198.51.100.1, 10.0.0.2", "198.51.100.1"},      // through two proxies
      {"10.0.0.1", "10.0.0.2", "10.0.0.2"},                        // only proxies: the farthest
      {"10.0.0.1", "junk, 198.51.100.1", "198.51.100.1"},          // junk past the client is never read
      {"10.0.0.1", "198.51.100.1, junk", "10.0.0.1"},              // junk where the client should be
      {"10.0.0.1", " 2001:db8::7 ", "2001:db8::7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientAddressOf(c.peer, c.forwardedFor, proxies), c.client) << c.peer << " / " << c.forwardedFor;
  }
}

TEST(AbuseGuardsTest, NewGuestsBehindATrustedProxyAreCountedPerForwardedAddress) {
  struct Case {
    std::vector<std::string> trustedProxies;
    int acceptedOfFour;
  };
  // Two clients behind the proxy, two new guests each, a limit of two.
  const Case cases[] = {{{"127.0.0.1"}, 4}, {{}, 2}};
  for (const Case& c : cases) {
    GameSettings settings = LimitedSettings();
    settings.rateLimits.guestCreation = {2, 60};
    settings.trustedProxies = c.trustedProxies;
    RunningGameServer server(settings);
    httplib::Client raw("127.0.0.1", server.listener.Port());
    int accepted = 0;
    for (int i = 0; i < 4; ++i) {
      const std::string body = R"({"commonParam":{"uid":0},"deviceId":"proxied-)" + std::to_string(i) + R"("})";
      auto answer = raw.Post("/account/login?encrypted=false",
                             {{"X-Forwarded-For", i % 2 == 0 ? "198.51.100.1" : "198.51.100.2"}}, body,
                             "application/json");
      ASSERT_TRUE(answer);
      auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(answer->body);
      ASSERT_TRUE(envelope) << answer->body;
      if (envelope->code == 0) ++accepted;
    }
    EXPECT_EQ(accepted, c.acceptedOfFour) << c.trustedProxies.size();
  }
}

TEST(AbuseGuardsTest, EventsPastTheirRetentionAreDeletedByTheDailyCleanUp) {
  GameSettings settings = TestSettings();
  settings.events.retentionDays = 30;
  RunningGameServer server(settings);
  GameClient client(server.road());
  GameMessage::MSGFennicEventBody event;
  event.uid = "";
  event.event_type = "GuestLoginShow";
  const auto post = [&] { return client.PostText("/event/event_report", Platform::Json::Write(event)).code(); };
  constexpr std::int64_t kHour = 60 * 60 * kSecond;
  ASSERT_EQ(post(), 0);  // A, at 0; the clean-up runs with the first request
  server.clock.Set(kStartMillis + 30 * kDay - kHour);
  ASSERT_EQ(post(), 0);  // B; a day has passed, the clean-up runs: A is not 30 days old yet
  EXPECT_EQ(Rows(server, "event_reports"), 2);
  server.clock.Set(kStartMillis + 30 * kDay + kSecond);
  ASSERT_EQ(post(), 0);  // C; A is past its 30 days, but the clean-up ran an hour ago
  EXPECT_EQ(Rows(server, "event_reports"), 3);
  server.clock.Set(kStartMillis + 31 * kDay - kHour + kSecond);
  ASSERT_EQ(client.LoginDevice().code(), 0);  // any request runs the next day's clean-up: A goes
  EXPECT_EQ(Rows(server, "event_reports"), 2);
}

}  // namespace
}  // namespace Server::Testing
