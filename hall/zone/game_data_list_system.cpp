/*
 * Stores the game list and the shown ids, and follows two events while a request function is set.
 * That function doubles as the listening flag: Listen stores it and registers the handlers,
 * StopListening clears it and removes them. A refresh event calls it, and a successful answer goes
 * through Init, which leaves the shown ids alone.
 */
#include "hall/zone/game_data_list_system.h"

#include <algorithm>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "GameDataListSystem";

}  // namespace

GameDataListSystem& GameDataListSystem::Instance() {
  static GameDataListSystem system;
  return system;
}

// The listeners are bound to this object and must not outlive it.
GameDataListSystem::~GameDataListSystem() { StopListening(); }

void GameDataListSystem::Init(std::vector<GameMessage::MSGGameData> list) { _gameData = std::move(list); }

void GameDataListSystem::SetUsingGameData(const std::vector<std::int32_t>& unlocked,
                                          const std::vector<std::int32_t>& locked) {
  // Unlocked {3, 1} and locked {7} give {3, 1, 7}; the previous ids are replaced.
  _usingGameData = unlocked;
  _usingGameData.insert(_usingGameData.end(), locked.begin(), locked.end());
}

const GameMessage::MSGGameData* GameDataListSystem::GetData(std::int32_t id) const {
  auto found = std::find_if(_gameData.begin(), _gameData.end(),
                            [id](const GameMessage::MSGGameData& entry) { return entry.id == id; });
  // Points into _gameData, so the next Init invalidates it. With duplicate ids the first entry
  // wins.
  return found == _gameData.end() ? nullptr : &*found;
}

void GameDataListSystem::Listen(ListRequest request) {
  // Removes earlier listeners first, so a second Listen does not register the handlers twice.
  StopListening();
  _request = std::move(request);
  if (!_request) return;
  (void)UniEvent::AddListener<>(GameEventType::RefreshGameListData,
                                Callback<>::Bind<&GameDataListSystem::HandleRefreshGameListData>(this));
  (void)UniEvent::AddListener<>(GameEventType::LoginOff, Callback<>::Bind<&GameDataListSystem::HandleLoginOff>(this));
}

void GameDataListSystem::StopListening() {
  // No request means nothing is registered, which makes repeated calls harmless.
  if (!_request) return;
  _request = {};
  (void)UniEvent::RemoveListener<>(GameEventType::RefreshGameListData,
                                   Callback<>::Bind<&GameDataListSystem::HandleRefreshGameListData>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::LoginOff,
                                   Callback<>::Bind<&GameDataListSystem::HandleLoginOff>(this));
}

void GameDataListSystem::HandleRefreshGameListData() {
  _request([this](bool success, const std::vector<GameMessage::MSGGameData>* list) {
    // A failed refresh keeps the list the lobby is showing.
    if (!success || list == nullptr) {
      Platform::Log::Warning(kTag, "game list refresh failed; the last list stays");
      return;
    }
    Init(*list);
  });
}

// The list entries themselves stay.
void GameDataListSystem::HandleLoginOff() { _usingGameData.clear(); }

}  // namespace Hall
