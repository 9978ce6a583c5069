/*
 * Carries a score from the table to the results. OnSubmit copies the match's data and calls Send,
 * which repeats itself until an answer holds a result; Accepted then spreads the follow-up over
 * two frames and ends in Succeed. The results page can be requested before or after that, and
 * resultData and resultCall join the two orders. Callbacks carry the value of _match they started
 * with, so those of an older match do nothing.
 */
#include "hall/match/game_result_submit_system.h"

#include <algorithm>

#include "framework/event_ids_game.h"
#include "hall/match/match_frames.h"
#include "framework/uni_event.h"
#include "hall/match/game_activity_event_system.h"
#include "hall/match/game_count_limit_system.h"
#include "hall/match/game_result_states.h"
#include "hall/match/game_score_prefs_system.h"
#include "hall/match/match_services.h"
#include "hall/match/ostrel_config.h"
#include "hall/match/ui_results_details_panel.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

using MatchFrames::AfterFrames;
using MatchFrames::AfterSeconds;
using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::MSGGameResultData;

namespace {

constexpr const char* kTag = "GameResultSubmitSystem";

}  // namespace

GameResultSubmitSystem& GameResultSubmitSystem::Instance() {
  static GameResultSubmitSystem system;
  return system;
}

void GameResultSubmitSystem::Subscribe() {
  // Guards against a second registration, which Unsubscribe, removing each listener once, would
  // not undo.
  if (_subscribed) return;
  _subscribed = true;
  (void)UniEvent::AddListener<int>(GameEventType::OstrelGameResultSubmit,
                                   Callback<int>::Bind<&GameResultSubmitSystem::OnSubmit>(this));
  (void)UniEvent::AddListener<>(GameEventType::GameResultDetailsShow,
                                Callback<>::Bind<&GameResultSubmitSystem::OnDetailsShow>(this));
  (void)UniEvent::AddListener<int>(GameEventType::GameResultDetailsShowNovice,
                                   Callback<int>::Bind<&GameResultSubmitSystem::OnDetailsShowNovice>(this));
}

void GameResultSubmitSystem::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  (void)UniEvent::RemoveListener<int>(GameEventType::OstrelGameResultSubmit,
                                      Callback<int>::Bind<&GameResultSubmitSystem::OnSubmit>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::GameResultDetailsShow,
                                   Callback<>::Bind<&GameResultSubmitSystem::OnDetailsShow>(this));
  (void)UniEvent::RemoveListener<int>(GameEventType::GameResultDetailsShowNovice,
                                      Callback<int>::Bind<&GameResultSubmitSystem::OnDetailsShowNovice>(this));
}

void GameResultSubmitSystem::Reset() {
  resultData.reset();
  resultCall = nullptr;
  submitScoreEventPKSeqId.clear();
  // Counted on and not set back to 0, so answers and timers still under way keep an older number
  // and are dropped. The listeners stay registered.
  ++_match;
  _attempts = 0;
  _submitting = false;
  _backoff = Platform::Backoff();
}

void GameResultSubmitSystem::OnSubmit(int score) {
  // A new match: what the last one left is forgotten.
  resultData.reset();
  resultCall = nullptr;
  // Advanced before the tutorial check, so a tutorial also stops the resends of the match before
  // it: a timer holding 4 finds 5 and returns.
  ++_match;
  _attempts = 0;
  _backoff.Succeeded();
  if (OstrelConfig::NoviceGuide || !GameData::SolitaireData) {
    Platform::Log::Info(kTag, "no match record (the tutorial): the score ", score, " is not submitted");
    _submitting = false;
    return;
  }
  const GameMessage::MSGSolitaireData& record = *GameData::SolitaireData;
  // Copied, so that resends do not depend on SolitaireData, which may change while they wait.
  _submission = {score, record.id, std::string(GameMessage::TextOf(record.pkSeqId)), record.gameId};
  _submitting = true;
  Send(_match);
}

void GameResultSubmitSystem::Send(std::uint64_t match) {
  if (match != _match) return;
  ++_attempts;
  // The callback keeps its own copy, so the score it passes on is the one this request carried.
  const Submission sent = _submission;
  Protocol::FennicMessageMgr::Instance().GameResultRequest<MSGGameResultData>(
      sent.score, sent.pkId, sent.pkSeqId, 0, sent.gameId, {}, false, Protocol::RetryState::Fource,
      [this, match, sent](bool success, const MSGGameResultData* result) {
        if (match != _match) return;
        // A success without a result is treated as a refusal, because the later steps need the
        // result's data.
        if (success && result != nullptr) {
          _backoff.Succeeded();
          Accepted(match, sent.score, *result);
          return;
        }
        // Refused: the same score again once the back-off has passed.
        const double wait = Platform::MicrosToSeconds(_backoff.Failed());
        Platform::Log::Info(kTag, "the result of ", sent.pkSeqId, " was not accepted; sending it again in ", wait,
                            " s");
        AfterSeconds(wait, [this, match] { Send(match); });
      });
}

void GameResultSubmitSystem::Accepted(std::uint64_t match, int score, MSGGameResultData result) {
  _submitting = false;
  const std::string seqId = _submission.pkSeqId;
  // The list of sequence ids outlives the match and is emptied only by Reset, so a match submitted
  // twice is still logged once.
  if (std::find(submitScoreEventPKSeqId.begin(), submitScoreEventPKSeqId.end(), seqId) ==
      submitScoreEventPKSeqId.end()) {
    submitScoreEventPKSeqId.push_back(seqId);
    GameZone::LogEvent("SolitaireGameSubmitScore", std::to_string(score));
  }
  AfterFrames(1, [this, match, score, result = std::move(result)] {
    if (match != _match) return;
    // This clears AppResumeGameToHallCall, so it runs a frame before the results can open; a call
    // stored from then on is kept.
    GameActivityEventSystem::PostAppResumeEventByGameToHallReal();
    AfterFrames(1, [this, match, score, result] {
      if (match == _match) Succeed(score, result);
    });
  });
}

void GameResultSubmitSystem::Succeed(int score, const MSGGameResultData& result) {
  // Must be set before the waiting call runs. That call is OnDetailsShow, which would find no
  // result, store itself again and leave the loading indicator up.
  resultData = result;
  // Moved out and cleared before it runs, so the call can store a new one. The result parameter is
  // separate from resultData, so it stays usable below even if the call resets that member.
  if (std::function<void()> call = std::move(resultCall)) {
    resultCall = nullptr;
    call();
  }
  GameScorePrefsSystem& scores = GameScorePrefsSystem::Instance();
  scores.ClearGameScore(_submission.pkSeqId);
  scores.GameCompleted();
  if (GameZone::AdGameCountDownConfIsGameRoundOver()) GameCountLimitSystem::Instance().GameCountAdd(result.pkId);
  DataManager& data = DataManager::Instance();
  // The two bests are compared separately: 1200 against 1000 for today and 1500 overall changes
  // only today's. The total grows with every accepted result.
  if (score > data.TodayHighestScore()) data.SetTodayHighestScore(score);
  if (score > data.HighestGameScore()) data.SetHighestGameScore(score);
  data.SetTotalGamesScores(data.TotalGamesScores() + static_cast<float>(score));
  if (!GameResultStates::IsCompleted(result)) data.SaveData();
  GameData::ClearGamingData();
  MatchRecordSink::Get().AddRecordByGameEnd(result);
}

// Runs up to twice for one request: the first time it stores itself and shows the loading
// indicator, the second time, from Succeed, it closes the indicator and opens the results.
void GameResultSubmitSystem::OnDetailsShow() {
  auto& link = Protocol::FennicMessageMgr::Instance();
  if (resultData) {
    link.CloseLoading();
    ShowResult(*resultData, true, false);
    return;
  }
  resultCall = [this] { OnDetailsShow(); };
  link.ShowLoading();
}

void GameResultSubmitSystem::OnDetailsShowNovice(int score) {
  Platform::Log::Info(kTag, "the tutorial ended with ", score);
  auto& link = Protocol::FennicMessageMgr::Instance();
  link.ShowMaskEmpty();
  // The answer's success is ignored, so the mask is lifted and the flow continues even when the
  // tutorial's completion was not recorded.
  GameZone::UserTutorialCompleted([](bool) {
    Protocol::FennicMessageMgr::Instance().CloseMaskEmpty();
    UniEvent::Run<int>(GameEventType::GameRoundOverContinue, 2);
  });
}

// The race panel is not told about isNoviceGuide; that flag reaches only the ordinary details
// panel.
void GameResultSubmitSystem::ShowResult(const MSGGameResultData& result, bool isRoundOver, bool isNoviceGuide) {
  if (OstrelConfig::IsHundredPlayer(result.playKind))
    HundredPlayerResults::Get().Open(result, isRoundOver);
  else
    UIResultsDetailsPanel::OpenWith(result, isRoundOver, isNoviceGuide);
}

}  // namespace Hall
