/*
 * Checks how endpoint URLs are put together from the settings: a base chosen by the mode, for some
 * endpoints a game prefix, then a path. Each test puts its settings in force before it reads a
 * URL, and the fixture clears them afterwards. Single URLs are spelled out in full, and the last
 * test compares the whole path table with the fields built from it.
 */
#include "protocol/endpoints/fennic_url.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tests/protocol/test_settings.h"

namespace Protocol {
namespace {

using ClientFramework::AppSettings;
using ClientFramework::EUrlMode;

// Each server setting has its own address, so a wrong URL shows at once which setting it was taken
// from.
void Use(EUrlMode mode, std::string prefix = "solitaire") {
  AppSettings settings;
  settings.Domain = "https://prod.example.test/";
  settings.UrlPrefix = std::move(prefix);
  settings.GameServerUrl = "http://127.0.0.1:8081/";
  settings.TestServerUrl = "https://test.example.test/skillbase/";
  ProtocolTesting::UseSettings(mode, std::move(settings));
}

class FennicUrlTest : public ::testing::Test {
 protected:
  ~FennicUrlTest() override { ProtocolTesting::ClearSettings(); }
};

TEST_F(FennicUrlTest, BaseUrlOfEachMode) {
  // Product adds "skillbases/" to the domain, while the test and local addresses are used as they
  // stand. The value 7 is no named mode and falls back to the local server.
  const struct {
    EUrlMode mode;
    const char* base;
  } cases[] = {
      {EUrlMode::Product, "https://prod.example.test/skillbases/"},
      {EUrlMode::Test, "https://test.example.test/skillbase/"},
      {EUrlMode::Local, "http://127.0.0.1:8081/"},
      {static_cast<EUrlMode>(7), "http://127.0.0.1:8081/"},
  };
  for (const auto& each : cases) {
    Use(each.mode);
    EXPECT_EQ(FennicUrl::BASE_URL(), each.base) << static_cast<int>(each.mode);
    EXPECT_EQ(FennicUrl::SERVER_TIME_POST_URL(), std::string(each.base) + "game/gametime");
    EXPECT_EQ(FennicUrl::GAME_DATA_URL(), std::string(each.base) + "solitaire/pkdata");
  }
}

TEST_F(FennicUrlTest, ShippedSettingsPointAtTheLocalReferenceServer) {
  const char* source = std::getenv("FENNIC_SOURCE_DIR");
  // The test needs this variable in its environment and stops here without it, as a null pointer
  // cannot be made into a string.
  ASSERT_NE(source, nullptr);
  Platform::Result<AppSettings> shipped =
      ClientFramework::LoadAppSettings(std::string(source) + "/content/app/AppSettings.json");
  ASSERT_TRUE(shipped) << shipped.error();
  ProtocolTesting::UseSettings(EUrlMode::Local, *shipped);
  EXPECT_EQ(FennicUrl::BASE_URL(), "http://127.0.0.1:8081/");
  EXPECT_EQ(FennicUrl::BASE_DATA_POST_URL(), "http://127.0.0.1:8081/game/gamedata");
  // This URL is built from the domain and not from the server address, so it also checks the
  // domain in the shipped settings.
  EXPECT_EQ(FennicUrl::EVENT_URL(), "http://127.0.0.1:8081/event/event_report");
}

TEST_F(FennicUrlTest, ProductMatchEndpointsWithAndWithoutPrefix) {
  Use(EUrlMode::Product);
  EXPECT_EQ(FennicUrl::GAME_DATA_URL(), "https://prod.example.test/skillbases/solitaire/pkdata");
  EXPECT_EQ(FennicUrl::GAME_RESULT_URL(), "https://prod.example.test/skillbases/solitaire/pkresult");
  EXPECT_EQ(FennicUrl::GAME_RECORDS_URL(), "https://prod.example.test/skillbases/solitaire/pklist");

  Use(EUrlMode::Product, "");
  // The base ends in a slash and the path begins with one, so an empty prefix leaves two in a row.
  EXPECT_EQ(FennicUrl::GAME_DATA_URL(), "https://prod.example.test/skillbases//pkdata");
  EXPECT_EQ(FennicUrl::GetUrlWithPrefix("/x"), FennicUrl::GetUrl("/x"));
}

TEST_F(FennicUrlTest, EventUrlFollowsTheDomainInEveryMode) {
  for (EUrlMode mode : {EUrlMode::Local, EUrlMode::Test, EUrlMode::Product}) {
    Use(mode);
    // The event URL hangs directly on the domain, without the "skillbases/" that Product adds
    // elsewhere.
    EXPECT_EQ(FennicUrl::EVENT_URL(), "https://prod.example.test/event/event_report");
  }
}

TEST_F(FennicUrlTest, TopThreeLeaderboardKeepsItsDoubleSlash) {
  Use(EUrlMode::Test);
  // The double slash comes from a path with its own leading slash behind a base that ends in one.
  // Trimming either would change the address that is requested.
  EXPECT_EQ(FennicUrl::ACTIVITY_LEADERBOARD_TOP_THREE(), "https://test.example.test/skillbase//rank/userRankTopThree");
  EXPECT_EQ(FennicUrl::ACTIVITY_LEADERBOARD_DETAIL(), "https://test.example.test/skillbase/rank/userRankDetail");
}

TEST_F(FennicUrlTest, FieldsFollowANewConfiguration) {
  Use(EUrlMode::Local);
  // Held by reference on purpose: callers may keep one across a change of settings, so the string
  // has to be updated in place.
  const std::string& balance = FennicUrl::ACCOUNT_BALANCE_GET_POST_URL();
  EXPECT_EQ(balance, "http://127.0.0.1:8081/account/balance");
  Use(EUrlMode::Test);
  EXPECT_EQ(balance, "https://test.example.test/skillbase/account/balance")
      << "a reference taken earlier reads the table in force";
  EXPECT_EQ(FennicUrl::LOGIN_POST_URL(), "https://test.example.test/skillbase/account/login");
  EXPECT_EQ(FennicUrl::DELETE_ACCOUNT(), "https://test.example.test/skillbase/account/deleteAcount");
}

// Every field against the path table; a few paths are spelled out by hand so
// the table itself is checked too.
TEST_F(FennicUrlTest, EveryEndpointIsTheBaseOrPrefixedPath) {
  Use(EUrlMode::Local, "sol");
  // The macro turns each listed endpoint into its field name and current URL. The three match
  // endpoints are added by hand because their functions are named differently from their fields in
  // the table.
  std::vector<std::pair<std::string_view, std::string>> urls = {
#define FENNIC_URL_CASE_(field, builder, path) {#field, FennicUrl::field()},
      FENNIC_ENDPOINTS(FENNIC_URL_CASE_) FENNIC_LIVE_ENDPOINTS(FENNIC_URL_CASE_)
#undef FENNIC_URL_CASE_
          {"GAME_DATA_POST_URL", FennicUrl::GAME_DATA_URL()},
      {"GAME_RESULT_POST_URL", FennicUrl::GAME_RESULT_URL()},
      {"GAME_RECORDS_POST_URL", FennicUrl::GAME_RECORDS_URL()},
  };
  // Equal counts, no field twice in the table and a match for each entry together mean that
  // neither list has an endpoint the other lacks.
  ASSERT_EQ(urls.size(), kEndpointPaths.size());
  std::set<std::string_view> fields;
  for (const EndpointPath& endpoint : kEndpointPaths) {
    EXPECT_TRUE(fields.insert(endpoint.field).second) << endpoint.field;
    const std::string expected = std::string("http://127.0.0.1:8081/") +
                                 (endpoint.builder == EndpointBuilder::Prefixed ? "sol" : "") +
                                 std::string(endpoint.path);
    bool found = false;
    for (const auto& [field, url] : urls) {
      if (field != endpoint.field) continue;
      EXPECT_EQ(url, expected) << field;
      found = true;
    }
    EXPECT_TRUE(found) << endpoint.field;
    if (endpoint.builder == EndpointBuilder::Prefixed) {
      // The prefix carries no slash of its own, so without this one it would run into the path, as
      // in "solclub".
      EXPECT_EQ(endpoint.path.front(), '/') << endpoint.field;
    }
  }
  EXPECT_EQ(FennicUrl::REWARD_REPORT_POST_URL(), "http://127.0.0.1:8081/balance/report");
  EXPECT_EQ(FennicUrl::ACTIVITY_COMFORT_REWARDS_CLAIM(), "http://127.0.0.1:8081/activity/loginComfort/claimReward");
  EXPECT_EQ(FennicUrl::CLUB_QUIT_CLUB(), "http://127.0.0.1:8081/sol/club/quitsclub");
  EXPECT_EQ(FennicUrl::BOUNCING_BALL_GAME_REELS_RESULT_POST_URL(), "http://127.0.0.1:8081/sol/playBallReels");
  // A fixed number, so adding or dropping an endpoint needs a deliberate change here too.
  EXPECT_EQ(kEndpointPaths.size(), 64u);
}

}  // namespace
}  // namespace Protocol
