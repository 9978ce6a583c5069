#pragma once
// The lobby's game list: the entries of the last start-up payload or list
// refresh, in server order, and the ids the lobby shows now (unlocked
// first). It refreshes itself on RefreshGameListData and forgets the shown
// ids on LoginOff while it listens. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/messages/game_list_records.h"

namespace Hall {

class GameDataListSystem {
 public:
  using ListAnswer = std::function<void(bool success, const std::vector<GameMessage::MSGGameData>* list)>;
  // Asks the server for the current list (the request manager's
  // RequestRefreshGameList in the client, a script in tests).
  using ListRequest = std::function<void(ListAnswer)>;

  static GameDataListSystem& Instance();

  GameDataListSystem() = default;
  ~GameDataListSystem();
  GameDataListSystem(const GameDataListSystem&) = delete;
  GameDataListSystem& operator=(const GameDataListSystem&) = delete;

  void Init(std::vector<GameMessage::MSGGameData> list);
  void SetUsingGameData(const std::vector<std::int32_t>& unlocked, const std::vector<std::int32_t>& locked);
  const std::vector<std::int32_t>& GetUsingData() const { return _usingGameData; }
  const std::vector<GameMessage::MSGGameData>& GetData() const { return _gameData; }
  // Null when the list has no entry with that id.
  const GameMessage::MSGGameData* GetData(std::int32_t id) const;
  bool Contains(std::int32_t id) const { return GetData(id) != nullptr; }

  // Starts (or, with an empty request, stops) listening to the list events.
  void Listen(ListRequest request);

 private:
  void HandleRefreshGameListData();
  void HandleLoginOff();
  void StopListening();

  std::vector<GameMessage::MSGGameData> _gameData;
  std::vector<std::int32_t> _usingGameData;
  ListRequest _request;
};

}  // namespace Hall
