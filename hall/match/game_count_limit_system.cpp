/*
 * Keeps the times at which advert entries open again, in seconds of server time. Init loads the
 * list, GameCountAdd writes a new time and tells the hall to redraw, and CanGameSeconds reads it
 * back. GameSharedAdInterval decides in both of the latter whether one shared time or the list is
 * used.
 */
#include "hall/match/game_count_limit_system.h"

#include <algorithm>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/match/game_request_note_system.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/server_time_system.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {

namespace {
constexpr const char* kTag = "GameCountLimitSystem";
}

GameCountLimitSystem& GameCountLimitSystem::Instance() {
  static GameCountLimitSystem system;
  return system;
}

void GameCountLimitSystem::Init() {
  // Emptied first, so the early returns below leave an empty list and not the previous one.
  gameCountInfo.clear();
  const std::string text = DataManager::Instance().GamesCountInfos();
  if (text.empty()) return;
  auto read = Platform::Json::Read<std::vector<MSGClientGameCountInfo>>(text);
  if (!read) {
    Platform::Log::Warning(kTag, "the stored advert intervals do not read (", read.error(), "); starting afresh");
    return;
  }
  gameCountInfo = std::move(*read);
}

void GameCountLimitSystem::GameCountAdd(std::int32_t gameId) {
  const GameMessage::MSGGameData* entry = GameDataListSystem::Instance().GetData(gameId);
  // Entries that are unknown, not paid by advert or without an interval of at least one second
  // start no wait.
  if (entry == nullptr || !GameRequestNoteSystem::ReadFee(entry->entryFee).ads || entry->advIntervalTime < 1) return;
  // The server stamp is in milliseconds and the interval in seconds: a stamp of 1,000,000 and an
  // interval of 30 give 1030.
  const double until = ServerTimeSystem::GetInstance().TimeStamp() / 1000.0 + entry->advIntervalTime;
  using ClientFramework::GameEventType;
  using ClientFramework::UniEvent;
  if (GameZone::GameSharedAdInterval()) {
    DataManager::Instance().SetGameSharedAdIntervalTime(until);
    UniEvent::Run<>(GameEventType::HallRedrawGameItemIntervalTimeAll);
    return;
  }
  auto found = std::find_if(gameCountInfo.begin(), gameCountInfo.end(),
                            [gameId](const MSGClientGameCountInfo& info) { return info.gameId == gameId; });
  // insert returns the new element's position, which the assignment below needs because end()
  // cannot be written through.
  if (found == gameCountInfo.end()) found = gameCountInfo.insert(gameCountInfo.end(), {gameId, 0});
  found->canGameSeconds = until;
  DataManager::Instance().SetGamesCountInfos(Platform::Json::Write(gameCountInfo));
  UniEvent::Run<int>(GameEventType::HallRedrawGameItemIntervalTime, gameId);
}

// A time that has already passed is still returned, so compare it with the server time; 0 from the
// list means no interval is recorded.
double GameCountLimitSystem::CanGameSeconds(std::int32_t gameId) const {
  if (GameZone::GameSharedAdInterval()) return DataManager::Instance().GameSharedAdIntervalTime();
  for (const MSGClientGameCountInfo& info : gameCountInfo)
    if (info.gameId == gameId) return info.canGameSeconds;
  return 0;
}

}  // namespace Hall
