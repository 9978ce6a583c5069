#pragma once
// The one place where the client's features talk to the game server. Each
// feature calls a named operation; the operation fills that request kind's
// body with the common parameters, posts it through the posting layer with
// the resend policy, message and loading behaviour that suit it, and turns
// the answer into a typed result for its caller, on the main thread.
//
// The manager also keeps the common parameters in step with the signed-in
// account, runs the sign-in exchange (one in flight; every action waiting
// for it runs once it completes, in the order they asked), signs in again
// when the start-up or user-data request finds the token expired and then
// repeats that request, and posts the analytics events of FennicEventMgr.
//
// Loops that repeat until the server accepts (sign-in, the start-up data,
// reading the user data, the empty reward report) wait the shared back-off
// between attempts (full jitter from 0.5 s, doubling to 30 s).
//
// Result shapes: a typed call gets (true, the payload) on code 0 and (false,
// null) otherwise; a text call (true, `dataJson`) or (false, ""). Codes that
// end the player's play (an expired token outside the start-up and
// user-data requests, a blocked user, an unsupported region) reach no
// callback. Everything else reaches each callback exactly once.
//
// Every body is written to text before it is posted, so reusing a body never
// changes a request already sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backoff.h"
#include "platform/core/log.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/common_records.h"
#include "protocol/messages/game_base_records.h"
#include "protocol/messages/game_list_records.h"
#include "protocol/messages/leaderboard_data_type.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/requests/fennic_hall_link.h"
#include "protocol/requests/fennic_prefs_data.h"
#include "protocol/transport/message_poster.h"

namespace Protocol {

class FennicEventMgr;

// A picture to upload: its PNG bytes and its size in pixels.
struct PngPicture {
  std::string png;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class FennicMessageMgr {
 public:
  using Action = std::function<void()>;
  using BoolCall = std::function<void(bool success)>;
  using TextCall = std::function<void(bool success, const std::string& text)>;
  using DataCall = std::function<void(const std::string& dataJson)>;
  template <class T>
  using TypedCall = std::function<void(bool success, const T* data)>;
  template <class T>
  using CodeCall = std::function<void(std::int32_t code, const T* data)>;

  // `link` (not owned) must outlive the manager; `prefs` is the account
  // store, in memory when none is given.
  explicit FennicMessageMgr(FennicHallLink& link, std::unique_ptr<FennicPrefsData> prefs = nullptr);
  ~FennicMessageMgr();
  FennicMessageMgr(const FennicMessageMgr&) = delete;
  FennicMessageMgr& operator=(const FennicMessageMgr&) = delete;

  // The process's manager, created on first use over a hall link that does
  // nothing; the hall calls Use() before Init to put its own in place.
  static FennicMessageMgr& Instance();
  // Replaces the process's manager (tests, and the hall at boot); the link
  // must outlive it.
  static FennicMessageMgr& Use(FennicHallLink& link, std::unique_ptr<FennicPrefsData> prefs = nullptr);

  // ---- lifecycle and shared state ----------------------------------------
  // Once: fills the common parameters and bodies, hands SetPushToken to the
  // push service and listens to DeleteFennicBaseUserData (3055).
  void Init();
  bool isInit() const { return _isInit; }

  const GameMessage::MSGCommonParam& CmnParam() const { return _cmnParam; }
  const std::string& cmnBodyJson() const { return _cmnBodyJson; }
  FennicPrefsData& fennicGameData() { return *_fennicGameData; }
  // The stored user id, or -1 when no account is stored.
  std::int32_t GetUserId() const;
  MessagePoster& poster() { return _poster; }
  // The random source of every later back-off, the posting layer's
  // included (tests pin it).
  void SetBackoffRandom(Platform::Backoff::RandomSource random);
  FennicHallLink& link() { return _link; }
  // The events forwarded through this manager, once Init has run.
  FennicEventMgr& events();

  void SetPushToken(const std::string& pushToken);
  // Copies the stored user id and token into the common parameters, gives
  // the id to the attribution SDK and raises FennicBaseUserData (3054).
  void SetUserDataInParam();
  // Forgets the stored version, user id and token, and clears them from the
  // common parameters.
  void DeleteFennicBaseUserData();
  // Stores a signed-in account: the account store, the common parameters
  // and the user data store. A text that is not an account is logged and
  // changes nothing.
  void UpdateUserData(const GameMessage::MSGUserData& userData);
  void UpdateUserData(const std::string& dataJson);
  // A balance list for the user's assets; raises UpdateUserAssetsUI (3040)
  // when `synchronizeUI`.
  void UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets, bool synchronizeUI);
  void UpdateUserAssets(bool setExp, const std::string& dataJson, bool synchronizeUI);
  // Keeps the e-mail and password for the automatic sign-in.
  void PrefsUserAccountPsw(const std::string& email, const std::string& psw);

  void ShowLoading() { _link.ShowLoading(); }
  void CloseLoading() { _link.CloseLoading(); }
  void ShowMaskEmpty() { _link.ShowMaskEmpty(); }
  void CloseMaskEmpty() { _link.CloseMaskEmpty(); }
  void ShowTipMsg(const std::string& msg, Action call = {});

  static bool IsSuccess(std::int32_t state) { return MessagePoster::IsSuccess(state); }
  static bool CodeIsTokenExpired(std::int32_t code) { return MessagePoster::CodeIsTokenExpired(code); }

  // ---- sign-in and the e-mail account ------------------------------------
  // Signs in (silently when the stored sign-in still serves), then runs
  // `call`. While an exchange is in flight further calls wait for it.
  void Login(Action call);
  bool loginInFlight() const { return _loginInFlight; }
  void RegisterAccountWithEmail(const std::string& email, const std::string& passward, BoolCall call);
  void LoginByEmail(const std::string& email, const std::string& passward,
                    std::function<void(const GameMessage::MSGUserData* userData)> call);
  void ForgitPasswardPost(const std::string& email, BoolCall call);
  void RequestDeleteAccount(TextCall call);
  void ProfileUserInfo(const std::string& avatarValue, const std::string& nameValue, std::int32_t frameId,
                       BoolCall call);
  // The answer's `imageUrl` is the picture's public address.
  void UploadT2d(const PngPicture& t2d, TextCall call);

  // ---- start-up data and the user's records ------------------------------
  // Repeats until the server answers with the payload; an expired token
  // signs in again and repeats with the same start type.
  void GameBaseData(std::int32_t gameStartType, std::function<void(const GameMessage::MSGGameBaseData& data)> call);
  // `call` gets the whole answer text of the code-0 answer; every other
  // answer is repeated (an expired token after a new sign-in).
  void GetUserData(std::function<void(const std::string& answerText)> call);
  void UpdateUserData(std::string userDataJson, BoolCall call);
  void RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp, BoolCall call);
  void RequestServerTime(TypedCall<GameMessage::MSGTimeData> call);
  void RequestRefreshGameList(TypedCall<std::vector<GameMessage::MSGGameData>> call);
  void RateStarsReport(double score, Action call);
  void RequestAppResume(const std::string& appEvent, TextCall call);
  void RequestSwitchTab(TextCall call);

  // ---- matches ------------------------------------------------------------
  void RequestGameData(std::int32_t pkId, std::int32_t skinId, const std::string& note, std::int32_t clubId,
                       TextCall call);
  template <class GameResultData>
  void GameResultRequest(std::int32_t userScore, std::int32_t pkId, const std::string& pkSeqId,
                         std::int64_t msGameTime, std::int32_t gameId, const std::vector<std::int32_t>& collide,
                         bool showLoading, RetryState retryState, TypedCall<GameResultData> call) {
    PostGameResult(userScore, pkId, pkSeqId, msGameTime, gameId, collide, showLoading, retryState,
                   Typed("GameResultRequest", std::move(call)));
  }
  void Game100PlayerClaimRewardPost(const std::string& seqID, TextCall call);
  void GetGameRecords(bool isInit, TextCall call);

  // ---- reward reports -----------------------------------------------------
  // Reports the non-zero amounts (credits and bonus credits in hundredths).
  // An empty `orderID` becomes a fresh one; the id used is returned, and a
  // caller repeating the same report passes it back, so a report whose
  // answer was lost is replayed, not paid twice. Success means the envelope
  // and the payload both say code 0; the payload's balances are applied.
  std::string RewardReportRequest(const std::string& type, const std::string& roomID, const std::string& orderID,
                                  std::int32_t creditsT, std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp,
                                  bool showLoading, bool showTip, BoolCall call, bool synchronizeAssets);
  // The same, telling the caller how the report ended: `state` says whether
  // an answer came at all (a caller that resends only after transport
  // failures reads it), `paid` whether it was paid and applied.
  using ReportCall = std::function<void(const MsgState& state, bool paid)>;
  std::string RewardReportRequest(const std::string& type, const std::string& roomID, const std::string& orderID,
                                  std::int32_t creditsT, std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp,
                                  bool showLoading, bool showTip, ReportCall call, bool synchronizeAssets);
  // One {"bonus_credits", 0} record, sent again after every transport
  // failure (on the back-off) until the server answers; a refusal is logged
  // and ends it. `call` runs once it ends. Returns the order id.
  std::string RewardReportRequestEmpty(const std::string& type, const std::string& name, Action call);
  void BouncingBallGameCreditsExchangeBallsCost(std::int32_t creditsT, std::int32_t creditsF, BoolCall call);
  void BouncingBallGameCreditsExchangeToolCost(std::int32_t creditsT, std::int32_t creditsF, BoolCall call);
  void BouncingBallGameCollisionRewardReport(std::int32_t creditsTChange, std::int32_t creditsFChange,
                                             std::int32_t diamondChange, bool synchronizeAssets);
  void BouncingBallGameBottleRewardReport(std::int32_t creditsTChange, std::int32_t creditsFChange,
                                          std::int32_t diamondChange);
  void BouncingBallGameReelsGameRewardReport(std::int32_t creditsTChange, std::int32_t creditsFChange,
                                             std::int32_t diamondChange);
  // Fills the report body with the non-zero amounts and returns its text
  // (what RewardReportRequest posts), valid until the next report; a steady
  // run of reports allocates nothing here.
  const std::string& FillRewardReport(const std::string& type, const std::string& name, const std::string& orderId,
                               std::int32_t creditsT, std::int32_t creditsF, std::int32_t dimaond, std::int32_t exp);
  // The records a report's rewards list is built from; returned after each
  // report for the next one.
  std::size_t msgUnitPoolSize() const { return _msgUnitPool.size(); }

  // ---- activities and events ----------------------------------------------
  // The payload records belong to the features; they name them.
  template <class T>
  void RequestGameActivityEntranceList(TypedCall<T> call) {
    PostCommon("RequestGameActivityEntranceList", ActivityEntranceUrl(), RetryState::Retry, {},
               Typed("RequestGameActivityEntranceList", std::move(call)));
  }
  template <class T>
  void RequestGameActivityDialogData(TypedCall<T> call) {
    PostCommon("RequestGameActivityDialogData", ActivityDialogUrl(), RetryState::Retry, {.mask = true},
               Typed("RequestGameActivityDialogData", std::move(call)));
  }
  template <class T>
  void RequestGameActivityDialogList(TypedCall<std::vector<T>> call) {
    PostCommon("RequestGameActivityDialogList", ActivityDialogListUrl(), RetryState::Retry, {.mask = true},
               Typed("RequestGameActivityDialogList", std::move(call)));
  }
  void PostAdFinished(std::int32_t activityId, const std::string& adScene, bool showLoading, Action call);
  template <class T>
  void RequestNoviceTaskData(TypedCall<T> call) {
    PostCommon("RequestNoviceTaskData", NoviceTaskUrl(), RetryState::Retry, {},
               Typed("RequestNoviceTaskData", std::move(call)));
  }
  void RequestNoviceCheckComplete(std::function<void(bool success, bool data)> call);
  void RequestNoviceClaimReward(std::int32_t taskId, BoolCall call);
  template <class T>
  void RequestDailyRewardsData(TypedCall<T> call) {
    PostCommon("RequestDailyRewardsData", DailyRewardsUrl(), RetryState::Retry, {},
               Typed("RequestDailyRewardsData", std::move(call)));
  }
  // `call` gets the check-in payload, or null.
  template <class T>
  void RequestDailyRewardCheckIn(std::function<void(const T* data)> call) {
    PostCommon("RequestDailyRewardCheckIn", DailyCheckInUrl(), RetryState::Retry, {.tip = true, .loading = true},
               Typed<T>("RequestDailyRewardCheckIn", [call = std::move(call)](bool, const T* data) {
                 if (call) call(data);
               }));
  }
  template <class T>
  void RequestCollectTaskDetailData(TypedCall<T> call) {
    PostCommon("RequestCollectTaskDetailData", CollectTaskUrl(), RetryState::Retry, {},
               Typed("RequestCollectTaskDetailData", std::move(call)));
  }
  template <class T>
  void RequestClaimComfortReward(const std::string& confKind, CodeCall<T> call) {
    PostComfortClaim(confKind, WithCode("RequestClaimComfortReward", std::move(call)));
  }

  // The events' detail requests (`activityId`).
  template <class T>
  void RequestTempleServerData(std::int32_t activityId, TypedCall<T> call) {
    PostActivity("RequestTempleServerData", EventUrl::TempleDetail, activityId, Typed("RequestTempleServerData",
                                                                                    std::move(call)));
  }
  template <class T>
  void RequestMagicCauldronServerData(std::int32_t activityId, TypedCall<T> call) {
    PostActivity("RequestMagicCauldronServerData", EventUrl::MagicCauldronDetail, activityId,
                 Typed("RequestMagicCauldronServerData", std::move(call)));
  }
  template <class T>
  void RequestMonopolyServerData(std::int32_t activityId, TypedCall<T> call) {
    PostActivity("RequestMonopolyServerData", EventUrl::MonopolyDetail, activityId,
                 Typed("RequestMonopolyServerData", std::move(call)));
  }
  template <class T>
  void RequestPickGameData(std::int32_t activityId, TypedCall<T> call) {
    PostActivity("RequestPickGameData", EventUrl::PickGameDetail, activityId,
                 Typed("RequestPickGameData", std::move(call)));
  }
  template <class T>
  void RequestOceanOdysseyServerData(std::int32_t activityId, TypedCall<T> call) {
    PostActivity("RequestOceanOdysseyServerData", EventUrl::OceanOdysseyDetail, activityId,
                 Typed("RequestOceanOdysseyServerData", std::move(call)));
  }
  // The events' reward claims; the body's `level` is `level` + 1.
  template <class T>
  void RequestTempleRewardClaim(std::int32_t activityId, std::int32_t cycle, std::int32_t level, CodeCall<T> call) {
    PostClaim("RequestTempleRewardClaim", EventUrl::TempleClaim, activityId, cycle, level, RetryState::Retry,
              {.tip = true, .loading = true}, WithCode("RequestTempleRewardClaim", std::move(call)));
  }
  template <class T>
  void RequestMagicCauldronRewardClaim(std::int32_t activityId, std::int32_t cycle, std::int32_t level,
                                       CodeCall<T> call) {
    PostClaim("RequestMagicCauldronRewardClaim", EventUrl::MagicCauldronClaim, activityId, cycle, level,
              RetryState::Fource, {}, WithCode("RequestMagicCauldronRewardClaim", std::move(call)));
  }
  template <class T>
  void RequestOceanOdysseyRewardClaim(std::int32_t activityId, std::int32_t cycle, std::int32_t level,
                                      CodeCall<T> call) {
    PostClaim("RequestOceanOdysseyRewardClaim", EventUrl::OceanOdysseyClaim, activityId, cycle, level,
              RetryState::Fource, {}, WithCode("RequestOceanOdysseyRewardClaim", std::move(call)));
  }
  // The events' moves without an answer to read.
  void RequestTempleConsume(std::int32_t activityId);
  void RequestMagicCauldronConsume(std::int32_t activityId);
  void RequestOceanOdysseyConsume(std::int32_t activityId);
  template <class T>
  void RequestMonopolyConsume(std::int32_t activityId, std::int32_t multiple, TypedCall<T> call) {
    PostConsume("RequestMonopolyConsume", EventUrl::MonopolyConsume, activityId, multiple, 0, RetryState::Retry,
                true, Typed("RequestMonopolyConsume", std::move(call)));
  }
  // `call` gets the code, the success flag and the payload (or null).
  template <class T>
  void RequestPickGameConsume(std::int32_t activityId, std::int32_t holePosition,
                              std::function<void(std::int32_t code, bool success, const T* data)> call) {
    PostConsume("RequestPickGameConsume", EventUrl::PickGameConsume, activityId, 0, holePosition, RetryState::Retry,
                true,
                WithCode<T>("RequestPickGameConsume", [call = std::move(call)](std::int32_t code, const T* data) {
                  if (call) call(code, code == 0 && data != nullptr, data);
                }));
  }
  template <class T>
  void RequestMagicCauldronAccumulate(std::int32_t activityId, std::int32_t potionCount, CodeCall<T> call) {
    PostAccumulate(activityId, potionCount, WithCode("RequestMagicCauldronAccumulate", std::move(call)));
  }
  template <class T>
  void RequestWatchAdTaskData(TypedCall<T> call) {
    PostCommon("RequestWatchAdTaskData", WatchAdTaskUrl(), RetryState::Retry, {},
               Typed("RequestWatchAdTaskData", std::move(call)));
  }
  template <class T>
  void RequestWatchAdTaskClaimReward(std::int32_t rewardID, TypedCall<T> call) {
    PostWatchAdClaim(rewardID, Typed("RequestWatchAdTaskClaimReward", std::move(call)));
  }

  // ---- leaderboards ------------------------------------------------------
  template <class T>
  void RequestLeaderboardData(std::int32_t activityId, std::int32_t configId, GameMessage::ELeaderboardDataType type,
                              TypedCall<T> call) {
    PostLeaderboard(activityId, configId, type, Typed("RequestLeaderboardData", std::move(call)));
  }
  void RequestLeaderboardSettleRewards(std::int32_t activityId, std::int32_t configId,
                                       TypedCall<GameMessage::MSGUnit> call);
  // `call` gets the caller's `requestUIId` back with the outcome.
  template <class T>
  void RequestLeaderboardMiniGame(std::int32_t activityId, std::int32_t page, std::int32_t requestUIId,
                                  bool showLoading, bool showTip,
                                  std::function<void(std::int32_t requestUIId, bool success, const T* data)> call) {
    PostLeaderboardMiniGame(activityId, page, showLoading, showTip,
                            Typed<T>("RequestLeaderboardMiniGame",
                                     [requestUIId, call = std::move(call)](bool success, const T* data) {
                                       if (call) call(requestUIId, success, data);
                                     }));
  }

  // ---- clubs ----------------------------------------------------------------
  // Runs `call` once per request with the outcome, so the caller's
  // "requesting" flag always clears.
  void RequestTopRecommendClubsList(TextCall call);
  // The rest call back on code 0 only; refusals show the server's message.
  void RequestClubDetailData(std::int32_t clubId, DataCall call);
  void RequestMyClubData(bool isInit, DataCall call);
  void RequestMyClubsData(bool isInit, DataCall call);
  void RequestCreateClub(const std::string& clubName, const std::string& clubDescription, std::int32_t clubType,
                         std::int32_t badgeId, std::int32_t requiredLevel, std::int32_t inactiveDays, DataCall call);
  void RequestUpdateClubSettings(std::int32_t clubId, std::int32_t badgeId, const std::string& clubName,
                                 const std::string& description, std::int32_t clubType, std::int32_t requiredLevel,
                                 std::int32_t inactiveDays, Action successCall);
  void RequestJoinClub(std::int32_t clubId, DataCall call);
  // The answer closes the loading indicator the caller opened.
  void RequestQuitClub(std::int32_t clubId, Action call);
  void RequestMyClubReviewPlayers(DataCall call);
  void RequestClubReview(bool agree, std::int32_t applyId, BoolCall call);

  // ---- the bouncing-ball game -------------------------------------------
  template <class T>
  void RequestBouncingBallGameData(std::int32_t id, bool showTip, TypedCall<T> call) {
    PostBallGameData(id, showTip, Typed("RequestBouncingBallGameData", std::move(call)));
  }
  // For the game last asked for with RequestBouncingBallGameData.
  template <class T>
  void BouncingBallGameReelResult(const GameMessage::MSGUnit& reelUnit, TypedCall<T> call) {
    PostBallGameReel(reelUnit, Typed("BouncingBallGameReelResult", std::move(call)));
  }

  // ---- analytics ----------------------------------------------------------
  // Posts an event record unencrypted, without message or callback; `force`
  // resends until it gets through, otherwise it is sent at most twice.
  void EventPost(std::string postData, bool force);

 private:
  // What a request shows while it runs.
  struct Shown {
    bool tip = false;      // the server's message on a non-zero code
    bool loading = false;  // the loading indicator until the answer
    bool mask = false;     // the input mask until the answer
  };
  enum class EventUrl {
    TempleDetail,
    MagicCauldronDetail,
    MonopolyDetail,
    PickGameDetail,
    OceanOdysseyDetail,
    TempleClaim,
    MagicCauldronClaim,
    OceanOdysseyClaim,
    TempleConsume,
    MagicCauldronConsume,
    OceanOdysseyConsume,
    MonopolyConsume,
    PickGameConsume,
  };
  class PosterActions;
  struct Life;

  template <class T>
  static EnvelopeCallback Typed(const char* operation, TypedCall<T> call) {
    return [operation, call = std::move(call)](const MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
      if (!call) return;
      if (!IsSuccess(state.state)) return call(false, nullptr);
      Platform::Result<T> data = envelope.ReadData<T>();
      if (!data) {
        LogUnreadable(operation, data.error());
        return call(false, nullptr);
      }
      call(true, &*data);
    };
  }
  template <class T>
  static EnvelopeCallback WithCode(const char* operation, CodeCall<T> call) {
    return [operation, call = std::move(call)](const MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
      if (!call) return;
      if (!IsSuccess(state.state)) return call(state.code, nullptr);
      Platform::Result<T> data = envelope.ReadData<T>();
      if (!data) {
        LogUnreadable(operation, data.error());
        return call(state.code, nullptr);
      }
      call(state.code, &*data);
    };
  }
  static EnvelopeCallback TextOutcome(TextCall call);
  static EnvelopeCallback DataOnSuccess(DataCall call);
  static void LogUnreadable(const char* operation, const std::string& why);

  // Posts `body` (JSON text) encrypted, showing what `shown` says and
  // closing the indicator and mask on the answer.
  void Post(const char* operation, const std::string& url, std::string body, RetryState retry, Shown shown,
            EnvelopeCallback call, SourceDataCallback sourceDataCall = {});
  void PostCommon(const char* operation, const std::string& url, RetryState retry, Shown shown,
                  EnvelopeCallback call);
  // A body record with the common parameters, as text.
  template <class Body>
  std::string Filled(Body& body) {
    body.commonParam = _cmnParam;
    return Platform::Json::Write(body);
  }

  static const std::string& ActivityEntranceUrl();
  static const std::string& ActivityDialogUrl();
  static const std::string& ActivityDialogListUrl();
  static const std::string& NoviceTaskUrl();
  static const std::string& DailyRewardsUrl();
  static const std::string& DailyCheckInUrl();
  static const std::string& CollectTaskUrl();
  static const std::string& WatchAdTaskUrl();
  static const std::string& UrlOf(EventUrl url);

  void PostGameResult(std::int32_t userScore, std::int32_t pkId, const std::string& pkSeqId, std::int64_t msGameTime,
                      std::int32_t gameId, const std::vector<std::int32_t>& collide, bool showLoading,
                      RetryState retryState, EnvelopeCallback call);
  void PostComfortClaim(const std::string& confKind, EnvelopeCallback call);
  void PostActivity(const char* operation, EventUrl url, std::int32_t activityId, EnvelopeCallback call);
  void PostClaim(const char* operation, EventUrl url, std::int32_t activityId, std::int32_t cycle, std::int32_t level,
                 RetryState retry, Shown shown, EnvelopeCallback call);
  void PostConsume(const char* operation, EventUrl url, std::int32_t activityId, std::int32_t consumeMulti,
                   std::int32_t position, RetryState retry, bool showTip, EnvelopeCallback call);
  void PostAccumulate(std::int32_t activityId, std::int32_t potionCount, EnvelopeCallback call);
  void PostWatchAdClaim(std::int32_t taskId, EnvelopeCallback call);
  void PostLeaderboard(std::int32_t activityId, std::int32_t configId, GameMessage::ELeaderboardDataType type,
                       EnvelopeCallback call);
  void PostLeaderboardMiniGame(std::int32_t activityId, std::int32_t page, bool showLoading, bool showTip,
                               EnvelopeCallback call);
  void PostBallGameData(std::int32_t id, bool showTip, EnvelopeCallback call);
  void PostBallGameReel(const GameMessage::MSGUnit& reelUnit, EnvelopeCallback call);

  void InitMSGBody();
  void RenewCmnBodyJson();
  void DoLogin();
  void ResetLoginBody();
  void LoginSuccess();
  // After an expired token: signs in again (unless a sign-in since the
  // request was sent already renewed the token), then runs `repeat`.
  void SignInAgainThen(const std::string& tokenSent, Action repeat);
  std::shared_ptr<Platform::Backoff> NewBackoff() const;
  // Runs `then` after the back-off's next wait, unless the manager is gone.
  void AfterBackoff(Platform::Backoff& backoff, Action then);
  void GameBaseDataAttempt(std::int32_t gameStartType,
                           std::shared_ptr<std::function<void(const GameMessage::MSGGameBaseData&)>> call,
                           std::shared_ptr<Platform::Backoff> backoff);
  void GetUserDataAttempt(std::shared_ptr<std::function<void(const std::string&)>> call,
                          std::shared_ptr<Platform::Backoff> backoff);
  void EmptyReportAttempt(std::string body, std::shared_ptr<Action> call, std::shared_ptr<Platform::Backoff> backoff);
  void PostBallGameReport(const char* type, std::int32_t creditsT, std::int32_t creditsF, std::int32_t diamond,
                          bool showLoading, bool showTip, BoolCall call, bool synchronizeAssets);

  FennicHallLink& _link;
  std::unique_ptr<PosterActions> _posterActions;
  MessagePoster _poster;
  std::unique_ptr<FennicEventMgr> _events;
  bool _isInit = false;
  std::unique_ptr<FennicPrefsData> _fennicGameData;
  GameMessage::MSGCommonParam _cmnParam;
  GameMessage::MSGCommonBody _cmnBody;
  std::string _cmnBodyJson;

  GameMessage::MSGLoginBody _loginBody;
  GameMessage::MSGCmnGameDataBody _cmnGameDataBody;
  GameMessage::MSGRewardReportBody _rewardReportBody;
  GameMessage::MSGGameResultBody _gameResultBody;
  GameMessage::MSGGameDataRequest _gameDataBody;
  GameMessage::MSGOneHundredPlayerClaimRewardBody _onehundredplayerClaimRewardBody;
  GameMessage::MSGProfileEditBody _profileEditBody;
  GameMessage::MSGRateStarsBody _rateStarsBody;
  GameMessage::MSGGameActivityBody _gameActivityBody;
  GameMessage::MSGGameActivityEventBody _activityEventBody;
  GameMessage::MSGGameActivityAdSceneBody _adSceneBody;
  GameMessage::MSGNoviceTaskBody _noviceTaskBody;
  GameMessage::MSGComfortRewardsClaimBody _comfortRewardsBody;
  GameMessage::MSGActivityMiniGameClaimRewardBody _activityMiniGameClaimRewardBody;
  GameMessage::MSGActivityMiniGameConsumeBody _activityMiniGameConsumeBody;
  GameMessage::MSGActivityMiniGameAccumulateBody _activityMiniGameAccumulateBody;
  GameMessage::MSGLeaderboardMiniGameBody _leaderboardMiniGameBody;
  GameMessage::MSGWatchAdTaskClaimRewardBody _watchAdTaskClaimRewardBody;
  GameMessage::MSGClubCreateBody _clubCreateBody;
  GameMessage::MSGClubUpdateSettingsBody _clubUpdateSettingsBody;
  GameMessage::MSGClubIdBody _clubIdBody;
  GameMessage::MSGClubReviewBody _clubReviewBody;
  GameMessage::MSGBouncingBallGameDataBody _bouncingBallGameDataBody;
  GameMessage::MSGBouncingBallGameReelBody _bouncingBallGameReelBody;
  std::vector<GameMessage::MSGUnit> _msgUnitPool;
  std::string _rewardReportText;
  std::int32_t _bouncingBallGameId = 0;

  // The sign-in exchange: one in flight, the actions waiting for it in the
  // order they asked, and the back-off between refused attempts.
  bool _loginInFlight = false;
  std::vector<Action> _loginCalls;
  std::shared_ptr<Platform::Backoff> _loginBackoff;

  Platform::Backoff::RandomSource _backoffRandom;
  // Routines and listeners hold it weakly: a manager gone stops them.
  std::shared_ptr<Life> _life;
};

}  // namespace Protocol
