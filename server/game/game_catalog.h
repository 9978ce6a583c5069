#pragma once
// The hall's seed data from content/server/games.json: the game list (in
// lobby order), the hall switches (`conf`), the between-rounds video offer,
// the ball-game tiles, the check-in rules and the analytics event object.
// Read once at start; a file that does not read stops the start.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/json/json_record.h"
#include "platform/core/result.h"
#include "protocol/messages/game_base_records.h"

namespace Server {

struct GameCatalog {
  GameMessage::MSGConfigData conf;
  std::vector<GameMessage::MSGGameData> games;
  std::optional<GameMessage::MSGAdInterstitial2VideoData> roundInterstitial2Video;
  std::vector<GameMessage::MSGSmallGameHall> gameBallConfig;
  Platform::Json::Raw checkInData;
  std::optional<std::vector<GameMessage::Text>> triggeredMiniGameActivityKind;
  Platform::Json::Raw eventObject;
  FENNIC_JSON_FIELDS(conf, games, roundInterstitial2Video, gameBallConfig, checkInData, triggeredMiniGameActivityKind,
                     eventObject)
};

Platform::Result<GameCatalog> ParseGameCatalog(std::string_view text, const std::string& name);
Platform::Result<GameCatalog> LoadGameCatalog(const std::filesystem::path& file);

}  // namespace Server
