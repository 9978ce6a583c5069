/*
 * Plays a seed's deal with the bot on a real table session and tells whether the bot won. BotWins
 * keeps its session open between calls and deals the next seed into it while the table stays the
 * same; another table, or a deal that fails, closes it. The session and the table it was opened
 * for are therefore set and cleared together.
 */
#include "server/matches/table_bot_check.h"

#include <mutex>
#include <string>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/runner/table_session.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Server {

namespace {

constexpr const char* kTag = "[WinnableSeeds]";

// Registering replaces a variant, so it happens once, before any table.
void RegisterMatchVariants() {
  // The flag is shared by the whole process, so several checkers, even on different threads,
  // register the variants one time.
  static std::once_flag once;
  std::call_once(once, [] {
    Tessary::Runner::RegisterKlondikeRunnerVariant();
    Tessary::Runner::RegisterTripeaksRunnerVariant();
  });
}

}  // namespace

TableBotCheck::TableBotCheck(std::int32_t scorePerSecond, double thinkSeconds)
    : _scorePerSecond(scorePerSecond), _thinkSeconds(thinkSeconds) {
  RegisterMatchVariants();
}

TableBotCheck::~TableBotCheck() = default;

void TableBotCheck::Close() {
  _session.reset();
  _open.reset();
}

// False also stands for an unknown variant or a seed that did not deal; those cases differ from a
// lost game only in the log.
bool TableBotCheck::BotWins(DealTable table, std::int32_t seed) {
  using Tessary::Runner::TableVariants;
  const auto* variant = TableVariants::Find(table.variant);
  if (variant == nullptr) {
    Platform::Log::Error(kTag, "no table variant \"", std::string(table.variant), "\" in this server");
    return false;
  }
  std::vector<int> deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), variant->CardNums());
  // Just one of the two branches runs, so the deal is moved from once.
  if (_open != table || _session == nullptr) {
    Close();
    Tessary::Runner::SessionOptions options;
    options.variant = std::string(table.variant);
    options.rule = std::string(table.rule);
    options.deal = std::move(deal);
    options.gameId = seed;
    options.instant = true;
    options.scorePerSecond = _scorePerSecond;
    _session = std::make_unique<Tessary::Runner::TableSession>(std::move(options));
    if (auto opened = _session->Open(); !opened) {
      Platform::Log::Warning(kTag, std::string(table.variant), " seed ", seed, " did not deal: ", opened.message());
      Close();
      return false;
    }
    // Set only after Open succeeded, so a failed opening is not taken for a reusable session by
    // the next call.
    _open = table;
  } else if (auto dealt = _session->NewMatch(std::move(deal), seed); !dealt) {
    Platform::Log::Warning(kTag, std::string(table.variant), " seed ", seed, " did not deal: ", dealt.message());
    // Dropping the session makes the next seed start from a newly opened table.
    Close();
    return false;
  }
  _session->RunBot(_thinkSeconds);
  return _session->variant().IsWon(_session->table());
}

}  // namespace Server
