/*
 * Reads the hall's seed JSON into a GameCatalog and refuses it unless its game list passes the
 * checks. LoadGameCatalog only fetches the text and passes the file's path along as the name;
 * reading and checking sit in ParseGameCatalog, so text that does not come from a file meets the
 * same rules. Each failure message starts with that name.
 */
#include "server/game/game_catalog.h"

#include <set>

#include "platform/core/atomic_file.h"

namespace Server {

namespace {

Platform::Status Check(const GameCatalog& catalog, const std::string& name) {
  std::set<std::int32_t> ids;
  for (const auto& game : catalog.games) {
    const std::string entry = name + ": game " + std::to_string(game.id);
    // The insert doubles as the duplicate test: ids 3, 7, 3 fail at the third game, since insert
    // reports false for a value already held.
    if (game.id <= 0 || !ids.insert(game.id).second)
      return Platform::Status::Fail(entry + ": ids must be positive and unique");
    const auto kind = static_cast<std::int32_t>(game.playKind);
    if (kind < 1 || kind > 5) return Platform::Status::Fail(entry + ": playKind must be 1 to 5");
    if (game.playerCount < 1) return Platform::Status::Fail(entry + ": playerCount must be at least 1");
    for (const auto& fee : game.entryFee) {
      if (fee.number < 0) return Platform::Status::Fail(entry + ": an entry fee cannot be negative");
    }
  }
  return Platform::Status::Ok();
}

}  // namespace

Platform::Result<GameCatalog> ParseGameCatalog(std::string_view text, const std::string& name) {
  auto catalog = Platform::Json::Read<GameCatalog>(text);
  if (!catalog) return Platform::Status::Fail(name + ": " + catalog.error());
  if (auto checked = Check(*catalog, name); !checked) return checked;
  return catalog;
}

Platform::Result<GameCatalog> LoadGameCatalog(const std::filesystem::path& file) {
  auto text = Platform::ReadWholeFile(file);
  if (!text) return Platform::Status::Fail(file.string() + ": cannot read");
  return ParseGameCatalog(*text, file.string());
}

}  // namespace Server
