// The server day, password hashes, and the settings and game list as they
// ship and when they are wrong.

#include <gtest/gtest.h>

#include <set>

#include "server/accounts/password_hash.h"
#include "server/game/account_endpoints.h"
#include "server/game/game_catalog.h"
#include "server/settings/game_settings.h"
#include "server/time/server_day.h"
#include "tests/server/game_server_harness.h"

namespace Server {
namespace {

// Checks the parts the server starts from: the calendar day at an offset from UTC, stored password
// hashes, the settings and game list files, and the e-mail rule. Most tests walk a table of inputs
// and print the failing one. The shipped files are loaded from the source tree, while the faulty
// ones are short texts given straight to the parsers, so each refusal can be tied to its field.
TEST(ServerDayTest, DayTextClockAndTimeLeftFollowTheOffset) {
  struct Case {
    std::int64_t millis;
    std::int64_t offsetMinutes;
    const char* today;
    const char* formatDate;
    std::int32_t left;
  };
  // The same instant, 10:00 UTC, is read at several offsets. At -600 minutes it is exactly
  // midnight with a full 86400 seconds left, and one minute less puts it at 23:59 on the day
  // before with 60 left. At +840 it is midnight of the next day. One millisecond before midnight
  // still counts as one second left, so the time left does not reach 0 within a day.
  const Case cases[] = {
      {0, 0, "19700101", "1970-01-01 00:00:00", 86400},
      {1709632800000, 0, "20240305", "2024-03-05 10:00:00", 14 * 3600},
      {1709632800000, -600, "20240305", "2024-03-05 00:00:00", 86400},
      {1709632800000, -601, "20240304", "2024-03-04 23:59:00", 60},
      {1709632800000, 840, "20240306", "2024-03-06 00:00:00", 86400},
      {1709251199999, 0, "20240229", "2024-02-29 23:59:59", 1},  // a leap day's last millisecond
      {1709251200000, 0, "20240301", "2024-03-01 00:00:00", 86400},
  };
  for (const Case& c : cases) {
    const ServerDay day = ServerDayAt(c.millis, c.offsetMinutes);
    EXPECT_EQ(day.today, c.today) << c.millis << " " << c.offsetMinutes;
    EXPECT_EQ(day.formatDate, c.formatDate) << c.millis << " " << c.offsetMinutes;
    EXPECT_EQ(day.todayLeftTime, c.left) << c.millis << " " << c.offsetMinutes;
    // The offset moves the day and the clock text but not the timestamp, which stays the UTC
    // instant passed in.
    EXPECT_EQ(day.timestamp, c.millis);
  }
}

TEST(PasswordHashTest, VerifiesOnlyTheRightPasswordAndKeepsItsCost) {
  auto hash = PasswordHash::Make("secret1", 1000);
  ASSERT_TRUE(hash);
  // The iteration count is written into the stored text, so Verify can check a hash made at
  // another cost. Searching backwards from position 0 can only match at the start, which makes
  // this a prefix test.
  EXPECT_EQ(hash->rfind("pbkdf2-sha256$1000$", 0), 0u) << *hash;
  EXPECT_EQ(hash->find("secret1"), std::string::npos);
  EXPECT_TRUE(PasswordHash::Verify("secret1", *hash));
  EXPECT_FALSE(PasswordHash::Verify("secret2", *hash));
  EXPECT_FALSE(PasswordHash::Verify("", *hash));
  // The same password hashes differently each time (its own salt).
  EXPECT_NE(*PasswordHash::Make("secret1", 1000), *hash);
  // Stored texts that Verify must turn down without failing in some other way: an empty one, one
  // with a field too few, another scheme, a cost that is not a number, and a cost that is far too
  // large.
  for (const char* stored : {"", "pbkdf2-sha256$1000$AAAA", "md5$1$AAAA$AAAA", "pbkdf2-sha256$x$AAAA$AAAA",
                             "pbkdf2-sha256$999999999$AAAA$AAAA"}) {
    EXPECT_FALSE(PasswordHash::Verify("secret1", stored)) << stored;
  }
}

TEST(SettingsTest, TheShippedSettingsAndGameListLoad) {
  auto settings = LoadGameSettings(Testing::SourceFile("content/server/settings.json"));
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->TokenLifetimeSeconds, 30 * 24 * 3600);
  // A lower bound and not an exact figure, so the shipped cost may be raised without touching this
  // test but not dropped below 600000.
  EXPECT_GE(settings->PasswordHashIterations, 600000);
  EXPECT_TRUE(settings->RewardRules.contains("GiftAd"));
  EXPECT_EQ(settings->rateLimits.guestCreation.count, 10);
  EXPECT_EQ(settings->rateLimits.findPassword.seconds, 3600);
  EXPECT_EQ(settings->events.retentionDays, 30);
  EXPECT_TRUE(settings->publicBase.empty()) << "the listener's own address unless a deployment says otherwise";
  // Uses the path just as the settings give it, so this also proves that the shipped settings
  // point to a game list that exists.
  auto catalog = LoadGameCatalog(settings->GamesFile);
  ASSERT_TRUE(catalog) << catalog.error();
  std::set<int> kinds;
  for (const auto& game : catalog->games) kinds.insert(static_cast<int>(game.playKind));
  // The set must match exactly. Shipping a game of a new kind, or removing the last game of one of
  // these, means changing this line too.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 5}));
}

TEST(SettingsTest, AWrongFieldStopsTheStartNamingIt) {
  struct Case {
    const char* text;
    const char* names;
  };
  // Each text has one bad field and leaves out nearly all the others, so the error has to come
  // from the field named beside it. Nested fields are expected by their dotted path, such as
  // events.retentionDays.
  const Case cases[] = {
      {R"({"PublicKey": "short", "Iv": "fennicDevIv00001"})", "PublicKey"},
      {R"({"TokenLifetimeSeconds": 0})", "TokenLifetimeSeconds"},
      {R"({"TokenLifetimeSeconds": "long"})", "TokenLifetimeSeconds"},
      {R"({"BlockedUserIds": ["one"]})", "BlockedUserIds"},
      {R"({"RewardRules": {"FreeMoney": {"rewards": []}}})", "FreeMoney"},
      {R"({"RewardRules": {"GiftAd": {"perDay": 0}}})", "perDay"},
      {R"({"StartingBalances": [{"unit": "credits", "number": -5}]})", "StartingBalances"},
      {R"({"rateLimits": {"guestCreation": {"count": 0, "seconds": 60}}})", "rateLimits.guestCreation"},
      {R"({"rateLimits": {"events": {"count": 5, "seconds": 0}}})", "rateLimits.events"},
      {R"({"events": {"retentionDays": 0}})", "events.retentionDays"},
      {R"({"publicBase": "ftp://example.org/"})", "publicBase"},
      {R"({"publicBase": "https://example.org"})", "publicBase"},
      {R"({"trustedProxies": ["10.0.0.1", "proxy.local"]})", "trustedProxies"},
  };
  for (const Case& c : cases) {
    auto settings = ParseGameSettings(c.text, "settings.json", "/srv");
    // Stops the test if a bad text is accepted, because the checks below read the error, which
    // only a refusal has.
    ASSERT_FALSE(settings) << c.text;
    EXPECT_NE(settings.error().find(c.names), std::string::npos) << settings.error();
    EXPECT_NE(settings.error().find("settings.json"), std::string::npos) << settings.error();
  }
  // A relative path is joined to the directory given as the third argument. The text sets nothing
  // else, so the remaining fields may be absent.
  auto resolved = ParseGameSettings(R"({"GamesFile": "lists/games.json"})", "settings.json", "/srv");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->GamesFile, "/srv/lists/games.json");
}

TEST(SettingsTest, AGameListWithClashingOrUnknownEntriesIsRefused) {
  // In order: two games with the same id, a play kind that is not known, a game for zero players,
  // and a games field that is an object where a list belongs.
  for (const char* text :
       {R"({"games": [{"id": 1, "playKind": 1, "playerCount": 2}, {"id": 1, "playKind": 5, "playerCount": 2}]})",
        R"({"games": [{"id": 2, "playKind": 9, "playerCount": 2}]})",
        R"({"games": [{"id": 3, "playKind": 1, "playerCount": 0}]})", R"({"games": {"id": 3}})"}) {
    EXPECT_FALSE(ParseGameCatalog(text, "games.json")) << text;
  }
}

TEST(SettingsTest, EmailsAreCheckedAsTheClientChecksThem) {
  // Spaces and tabs around the address are tolerated, as the second entry shows, though a space
  // inside one is refused below.
  for (const char* good : {"a@b.co", " ada.lovelace@example.com\t", "x_y-z@mail.example.org", "first.last_2@x.y.info"})
    EXPECT_TRUE(IsEmail(good)) << good;
  // Several entries differ from a good one in a single point. The last label may be "co" or "info"
  // but neither the single letter "c" nor "toolongtld". A hyphen passes in "x_y-z" but not after a
  // dot in "a.b-c", and not in the domain "b-c.com".
  for (const char* bad : {"", " ", "a@b", "@example.com", "a b@example.com", "a@example.toolongtld", "a@@b.com",
                          "a.@b.com", ".a@b.com", "a.b-c@d.com", "a@b-c.com", "a@b..com", "a@.b.com", "a@b.c"})
    EXPECT_FALSE(IsEmail(bad)) << bad;
}

}  // namespace
}  // namespace Server
