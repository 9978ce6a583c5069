#pragma once
// Whether the table's bot wins a seed's deal, played in this process on the
// variants library's own table, as fennic-table --bot --instant plays it.
// One table is kept open and dealt again while seeds of the same table
// follow each other; Close gives it up. A process holds one table engine at
// a time, so only one checker may have a table open, on one thread.

#include <cstdint>
#include <memory>
#include <optional>

#include "server/matches/deal_table.h"

namespace Tessary::Runner {
class TableSession;
}

namespace Server {

// What a pooled deal is checked at: each bot step takes one frame (a second
// of match time), so a deal counts as winnable when the bot's moves win it
// within the match's time, however long a seat's bot then thinks.
inline constexpr double kWinnableThinkSeconds = 0.0;

class TableBotCheck final : public SeedCheck {
 public:
  TableBotCheck(std::int32_t scorePerSecond, double thinkSeconds);
  ~TableBotCheck() override;
  TableBotCheck(const TableBotCheck&) = delete;
  TableBotCheck& operator=(const TableBotCheck&) = delete;

  // False as well when the table does not open or refuses the deal (logged).
  bool BotWins(DealTable table, std::int32_t seed) override;
  void Close() override;

 private:
  std::int32_t _scorePerSecond;
  double _thinkSeconds;
  std::optional<DealTable> _open;
  std::unique_ptr<Tessary::Runner::TableSession> _session;
};

}  // namespace Server
