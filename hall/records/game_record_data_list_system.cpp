/*
 * Keeps the player's match records in two lists, _curList for current ones and _comList for
 * collected ones, and moves records across as results arrive and rewards are claimed. Use installs
 * the request object, then Init fetches the lists and starts the listeners. Later polls replace
 * both lists while some record is still open. Rewards are claimed singly by a click on an item, or
 * all together through a queue that sends one record at a time. Failed first fetches and queued
 * claims are repeated by RetryUpdate, and replies from an earlier setup are recognised by
 * _generation and ignored.
 */
#include "hall/records/game_record_data_list_system.h"

#include <algorithm>

#include "framework/event_ids.h"
#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/records/record_rules.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"

namespace Hall {

namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::RoutineUtils;
using ClientFramework::UniEvent;
using GameMessage::MSGGameRecordData;
using GameMessage::TextOf;

constexpr std::string_view kTag = "[GameRecordDataList]";

// Reads a stored JSON array of match ids. Empty text is a normal start and passes silently;
// unreadable text is logged and also gives an empty list, so bad stored data cannot stop Init.
std::vector<std::string> IdsOf(const std::string& text) {
  if (text.empty()) return {};
  auto ids = Platform::Json::Read<std::vector<std::string>>(text);
  if (!ids) {
    Platform::Log::Warning(kTag, "a stored id list is unreadable and starts empty: ", ids.error());
    return {};
  }
  return std::move(ids).value();
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void EraseSeqId(std::vector<MSGGameRecordData>& list, std::string_view seqId) {
  std::erase_if(list, [&](const auto& record) { return TextOf(record.pkSeqId) == seqId; });
}

// True when at least one reward has a positive amount: amounts of 0 and 5 pay something, while a
// list of zeros or an empty list does not.
bool PaysSomething(const MSGGameRecordData& record) {
  return std::any_of(record.rewards.begin(), record.rewards.end(), [](const auto& unit) { return unit.number > 0; });
}

}  // namespace

GameRecordDataListSystem& GameRecordDataListSystem::Instance() {
  static GameRecordDataListSystem system;
  return system;
}

GameRecordDataListSystem::GameRecordDataListSystem() = default;

// The event and tick lists hold callbacks bound to this object, so they have to be removed before
// it goes.
GameRecordDataListSystem::~GameRecordDataListSystem() { StopListening(); }

std::int64_t GameRecordDataListSystem::SelfUid() const { return UserInfo::Instance().UserId(); }

// Swaps the request object and hooks and clears what belonged to the previous ones. The pointer is
// not owned and must outlive its use here; null is accepted, and Init then runs without records.
void GameRecordDataListSystem::Use(IRecordRequests* requests, RecordHallHooks hooks) {
  StopListening();
  ++_generation;  // answers to the last owner's requests are dropped
  _requests = requests;
  _hooks = std::move(hooks);
  // The detail system was built on the old request object, so it goes too; Init makes a new one.
  _recordDetailSystem.reset();
  _curList.clear();
  _comList.clear();
  _canCurToComList.clear();
  _collectAllRunning = false;
  _firstFetchPending = false;
  _collectResendWaiting = false;
  _fetchInFlight = false;
  _nowTime = 0;
  // Clears the waits left by earlier failures, so the new owner does not start with a delay.
  _backoff.Succeeded();
  _collectBackoff.Succeeded();
}

// Starts the records for the current user. The callback runs once the first answer is in, whether
// it succeeded or not, so a caller waiting on it is not held up by a refusal. It does not run if
// another Init or Use comes first.
void GameRecordDataListSystem::Init(std::function<void()> call) {
  if (_requests == nullptr) {
    Platform::Log::Warning(kTag, "no record requests installed; the records stay empty");
    if (call) call();
    return;
  }
  StopListening();
  ++_generation;
  _curList.clear();
  _comList.clear();
  // Loaded before the fetch, because FirstListsIn prunes these marks against the server's answer.
  _hasSeeDetailedSeqIds = IdsOf(DataManager::Instance().RecordSeeDetailSeqIds());
  _usedChallenge1stSeqIds = IdsOf(DataManager::Instance().RecordUseChallenge1stSeqIds());
  _recordDetailSystem = std::make_unique<GameRecordDetailSystem>(*_requests, _hooks, SelfUid());
  _nowTime = 0;
  const std::uint64_t generation = _generation;
  _requests->GetGameRecords(true, [this, generation, call = std::move(call)](
                                      bool success, const GameMessage::MSGGameRecordsDataList* lists) {
    // The answer belongs to an earlier Init or Use; taking it could put one user's records into
    // another's lists.
    if (generation != _generation) return;
    if (success && lists != nullptr) {
      TakeLists(*lists);
      FirstListsIn(true);
    } else {
      // The login goes on with empty lists; the fetch repeats on the back-off.
      Platform::Log::Warning(kTag, "the first record fetch was refused; the lists start empty and it is asked again");
      // TakeLists normally raises this event. It did not run here, so the redraw for the empty
      // lists is raised by hand.
      UniEvent::Run<>(GameEventType::HallResultsRedraw);
      FirstListsIn(false);
      _firstFetchPending = true;
      (void)_backoff.Failed();
      WaitToRetry();
    }
    if (call) call();
  });
}

// Finishes the first load. After a refusal it only starts the listeners; a later retry that
// succeeds calls it again with true, and then the pruning is done.
void GameRecordDataListSystem::FirstListsIn(bool fromServer) {
  // Skipped without a server answer, since pruning against empty lists would wipe every mark. With
  // marks A and B and a server that lists B and C, only B stays.
  if (fromServer) {
    // Seen marks and kept rankings of matches the server no longer lists go.
    std::vector<std::string> latest;
    for (const auto* list : {&_curList, &_comList}) {
      for (const auto& record : *list) latest.emplace_back(TextOf(record.pkSeqId));
    }
    const std::size_t before = _hasSeeDetailedSeqIds.size();
    std::erase_if(_hasSeeDetailedSeqIds, [&](const std::string& id) {
      if (Contains(latest, id)) return false;
      if (GameZone::DEBUG) Platform::Log::Info(kTag, "Remove See Detail Data Key ----------> ", id);
      return true;
    });
    // Pruning can only shorten the list, so an equal size means nothing changed and nothing has to
    // be written.
    if (_hasSeeDetailedSeqIds.size() != before)
      DataManager::Instance().SetRecordSeeDetailSeqIds(Platform::Json::Write(_hasSeeDetailedSeqIds));
    _recordDetailSystem->UpdateVaildPKSeqIds(latest);
  }
  Listen();
}

void GameRecordDataListSystem::Listen() {
  // A second call does nothing, which keeps each callback registered once when a retry reaches
  // FirstListsIn again.
  if (_listening) return;
  _listening = true;
  RoutineUtils::SecondUpdate().Add(Callback<>::Bind<&GameRecordDataListSystem::SecondUpdate>(this));
  (void)UniEvent::AddListener<>(GameEventType::CollectAllCurCompletedRewards,
                                Callback<>::Bind<&GameRecordDataListSystem::HandleCollectAll>(this));
  (void)UniEvent::AddListener<std::string, bool>(
      GameEventType::UserClickRecordItem,
      Callback<std::string, bool>::Bind<&GameRecordDataListSystem::HandleUserClickRecordItem>(this));
}

void GameRecordDataListSystem::StopListening() {
  // The retry subscription has its own flag because it comes and goes separately from the other
  // three.
  if (_retrying) {
    _retrying = false;
    (void)RoutineUtils::LoopUpdate().Remove(Callback<>::Bind<&GameRecordDataListSystem::RetryUpdate>(this));
  }
  if (!_listening) return;
  _listening = false;
  (void)RoutineUtils::SecondUpdate().Remove(Callback<>::Bind<&GameRecordDataListSystem::SecondUpdate>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::CollectAllCurCompletedRewards,
                                   Callback<>::Bind<&GameRecordDataListSystem::HandleCollectAll>(this));
  (void)UniEvent::RemoveListener<std::string, bool>(
      GameEventType::UserClickRecordItem,
      Callback<std::string, bool>::Bind<&GameRecordDataListSystem::HandleUserClickRecordItem>(this));
}

// Polls again only while some current record is not completed, as completed ones just wait for
// their claim; isInit forces the fetch. The counter restarts either way. The callback is not run
// when no fetch is made or when the fetch fails.
void GameRecordDataListSystem::ReGetData(bool isInit, std::function<void()> serverDataCall) {
  _nowTime = 0;
  const bool open = std::any_of(_curList.begin(), _curList.end(),
                                [](const auto& record) { return TextOf(record.status) != "completed"; });
  if (!isInit && !open) return;
  Fetch(isInit, std::move(serverDataCall));
}

void GameRecordDataListSystem::Fetch(bool isInit, std::function<void()> serverDataCall) {
  if (_requests == nullptr) return;
  const std::uint64_t generation = _generation;
  _requests->GetGameRecords(isInit, [this, generation, serverDataCall = std::move(serverDataCall)](
                                        bool success, const GameMessage::MSGGameRecordsDataList* lists) {
    // A failed poll leaves the lists as they were.
    if (generation != _generation || !success || lists == nullptr) return;
    TakeLists(*lists);
    if (serverDataCall) serverDataCall();
  });
}

// Both kinds of retry share this one subscription, and the flag keeps it from being added twice.
void GameRecordDataListSystem::WaitToRetry() {
  if (_retrying) return;
  _retrying = true;
  RoutineUtils::LoopUpdate().Add(Callback<>::Bind<&GameRecordDataListSystem::RetryUpdate>(this));
}

void GameRecordDataListSystem::RetryUpdate() {
  if (_collectResendWaiting && _collectBackoff.IsDue()) {
    // Cleared before sending, because a failure reported during the call sets it again and must
    // not be overwritten.
    _collectResendWaiting = false;
    SendQueuedCollect();
  }
  // The in-flight flag holds back further requests while an answer is outstanding; without it each
  // loop update would send another.
  if (_firstFetchPending && !_fetchInFlight && _backoff.IsDue()) {
    _fetchInFlight = true;
    const std::uint64_t generation = _generation;
    _requests->GetGameRecords(false, [this, generation](bool success,
                                                        const GameMessage::MSGGameRecordsDataList* lists) {
      if (generation != _generation) return;
      _fetchInFlight = false;
      if (!success || lists == nullptr) {
        (void)_backoff.Failed();
        return;
      }
      _firstFetchPending = false;
      _backoff.Succeeded();
      TakeLists(*lists);
      FirstListsIn(true);
    });
  }
  // The subscription ends only when neither retry is waiting. The flag is tested again because a
  // callback above may already have stopped everything.
  if (!_firstFetchPending && !_collectResendWaiting && _retrying) {
    _retrying = false;
    (void)RoutineUtils::LoopUpdate().Remove(Callback<>::Bind<&GameRecordDataListSystem::RetryUpdate>(this));
  }
}

// Replaces both lists with the server's answer and does not merge. Records still to be awarded
// come first in _curList, followed by those waiting for a claim; awarded ones fill _comList.
void GameRecordDataListSystem::TakeLists(const GameMessage::MSGGameRecordsDataList& lists) {
  const std::int64_t self = SelfUid();
  _curList.clear();
  _comList.clear();
  auto take = [&](const std::vector<MSGGameRecordData>& from, std::vector<MSGGameRecordData>& into, const char* name) {
    for (const auto& record : from) {
      // Every record taken must belong to the current user and carry a well-formed match id, since
      // later steps find records by that id alone.
      if (record.uid != self) {
        Platform::Log::Warning(kTag, "a record of another player in ", name, " is dropped");
        continue;
      }
      if (!RecordRules::IsPinnedSeqId(TextOf(record.pkSeqId))) {
        Platform::Log::Warning(kTag, "a record with a malformed match id in ", name, " is dropped");
        continue;
      }
      into.push_back(record);
    }
  };
  take(lists.notAwardedList, _curList, "notAwardedList");
  take(lists.awardedList, _comList, "awardedList");
  take(lists.claimList, _curList, "claimList");
  UniEvent::Run<>(GameEventType::HallResultsRedraw);
}

bool GameRecordDataListSystem::HasSeeDetail(const std::string& seqId) const {
  return Contains(_hasSeeDetailedSeqIds, seqId);
}

void GameRecordDataListSystem::SecondUpdate() {
  // Time spent outside the hall does not count towards the next poll.
  if (!GameZone::InHall()) return;
  ++_nowTime;
  if (_nowTime >= TargetUpdateTime()) ReGetData(false);
}

// Marks a match as seen once; a repeated id raises no event and writes nothing. With save false
// the new list is handed to DataManager, but SaveData is not called.
void GameRecordDataListSystem::SeeDetailSeqIdsAdd(const std::string& seqId, bool save) {
  if (HasSeeDetail(seqId)) return;
  _hasSeeDetailedSeqIds.push_back(seqId);
  UniEvent::Run<std::string>(GameEventType::HallResultsHideRedPoint, seqId);
  DataManager::Instance().SetRecordSeeDetailSeqIds(Platform::Json::Write(_hasSeeDetailedSeqIds));
  if (save) DataManager::Instance().SaveData();
}

// Adds a match that has just ended without waiting for the next poll. The record is built from the
// player's own row, and a result without such a row is ignored.
void GameRecordDataListSystem::AddRecordByGameEnd(const GameMessage::MSGGameResultData& result) {
  const auto* own = RecordRules::OwnRow(result, SelfUid());
  if (own == nullptr) return;
  const std::string seqId(TextOf(result.pkSeqId));
  if (!RecordRules::IsPinnedSeqId(seqId)) {
    Platform::Log::Warning(kTag, "a result with a malformed match id is not recorded");
    return;
  }
  // A race prize waiting for its claim is not paid yet: the record stays
  // current, and nothing is added to the balances.
  const bool isAllCompleted = RecordRules::IsCompleted(result) && TextOf(own->status) != "claimed";
  MSGGameRecordData record;
  record.createTime = result.createTime;
  record.createDate = result.createDate;
  record.pkSeqId = seqId;
  record.pkId = result.pkId;
  record.title = result.title;
  record.skinId = own->skinId;
  record.pkScore = own->score;
  record.note = own->note;
  record.status = own->status;
  record.rewards = own->rewards;
  // The rank is kept as text: rank 2 becomes "2".
  record.pkResult = std::to_string(own->rank);
  record.uid = own->uid;
  record.userName = own->name;
  record.avatar = own->avatar;
  if (_recordDetailSystem) _recordDetailSystem->LocalDetailDataAdd(seqId, result);
  if (isAllCompleted) {
    ConvertedAssets assets;
    GameZone::ConvertAssets(&own->rewards, assets);
    if (GameZone::DEBUG)
      Platform::Log::Info(kTag, "round rewards___ creditT:", assets.creditsT, ", creditsF:", assets.creditsF,
                          ", diamond:", assets.diamond);
    UniEvent::Run<int, int, int>(GameEventType::PublicityGameRewards, assets.creditsT, assets.creditsF, assets.diamond);
    UserInfo& user = UserInfo::Instance();
    // Amounts below 1 are skipped, so a currency that was not won causes no balance change.
    if (assets.creditsT >= 1) user.CreditsTChange(assets.creditsT);
    if (assets.creditsF >= 1) user.CreditsFChange(assets.creditsF);
    if (assets.diamond >= 1) user.DiamondChange(assets.diamond);
  }
  // A poll may have listed the match already.
  EraseSeqId(_curList, seqId);
  // Removed from both lists before the insert below, so the match appears once, in the list that
  // fits its state now.
  EraseSeqId(_comList, seqId);
  if (isAllCompleted) {
    // A finished match counts as seen from the start, and the mark is saved at once.
    SeeDetailSeqIdsAdd(seqId, true);
    _comList.insert(_comList.begin(), std::move(record));
  } else {
    _curList.insert(_curList.begin(), std::move(record));
  }
  UniEvent::Run<>(GameEventType::UpdateGameRecords);
  // Brings the next poll forward so that it comes PollAfterResult hall seconds from now. With a
  // target of 60 and a value of 5, the counter would start at 55.
  _nowTime = TargetUpdateTime() - PollAfterResult;
}

// Moves a claimed record into the collected list, newest first: moving one created at 200 into 300
// and 100 gives 300, 200, 100. If a poll has already taken the record out of _curList, nothing
// happens.
void GameRecordDataListSystem::MoveToCollected(const std::string& seqId) {
  auto found = std::find_if(_curList.begin(), _curList.end(),
                            [&](const auto& record) { return TextOf(record.pkSeqId) == seqId; });
  if (found == _curList.end()) return;
  MSGGameRecordData record = std::move(*found);
  _curList.erase(found);
  // A poll may have listed the match as awarded already; without this it would appear twice.
  EraseSeqId(_comList, seqId);
  _comList.push_back(std::move(record));
  std::stable_sort(_comList.begin(), _comList.end(),
                   [](const auto& a, const auto& b) { return a.createTime > b.createTime; });
}

// A click either claims or opens the details. A completed current record with something to pay is
// claimed; an open one, one that pays nothing, or a collected one shows its result.
void GameRecordDataListSystem::HandleUserClickRecordItem(std::string seqId, bool isInCur) {
  if (GameZone::DEBUG) Platform::Log::Info(kTag, "--------> UserClickRecordItem");
  const auto& list = isInCur ? _curList : _comList;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) { return TextOf(record.pkSeqId) == seqId; });
  if (found == list.end() || _requests == nullptr || !_recordDetailSystem) {
    Platform::Log::Error(kTag, "can not find data: ", seqId);
    return;
  }
  // Copied because a reply handled during the calls below may change the list it came from.
  const MSGGameRecordData record = *found;
  if (isInCur && TextOf(record.status) == "completed" && PaysSomething(record)) {
    ConvertedAssets assets;
    GameZone::ConvertAssets(&record.rewards, assets);
    if (GameZone::DEBUG)
      Platform::Log::Info(kTag, "User collect rewards!!!!!!   CreditsT:", assets.creditsT, ", CreditsF:",
                          assets.creditsF, ", Diamond:", assets.diamond, ", exp:", assets.exp);
    const std::uint64_t generation = _generation;
    (void)_requests->ReportRoundReward(seqId, "", assets.creditsT, assets.creditsF, assets.diamond, assets.exp, true,
                                       [this, generation, seqId, assets](bool success) {
                                         // After a refusal the record stays where it is, so the
                                         // player can click it again.
                                         if (generation != _generation || !success) return;
                                         MoveToCollected(seqId);
                                         // The flight shows the prize paid for this seat at completion.
                                         const int credits = assets.creditsT + assets.creditsF;
                                         if ((credits > 0 || assets.diamond >= 1) && _hooks.flyRewards)
                                           _hooks.flyRewards(credits, assets.diamond);
                                         UniEvent::Run<>(GameEventType::UpdateGameRecords);
                                       });
    return;
  }
  const std::uint64_t generation = _generation;
  _recordDetailSystem->GetDetailData(
      record, [this, generation, seqId, isInCur](bool fromServer, const GameMessage::MSGGameResultData& result) {
        if (generation != _generation) return;
        if (!isInCur) SeeDetailSeqIdsAdd(seqId, true);
        if (_hooks.showResult) _hooks.showResult(result);
        // Only a fresh answer about a current record can change its state here; for other answers,
        // showing the result was enough.
        if (!fromServer || !isInCur) return;
        if (RecordRules::IsCompleted(result)) {
          SeeDetailSeqIdsAdd(seqId, true);
          // The server says the match is over while the local lists may still hold it as open, so
          // they are fetched again.
          ReGetData(false);
        } else if (const auto* own = RecordRules::OwnRow(result, SelfUid())) {
          UniEvent::Run<std::string, int>(GameEventType::HallResultsUpdateRank, seqId, own->rank);
        }
      });
}

// Starts the claim of all completed records; calls made while one is running are ignored. The
// queue holds copies, so a poll that replaces the lists midway does not disturb it.
void GameRecordDataListSystem::HandleCollectAll() {
  if (_collectAllRunning || _requests == nullptr) return;
  _canCurToComList.clear();
  _allCurToComCount = 0;
  _allCurToCom_CreditsT = _allCurToCom_CreditsF = _allCurToCom_Diamond = 0;
  // Walks from the back, so records are claimed in the reverse of list order: completed records B
  // and C in _curList are queued as C, then B.
  for (auto record = _curList.rbegin(); record != _curList.rend(); ++record) {
    if (TextOf(record->status) == "completed") _canCurToComList.push_back({*record, "", 0, 0, 0});
  }
  _allCurToComCount = static_cast<int>(_canCurToComList.size());
  // With nothing to claim, it ends before the loading view is shown, which only SendNextCollect
  // closes.
  if (_allCurToComCount == 0) return;
  _collectAllRunning = true;
  if (_hooks.showLoading) _hooks.showLoading();
  SendNextCollect();
}

// Prepares the record at the front of the queue and sends it; each success calls this again. An
// empty queue means every claim went through, so the totals are shown.
void GameRecordDataListSystem::SendNextCollect() {
  if (_canCurToComList.empty()) {
    // Reset before the hooks run, so a new round could be started from inside them.
    _collectAllRunning = false;
    if (_hooks.closeLoading) _hooks.closeLoading();
    if (_hooks.showCongratulations)
      _hooks.showCongratulations(_allCurToCom_CreditsT, _allCurToCom_CreditsF, _allCurToCom_Diamond, 0,
                                 _allCurToComCount);
    UniEvent::Run<>(GameEventType::UpdateGameRecords);
    return;
  }
  QueuedCollect& next = _canCurToComList.front();
  ConvertedAssets assets;
  GameZone::ConvertAssets(&next.record.rewards, assets);
  // Kept with the entry so that a resend reports the same amounts and the totals add up what was
  // sent.
  next.creditsT = assets.creditsT;
  next.creditsF = assets.creditsF;
  next.diamond = assets.diamond;
  if (GameZone::DEBUG)
    Platform::Log::Info(kTag, "SepId:", TextOf(next.record.pkSeqId), ",  Credits_T:", next.creditsT,
                        ",   Credits_F:", next.creditsF, ",   Diamond:", next.diamond);
  // Announced once per record: a resend after a failure is the same grant.
  UniEvent::Run<int, int, int>(GameEventType::PublicityGameRewards, next.creditsT, next.creditsF, next.diamond);
  SendQueuedCollect();
}

// Sends the front record, so the queue must not be empty. It is used for both the first attempt
// and a resend, and so must not announce the reward or work out the amounts again.
void GameRecordDataListSystem::SendQueuedCollect() {
  QueuedCollect& next = _canCurToComList.front();
  const std::uint64_t generation = _generation;
  const std::string seqId(TextOf(next.record.pkSeqId));
  // The order id starts empty; the one returned is stored and passed back on a resend.
  next.orderId = _requests->ReportRoundReward(
      seqId, next.orderId, next.creditsT, next.creditsF, next.diamond, 0, false, [this, generation](bool success) {
        if (generation != _generation || _canCurToComList.empty()) return;
        // A failure leaves the record at the front, so later ones wait until it has gone through.
        if (!success) {
          // Sent again, with the same order id, once the back-off's wait is over.
          (void)_collectBackoff.Failed();
          _collectResendWaiting = true;
          WaitToRetry();
          return;
        }
        _collectBackoff.Succeeded();
        QueuedCollect done = std::move(_canCurToComList.front());
        _canCurToComList.erase(_canCurToComList.begin());
        MoveToCollected(std::string(TextOf(done.record.pkSeqId)));
        // Counted only after the server's yes. Two claims of 10 and 5 bring the total to 15, which
        // is shown at the end together with the record count taken at the start.
        _allCurToCom_CreditsT += done.creditsT;
        _allCurToCom_CreditsF += done.creditsF;
        _allCurToCom_Diamond += done.diamond;
        SendNextCollect();
      });
}

}  // namespace Hall
