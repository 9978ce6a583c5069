#pragma once
// The player's match records: current (open, or complete with rewards not
// collected, and races waiting for their claim) and collected. Fetched after
// login, extended as soon as a result is accepted, polled while an open
// record exists (every 60 s, every 10 s while the results view shows, and
// 3 s after an accepted result), collected one at a time (3085) or all at
// once (3084). Main thread only.
//
// The first fetch completes the login either way: a refused one runs the
// login's call once with empty lists and keeps asking on the shared
// back-off; its success fills the lists. A collect-all report that fails is
// resent on the same back-off, with the same order id.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hall/login/game_record_list.h"
#include "hall/records/game_record_detail_system.h"
#include "hall/records/record_requests.h"
#include "platform/core/backoff.h"
#include "protocol/messages/game_record_records.h"
#include "protocol/messages/match_result_records.h"

namespace Hall {

class GameRecordDataListSystem {
 public:
  static constexpr int UpdateTime = 60;
  static constexpr int UpdateTime_InRecordPage = 10;
  // After an accepted result the next poll comes this many seconds later.
  static constexpr int PollAfterResult = 3;

  static GameRecordDataListSystem& Instance();

  GameRecordDataListSystem();
  ~GameRecordDataListSystem();
  GameRecordDataListSystem(const GameRecordDataListSystem&) = delete;
  GameRecordDataListSystem& operator=(const GameRecordDataListSystem&) = delete;

  // The server and hall sides (not owned; null requests stop the system).
  // Stops listening and forgets the lists.
  void Use(IRecordRequests* requests, RecordHallHooks hooks = {});

  void Init(std::function<void()> call);
  void ReGetData(bool isInit, std::function<void()> serverDataCall = {});

  const std::vector<GameMessage::MSGGameRecordData>& GetCurData() const { return _curList; }
  const std::vector<GameMessage::MSGGameRecordData>& GetComData() const { return _comList; }
  bool HasSeeDetail(const std::string& seqId) const;

  // An accepted result of the player's match.
  void AddRecordByGameEnd(const GameMessage::MSGGameResultData& result);

  // The results view says whether it is showing (faster polls).
  void SetInRecordPage(bool shown) { _isInRecordPage = shown; }
  int TargetUpdateTime() const { return _isInRecordPage ? UpdateTime_InRecordPage : UpdateTime; }
  int nowTime() const { return _nowTime; }

  // The one-second tick (subscribed once the first fetch is in).
  void SecondUpdate();
  // Polled every frame while a retry waits.
  void RetryUpdate();

  // Event handlers, public for the results view's tests.
  void HandleUserClickRecordItem(std::string seqId, bool isInCur);
  void HandleCollectAll();

  // The installed requests (null before Use), for the panels that send their
  // own record requests.
  IRecordRequests* requests() const { return _requests; }
  // The hall's panels add theirs as they come up.
  RecordHallHooks& hooks() { return _hooks; }
  GameRecordDetailSystem* recordDetailSystem() { return _recordDetailSystem.get(); }
  Platform::Backoff& backoff() { return _backoff; }
  Platform::Backoff& collectBackoff() { return _collectBackoff; }
  bool collectAllRunning() const { return _collectAllRunning; }

 private:
  struct QueuedCollect {
    GameMessage::MSGGameRecordData record;
    std::string orderId;
    int creditsT = 0;
    int creditsF = 0;
    int diamond = 0;
  };

  void Fetch(bool isInit, std::function<void()> serverDataCall);
  void TakeLists(const GameMessage::MSGGameRecordsDataList& lists);
  void FirstListsIn(bool fromServer);
  void Listen();
  void StopListening();
  void SeeDetailSeqIdsAdd(const std::string& seqId, bool save);
  void MoveToCollected(const std::string& seqId);
  void SendNextCollect();
  void SendQueuedCollect();
  void WaitToRetry();
  std::int64_t SelfUid() const;

  IRecordRequests* _requests = nullptr;
  RecordHallHooks _hooks;
  std::unique_ptr<GameRecordDetailSystem> _recordDetailSystem;
  std::vector<GameMessage::MSGGameRecordData> _curList;
  std::vector<GameMessage::MSGGameRecordData> _comList;
  std::vector<std::string> _hasSeeDetailedSeqIds;
  std::vector<std::string> _usedChallenge1stSeqIds;
  std::vector<QueuedCollect> _canCurToComList;
  int _allCurToComCount = 0;
  int _allCurToCom_CreditsT = 0;
  int _allCurToCom_CreditsF = 0;
  int _allCurToCom_Diamond = 0;
  bool _collectAllRunning = false;
  int _nowTime = 0;
  bool _isInRecordPage = false;
  bool _listening = false;
  // The first fetch was refused: the login went on, the fetch repeats.
  bool _firstFetchPending = false;
  bool _fetchInFlight = false;
  bool _collectResendWaiting = false;
  bool _retrying = false;  // the retry poll is subscribed
  std::uint64_t _generation = 0;
  Platform::Backoff _backoff;         // the first fetch's repeats
  Platform::Backoff _collectBackoff;  // collect-all resends
};

// The login's record step, filled by this system.
class GameRecordListLoader final : public IGameRecordList {
 public:
  void Load(std::function<void()> done) override { GameRecordDataListSystem::Instance().Init(std::move(done)); }
};

}  // namespace Hall
