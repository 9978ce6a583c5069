/*
 * Holds the boards by kind and links them to the server, the hall and the event system. Use sets
 * the requests and hooks, then Init starts listening; entrance records create or refresh boards,
 * and data events become requests whose answers are stored in the board. Work that finishes later
 * carries the generation it began in and is dropped if Use has been called since. Boards absent
 * from a new entrance list are shut down but stay in the map.
 */
#include "hall/leaderboard/leaderboard_system.h"

#include <algorithm>
#include <set>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/leaderboard/activity_entrance_list.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::RoutineUtils;
using ClientFramework::UniEvent;
using GameMessage::ELeaderboardDataType;
using GameMessage::TextOf;

constexpr std::string_view kTag = "[LeaderboardSystem]";
// Entrances are taken up one every this many frames.
constexpr int kFramesPerEntrance = 2;

}  // namespace

LeaderboardSystem& LeaderboardSystem::Instance() {
  static LeaderboardSystem system;
  return system;
}

// The listeners are bound to this object and must go before it does.
LeaderboardSystem::~LeaderboardSystem() { StopListening(); }

bool LeaderboardSystem::ClientSupport(const std::string& kind) { return kind == kRank; }

// 0 stands for a kind without an unlock level, which IsUnlock treats as locked.
int LeaderboardSystem::LeaderboardUnlockLevel(const std::string& kind) { return kind == kRank ? 3 : 0; }

// Starts over with new requests and hooks. It also stops listening, so Init must be called again
// afterwards. The requests object is not owned and must outlive its use here.
void LeaderboardSystem::Use(ILeaderboardRequests* requests, LeaderboardHallHooks hooks) {
  StopListening();
  // From here on, answers and delayed steps begun earlier see a different number and stop.
  ++_generation;
  _requests = requests;
  _hooks = std::move(hooks);
  _leaderboards.clear();
  _entranceDataList.clear();
  _shownMgr.reset();
}

// Without a clock the time is 0, which is before any positive settlement time, so such a board
// does not leave PROCESSING by the clock.
std::int64_t LeaderboardSystem::ServerNowMs() const { return _hooks.serverNowMs ? _hooks.serverNowMs() : 0; }

void LeaderboardSystem::Init() {
  // Does nothing before Use has given requests, or when already listening; a second registration
  // would handle each event twice.
  if (_isInit || _requests == nullptr) return;
  _isInit = true;
  _shownMgr = std::make_unique<LeaderboardShownMgr>();
  // Reads the player's stored list now, so the user data has to be loaded before Init.
  _shownMgr->Load();
  (void)UniEvent::AddListener<>(GameEventType::GameActivityEntranceData,
                                Callback<>::Bind<&LeaderboardSystem::HandleGameActivityEntranceData>(this));
  (void)UniEvent::AddListener<std::string>(GameEventType::LeaderboardEntranceClick,
                                           Callback<std::string>::Bind<&LeaderboardSystem::HandleEntranceClick>(this));
  (void)UniEvent::AddListener<std::string>(
      GameEventType::LeaderboardSettlementTimeOver,
      Callback<std::string>::Bind<&LeaderboardSystem::HandleSettlementTimeOver>(this));
  (void)UniEvent::AddListener<std::string>(
      GameEventType::LeaderboardTopThreeRequest,
      Callback<std::string>::Bind<&LeaderboardSystem::HandleTopThreeRequest>(this));
  (void)UniEvent::AddListener<std::string>(GameEventType::LeaderboardDataRequest,
                                           Callback<std::string>::Bind<&LeaderboardSystem::HandleDataRequest>(this));
  RoutineUtils::SecondUpdate().Add(Callback<>::Bind<&LeaderboardSystem::OnSecondUpdate>(this));
}

// The mirror of Init: a listener added there needs its removal here, with the same event, types
// and method.
void LeaderboardSystem::StopListening() {
  if (!_isInit) return;
  _isInit = false;
  (void)UniEvent::RemoveListener<>(GameEventType::GameActivityEntranceData,
                                   Callback<>::Bind<&LeaderboardSystem::HandleGameActivityEntranceData>(this));
  (void)UniEvent::RemoveListener<std::string>(
      GameEventType::LeaderboardEntranceClick, Callback<std::string>::Bind<&LeaderboardSystem::HandleEntranceClick>(this));
  (void)UniEvent::RemoveListener<std::string>(
      GameEventType::LeaderboardSettlementTimeOver,
      Callback<std::string>::Bind<&LeaderboardSystem::HandleSettlementTimeOver>(this));
  (void)UniEvent::RemoveListener<std::string>(
      GameEventType::LeaderboardTopThreeRequest,
      Callback<std::string>::Bind<&LeaderboardSystem::HandleTopThreeRequest>(this));
  (void)UniEvent::RemoveListener<std::string>(
      GameEventType::LeaderboardDataRequest, Callback<std::string>::Bind<&LeaderboardSystem::HandleDataRequest>(this));
  (void)RoutineUtils::SecondUpdate().Remove(Callback<>::Bind<&LeaderboardSystem::OnSecondUpdate>(this));
}

// Null for a kind without a board. The pointer is owned by the map and ends when Use clears it.
BaseLeaderborad* LeaderboardSystem::Board(const std::string& kind) const {
  auto found = _leaderboards.find(kind);
  return found == _leaderboards.end() ? nullptr : found->second.get();
}

void LeaderboardSystem::HandleGameActivityEntranceData() {
  HandleEntranceData(ActivityEntranceList::Instance().GetAllEntranceData());
}

// Takes up a new entrance list. The list is kept as a member because the frame loop below reads it
// over later frames, after this call has returned.
void LeaderboardSystem::HandleEntranceData(std::vector<GameMessage::MSGEntranceData> entrances) {
  _entranceDataList = std::move(entrances);
  std::set<std::string> kinds;
  for (const auto& entrance : _entranceDataList) kinds.emplace(TextOf(entrance.entranceKind));
  for (auto& [kind, board] : _leaderboards) {
    // The board goes to OFF and loses its records, but keeps its place and is filled again if its
    // kind returns.
    if (!kinds.contains(kind)) board->ShutDown();
  }
  // With no entrance to take up, the tiles are told at once so that they can hide.
  if (_entranceDataList.empty()) {
    UniEvent::Run<>(GameEventType::LeaderboardUpdateEntranceVisibility);
    return;
  }
  const std::uint64_t generation = _generation;
  const int count = static_cast<int>(_entranceDataList.size());
  RoutineUtils::Instance()->DelayFrameLoop(
      count, kFramesPerEntrance,
      [this, generation](int index) {
        // A newer list may replace this one while the loop runs, without a new generation. If a
        // list of three shrinks to one, indexes 1 and 2 are skipped here.
        if (generation != _generation || index >= static_cast<int>(_entranceDataList.size())) return;
        const auto& entrance = _entranceDataList[static_cast<std::size_t>(index)];
        const std::string kind(TextOf(entrance.entranceKind));
        if (BaseLeaderborad* board = Board(kind)) {
          board->SetEntranceData(entrance, ServerNowMs());
        } else if (ClientSupport(kind)) {
          auto made = std::make_unique<BaseLeaderborad>(kind);
          made->SetEntranceData(entrance, ServerNowMs());
          // Added before the event, because the top three request looks the board up by kind and
          // gives up when there is none.
          _leaderboards.emplace(kind, std::move(made));
          UniEvent::Run<std::string>(GameEventType::LeaderboardTopThreeRequest, kind);
        }
      },
      [this, generation] {
        // Announced after the last entrance, so the tiles see every board of the list in place.
        if (generation == _generation) UniEvent::Run<>(GameEventType::LeaderboardUpdateEntranceVisibility);
      });
}

void LeaderboardSystem::OnSecondUpdate() {
  // Read once, so all boards are checked against the same time.
  const std::int64_t now = ServerNowMs();
  for (auto& [kind, board] : _leaderboards) board->OnSecondUpdate(now);
}

bool LeaderboardSystem::IsUnlock(const std::string& kind) const {
  const int level = LeaderboardUnlockLevel(kind);
  // "RANK" is locked at level 2 and open at level 3. A kind without an unlock level, or a missing
  // level hook, counts as locked.
  return level > 0 && _hooks.level && _hooks.level() >= level;
}

bool LeaderboardSystem::CanFirstShow(const std::string& kind) {
  // CanShow comes last because it records the kind; a missing or locked board stops before it and
  // keeps its first showing for later.
  return Board(kind) != nullptr && IsUnlock(kind) && _shownMgr && _shownMgr->CanShow(kind);
}

ELeaderboardState LeaderboardSystem::State(const std::string& kind) const {
  const BaseLeaderborad* board = Board(kind);
  return board == nullptr ? ELeaderboardState::OFF : board->State;
}

std::string LeaderboardSystem::GetSettlementTimeDisplay(const std::string& kind) const {
  const BaseLeaderborad* board = Board(kind);
  return board == nullptr ? "" : board->GetSettlementTimeDisplay(ServerNowMs());
}

// The pointer leads into the board's own record, so it must not be kept past a shutdown of the
// board or a call to Use.
const GameMessage::MSGLeaderboardData* LeaderboardSystem::DetailData(const std::string& kind) const {
  const BaseLeaderborad* board = Board(kind);
  return board == nullptr || !board->DataCache ? nullptr : &*board->DataCache;
}

const GameMessage::MSGLeaderboardData* LeaderboardSystem::TopThreeData(const std::string& kind) const {
  const BaseLeaderborad* board = Board(kind);
  return board == nullptr || !board->TopThreeData ? nullptr : &*board->TopThreeData;
}

// Opens the panel as well as answering. It goes by the status inside the stored ranking and not by
// the board's phase, which a newer entrance or top three may have set.
bool LeaderboardSystem::CanAutoShow(const std::string& kind) {
  const BaseLeaderborad* board = Board(kind);
  if (board == nullptr || !board->DataCache ||
      ParseLeaderboardState(TextOf(board->DataCache->rankStatus)) != ELeaderboardState::COMPLETED)
    return false;
  if (_hooks.showBoard) _hooks.showBoard(kind);
  return true;
}

// The common path for fetching either kind of ranking. Without a board, an entrance or requests it
// returns quietly: no loading sign, no callback. successCall runs after a good answer has been
// stored, so it can read the data from the board.
void LeaderboardSystem::RequestLeaderboardDetailData(const std::string& kind, ELeaderboardDataType type,
                                                     bool showLoading, bool fource,
                                                     std::function<void()> successCall) {
  const BaseLeaderborad* board = Board(kind);
  if (board == nullptr || !board->EntranceData || _requests == nullptr) return;
  if (showLoading && _hooks.showLoading) _hooks.showLoading();
  const std::uint64_t generation = _generation;
  // A copy, so the ids belong to this request whatever happens to the board's record meanwhile.
  const auto entrance = *board->EntranceData;
  _requests->RequestLeaderboardData(
      entrance.activityId, entrance.configId, type,
      [this, generation, kind, type, showLoading, fource, successCall = std::move(successCall)](
          bool success, const GameMessage::MSGLeaderboardData* data) mutable {
        if (generation != _generation) return;
        // Closed before the result is looked at, so a failed answer takes the loading sign away
        // too.
        if (showLoading && _hooks.closeLoading) _hooks.closeLoading();
        BaseLeaderborad* target = Board(kind);
        if (target == nullptr) return;
        if (!success || data == nullptr) {
          // Asks again with the same arguments until an answer succeeds, the board loses its
          // entrance or Use starts over. Moving successCall on is why the lambda is mutable.
          if (fource) RequestLeaderboardDetailData(kind, type, showLoading, fource, std::move(successCall));
          return;
        }
        if (type == ELeaderboardDataType::FullDetai) {
          // The setter raises LeaderboardUpdateState, so listeners to that event run before
          // successCall does.
          target->SetDetailData(*data);
        } else {
          target->SetTopThreeData(*data);
        }
        if (successCall) successCall();
      });
}

// Fetches the whole ranking under the loading sign and opens the panel once it is stored; a failed
// fetch opens nothing. The update event follows one frame after the panel is asked for, not in the
// same step.
void LeaderboardSystem::HandleEntranceClick(std::string kind) {
  RequestLeaderboardDetailData(kind, ELeaderboardDataType::FullDetai, true, false, [this, kind] {
    if (_hooks.showBoard) _hooks.showBoard(kind);
    const std::uint64_t generation = _generation;
    RoutineUtils::Instance()->DelayFrame(1, [this, generation, kind] {
      if (generation == _generation) UniEvent::Run<std::string>(GameEventType::LeaderboardDataUpdated, kind);
    });
  });
}

// A quiet refresh, raised by the boards at settlement, while billing and when a final top three
// has no ranking. Listeners learn of it through LeaderboardUpdateState.
void LeaderboardSystem::HandleDataRequest(std::string kind) {
  RequestLeaderboardDetailData(kind, ELeaderboardDataType::FullDetai, false, false, {});
}

// Storing the answer may itself raise a request for the whole ranking, when the phase is COMPLETED
// and none is held.
void LeaderboardSystem::HandleTopThreeRequest(std::string kind) {
  RequestLeaderboardDetailData(kind, ELeaderboardDataType::TopThree, false, false, [kind] {
    UniEvent::Run<std::string>(GameEventType::LeaderboardTopThreeUpdated, kind);
  });
}

void LeaderboardSystem::HandleSettlementTimeOver(std::string kind) {
  RequestLeaderboardDetailData(kind, ELeaderboardDataType::TopThree, false, false, {});
}

// Claims the reward and then brings the board up to date: the prize goes to settlementCall, one
// frame later the return to the hall is reported, the ranking is fetched again,
// LeaderboardDataUpdated is raised and nextCall runs. If the claim fails, neither callback is run.
void LeaderboardSystem::RequestSettlement(const std::string& kind,
                                          std::function<void(const GameMessage::MSGUnit&)> settlementCall,
                                          std::function<void()> nextCall) {
  const BaseLeaderborad* board = Board(kind);
  if (board == nullptr || !board->EntranceData || _requests == nullptr) return;
  const std::uint64_t generation = _generation;
  const auto entrance = *board->EntranceData;
  _requests->RequestLeaderboardSettleRewards(
      entrance.activityId, entrance.configId,
      [this, generation, kind, settlementCall = std::move(settlementCall), nextCall = std::move(nextCall)](
          bool success, const GameMessage::MSGUnit* prize) {
        if (generation != _generation || !success || prize == nullptr) return;
        if (settlementCall) settlementCall(*prize);
        // Once the return to the hall is reported (or has failed), the board
        // is fetched again and the panel moves on.
        auto afterHallBack = [this, generation, kind, nextCall] {
          // Checked again at each delayed step, because Use may be called while the report or the
          // frame delay is pending.
          if (generation != _generation) return;
          // Forced, so a failed fetch is repeated and nextCall waits for the new ranking.
          RequestLeaderboardDetailData(kind, ELeaderboardDataType::FullDetai, false, true, [kind, nextCall] {
            UniEvent::Run<std::string>(GameEventType::LeaderboardDataUpdated, kind);
            if (nextCall) nextCall();
          });
        };
        RoutineUtils::Instance()->DelayFrame(1, [this, generation, afterHallBack = std::move(afterHallBack)] {
          if (generation != _generation) return;
          // The report is optional; without the hook the refresh follows directly.
          if (_hooks.reportHallBack) {
            _hooks.reportHallBack(afterHallBack);
          } else {
            afterHallBack();
          }
        });
      });
}

}  // namespace Hall
