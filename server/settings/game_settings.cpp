/*
 * Turns the text of the game settings into a checked GameSettings. Loading reads the file and
 * hands its text to the parser, which converts the JSON, runs the checks and only then resolves
 * the path of the games file. The checks stop at the first value that breaks a rule. Nothing is
 * clamped or repaired: a bad value yields an error and no settings.
 */
#include "server/settings/game_settings.h"

#include "platform/core/atomic_file.h"
#include "server/http/client_address.h"
#include "server/rewards/reward_rules.h"

namespace Server {

namespace {

Platform::Status Check(const GameSettings& settings, const std::string& name) {
  auto fail = [&](const std::string& field, const std::string& why) {
    return Platform::Status::Fail(name + ": field \"" + field + "\": " + why);
  };
  // Key and vector stand or fall together: both empty passes, but setting either one makes both
  // required. A 16-character key with an empty vector therefore fails on Iv. The size counts
  // bytes, so a non-ASCII character uses up more than one of the 16.
  if (!settings.PublicKey.empty() || !settings.Iv.empty()) {
    if (settings.PublicKey.size() != 16) return fail("PublicKey", "must be 16 characters");
    if (settings.Iv.size() != 16) return fail("Iv", "must be 16 characters");
  }
  if (settings.TokenLifetimeSeconds < 1) return fail("TokenLifetimeSeconds", "must be at least 1");
  if (settings.PasswordHashIterations < 1 || settings.PasswordHashIterations > 10'000'000)
    return fail("PasswordHashIterations", "must be between 1 and 10000000");
  if (settings.DayOffsetMinutes < -24 * 60 || settings.DayOffsetMinutes > 24 * 60)
    return fail("DayOffsetMinutes", "must be within a day either way");
  for (const UnitAmount& amount : settings.StartingBalances) {
    // The field is 64 bits wide, so 2147483648 is held exactly and refused here, while 0 passes.
    if (amount.unit.empty() || amount.number < 0 || amount.number > INT32_MAX)
      return fail("StartingBalances", "each needs a unit and a number from 0 to 2147483647");
  }
  for (const auto& [type, rule] : settings.RewardRules) {
    // A type without a rule in the code stops the load, so a misspelt name is reported at once. An
    // empty map passes.
    if (!RewardRules::Known(type)) return fail("RewardRules", "no rule is known for type \"" + type + "\"");
    if (rule.perDay < 1) return fail("RewardRules", "\"" + type + "\": perDay must be at least 1");
    for (const UnitAmount& amount : rule.rewards) {
      if (amount.unit.empty() || amount.number < 0 || amount.number > INT32_MAX)
        return fail("RewardRules", "\"" + type + "\": each reward needs a unit and a number from 0 to 2147483647");
    }
  }
  // Pairs each limit with the name its message shows. A limit added to RateLimitSettings needs a
  // row here too, or its values go unchecked.
  const std::pair<const char*, const RateRule*> rules[] = {{"rateLimits.guestCreation", &settings.rateLimits.guestCreation},
                                                          {"rateLimits.findPassword", &settings.rateLimits.findPassword},
                                                          {"rateLimits.events", &settings.rateLimits.events},
                                                          {"rateLimits.appResume", &settings.rateLimits.appResume}};
  for (const auto& [field, rule] : rules) {
    if (rule->count < 1 || rule->seconds < 1) return fail(field, "count and seconds must be at least 1");
  }
  if (settings.events.retentionDays < 1) return fail("events.retentionDays", "must be at least 1");
  if (settings.events.appResumeKept < 1 || settings.events.appResumeKept > 10000)
    return fail("events.appResumeKept", "must be from 1 to 10000");
  const std::pair<const char*, std::int64_t> matchTimes[] = {
      {"match.seatWaitSeconds", settings.match.seatWaitSeconds},
      {"match.rejoinWindowSeconds", settings.match.rejoinWindowSeconds},
      {"match.resultDeadlineSeconds", settings.match.resultDeadlineSeconds},
      {"bots.timeoutSeconds", settings.bots.timeoutSeconds}};
  for (const auto& [field, seconds] : matchTimes) {
    if (seconds < 1 || seconds > 7LL * 24 * 60 * 60) return fail(field, "must be from 1 second to a week");
  }
  if (settings.rewards.roundExperience < 0 || settings.rewards.roundExperience > INT32_MAX)
    return fail("rewards.roundExperience", "must be from 0 to 2147483647");
  if (settings.rewards.levelUpDiamonds < 0 || settings.rewards.levelUpDiamonds > 1000000)
    return fail("rewards.levelUpDiamonds", "must be from 0 to 1000000");
  const auto& think = settings.bots.thinkSeconds;
  // The size test comes first because the later ones index both elements. [2, 6] and [3, 3] pass,
  // [6, 2] fails.
  if (think.size() != 2 || think[0] < 0 || think[1] < think[0] || think[1] > 60)
    return fail("bots.thinkSeconds", "must be [low, high] with 0 <= low <= high <= 60");
  if (settings.bots.workers < 1 || settings.bots.workers > 64) return fail("bots.workers", "must be from 1 to 64");
  // Database::Open casts this to an unsigned size, where a negative value would become a huge
  // limit. With 0 the pool could never open a connection, and every Acquire would time out.
  if (settings.database.poolSize < 1 || settings.database.poolSize > 1024)
    return fail("database.poolSize", "must be from 1 to 1024");
  if (settings.records.awardedLimit < 1 || settings.records.awardedLimit > 1000)
    return fail("records.awardedLimit", "must be from 1 to 1000");
  if (settings.rank.periodSeconds < 1 || settings.rank.periodSeconds > 366LL * 24 * 60 * 60)
    return fail("rank.periodSeconds", "must be from 1 second to a year");
  if (settings.rank.billingSeconds < 0 || settings.rank.billingSeconds > 7LL * 24 * 60 * 60)
    return fail("rank.billingSeconds", "must be from 0 to a week");
  for (const RankReward& reward : settings.rank.rewardDatas) {
    if (reward.rank < 1) return fail("rank.rewardDatas", "every rank must be at least 1");
    for (const UnitAmount& unit : reward.rewards) {
      if (unit.number < 0 || unit.number > INT32_MAX) return fail("rank.rewardDatas", "amounts must be from 0 to 2147483647");
    }
  }
  const std::string& base = settings.publicBase;
  if (!base.empty() && ((base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0) || base.back() != '/'))
    return fail("publicBase", "must be an http:// or https:// address ending in \"/\"");
  for (const std::string& proxy : settings.trustedProxies) {
    if (!IsIpAddress(proxy)) return fail("trustedProxies", "\"" + proxy + "\" is not an IP address");
  }
  return CheckUploadSettings(settings.Uploads, name);
}

}  // namespace

Platform::Result<GameSettings> ParseGameSettings(std::string_view text, const std::string& name,
                                                 const std::filesystem::path& folder) {
  auto read = Platform::Json::Read<GameSettings>(text);
  if (!read) return Platform::Status::Fail(name + ": " + read.error());
  GameSettings settings = std::move(read).value();
  if (auto checked = Check(settings, name); !checked) return checked;
  // An empty name stays empty, because joining it would yield the folder itself. "games.json" in
  // "content/server" becomes "content/server/games.json"; an absolute path replaces the folder.
  if (!settings.GamesFile.empty()) settings.GamesFile = (folder / settings.GamesFile).string();
  return settings;
}

// The path serves twice: whole as the name in error messages, and its parent as the base for
// relative paths.
Platform::Result<GameSettings> LoadGameSettings(const std::filesystem::path& file) {
  auto text = Platform::ReadWholeFile(file);
  if (!text) return Platform::Status::Fail(file.string() + ": cannot read");
  return ParseGameSettings(*text, file.string(), file.parent_path());
}

}  // namespace Server
