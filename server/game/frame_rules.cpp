/*
 * Gathers what frame tasks are measured by: the account's level, and its match seats counted per
 * entry and sorted into advert and credits games.
 */
#include "server/game/frame_rules.h"

#include "server/matches/entry_fee.h"
#include "server/balances/player_level.h"

namespace Server {

Platform::Result<GameMessage::FrameProgress> FrameProgressOf(Connection& connection, const GameCatalog& catalog,
                                                              std::int64_t uid) {
  GameMessage::FrameProgress progress;
  auto level = LevelOf(connection, uid, catalog.conf.level2Exp);
  if (!level) return level.status();
  progress.level = *level;
  auto seats = connection.Prepare(
      "SELECT m.entry_id, COUNT(*) FROM match_seats s JOIN matches m ON m.seq_id = s.seq_id "
      "WHERE s.uid = ? GROUP BY m.entry_id");
  seats.Bind(uid);
  // Next() has three outcomes: a failure, the end of the rows, or a row to read.
  while (true) {
    auto row = seats.Next();
    if (!row) return row.status();
    if (!*row) break;
    const std::int64_t entryId = seats.Int(0);
    const auto count = static_cast<std::int32_t>(seats.Int(1));
    // Three seats in an advert entry add 3 to adGames. Seats whose entry is not in the catalog
    // count towards neither total.
    for (const GameMessage::MSGGameData& entry : catalog.games) {
      if (entry.id != entryId) continue;
      (IsAdvertEntry(entry) ? progress.adGames : progress.creditsGames) += count;
    }
  }
  return progress;
}

}  // namespace Server
