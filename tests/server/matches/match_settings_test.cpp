// The match, round-reward, bot, deal and app-resume settings: the shipped file's values, and
// a field out of range stops the start with its name.

#include <gtest/gtest.h>

#include "server/settings/game_settings.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

// Checks the game settings from two sides: the shipped JSON file is loaded and compared with fixed
// numbers and with a default-built GameSettings, then small JSON texts with one bad field are
// parsed and must fail. Both routes return a result holding either settings or an error text, so
// the tests assert which one they have before reading it.
TEST(MatchSettingsTest, TheShippedFileCarriesTheDefaults) {
  auto settings = LoadGameSettings(SourceFile("content/server/settings.json"));
  ASSERT_TRUE(settings) << settings.error();
  const GameSettings defaults;
  EXPECT_EQ(settings->match.seatWaitSeconds, 20);
  EXPECT_EQ(settings->match.rejoinWindowSeconds, 120);
  EXPECT_EQ(settings->match.resultDeadlineSeconds, 900);
  EXPECT_EQ(settings->rewards.roundExperience, 20);
  EXPECT_EQ(settings->bots.thinkSeconds, (std::vector<double>{2, 6}));
  EXPECT_EQ(settings->bots.workers, 2);
  EXPECT_EQ(settings->bots.timeoutSeconds, 10);
  EXPECT_EQ(settings->bots.tablePath, "");
  EXPECT_FALSE(settings->deals.winnableOnly);
  EXPECT_FALSE(defaults.deals.winnableOnly);
  EXPECT_EQ(settings->events.appResumeKept, defaults.events.appResumeKept);
  EXPECT_EQ(settings->rateLimits.appResume.count, defaults.rateLimits.appResume.count);
  // Ties the struct's defaults to the file too, so changing this wait or the worker count in only
  // one of the two places fails here.
  EXPECT_EQ(defaults.match.seatWaitSeconds, settings->match.seatWaitSeconds);
  EXPECT_EQ(defaults.bots.workers, settings->bots.workers);
}

TEST(MatchSettingsTest, AFieldOutOfRangeIsNamed) {
  // Besides numbers out of range, the cases hold a pair in descending order ([6, 2]), a list one
  // value short ([2]) and a flag given as a number or a string. The second member need only occur
  // somewhere in the error text.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"match": {"seatWaitSeconds": 0}})", "match.seatWaitSeconds"},
      {R"({"match": {"rejoinWindowSeconds": -1}})", "match.rejoinWindowSeconds"},
      {R"({"match": {"resultDeadlineSeconds": 99999999}})", "match.resultDeadlineSeconds"},
      {R"({"rewards": {"roundExperience": -20}})", "rewards.roundExperience"},
      {R"({"bots": {"thinkSeconds": [6, 2]}})", "bots.thinkSeconds"},
      {R"({"bots": {"thinkSeconds": [2]}})", "bots.thinkSeconds"},
      {R"({"bots": {"workers": 0}})", "bots.workers"},
      {R"({"bots": {"timeoutSeconds": 0}})", "bots.timeoutSeconds"},
      {R"({"deals": {"winnableOnly": 1}})", "winnableOnly"},
      {R"({"deals": {"winnableOnly": "yes"}})", "winnableOnly"},
      {R"({"events": {"appResumeKept": 0}})", "events.appResumeKept"},
      {R"({"rateLimits": {"appResume": {"count": 0, "seconds": 60}}})", "rateLimits.appResume"},
  };
  for (const auto& [text, field] : cases) {
    auto settings = ParseGameSettings(text, "settings.json", "/");
    ASSERT_FALSE(settings) << text;
    EXPECT_NE(settings.error().find(field), std::string::npos) << settings.error();
  }
}

}  // namespace
}  // namespace Server::Testing
