// The request manager's operations that fill a body, post it and hand the
// answer on: the hall's lists, matches, activities, leaderboards, clubs and
// the bouncing-ball game.

#include <utility>

#include "protocol/endpoints/fennic_url.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Protocol {

using GameMessage::MSGBaseResponse;

// These eight accessors pass on the reference they get from FennicUrl and copy nothing. The string
// behind each one must therefore be a lasting object, since a temporary would leave the caller
// with a dangling reference.
const std::string& FennicMessageMgr::ActivityEntranceUrl() { return FennicUrl::ACTIVITY_ENTRANCE_LIST(); }
const std::string& FennicMessageMgr::ActivityDialogUrl() { return FennicUrl::ACTIVITY_DIALOG_GET(); }
const std::string& FennicMessageMgr::ActivityDialogListUrl() { return FennicUrl::ACTIVITY_DIALOG_LIST(); }
const std::string& FennicMessageMgr::NoviceTaskUrl() { return FennicUrl::NOVICE_TASK_DETAIL(); }
const std::string& FennicMessageMgr::DailyRewardsUrl() { return FennicUrl::ACTIVITY_DAILY_REWARDS_CATALOG(); }
const std::string& FennicMessageMgr::DailyCheckInUrl() { return FennicUrl::ACTIVITY_DAILY_REWARDS_CHECK_IN(); }
const std::string& FennicMessageMgr::CollectTaskUrl() { return FennicUrl::ACTIVITY_COLLECT_TASK_DETAIL(); }
const std::string& FennicMessageMgr::WatchAdTaskUrl() { return FennicUrl::ACTIVITY_WATCH_AD_TASK_DETAIL(); }

// Lets PostActivity, PostClaim and PostConsume each serve several events with one body type. The
// caller has to pair the enumerator with the right method: TempleClaim, for example, belongs with
// PostClaim, whose body carries the cycle and level. A new enumerator needs its own case here, or
// it ends up at the return below the switch.
const std::string& FennicMessageMgr::UrlOf(EventUrl url) {
  switch (url) {
    case EventUrl::TempleDetail: return FennicUrl::ACTIVITY_TEMPLE_DETAIL();
    case EventUrl::MagicCauldronDetail: return FennicUrl::ACTIVITY_MAGIC_CAULDRON_DETAIL();
    case EventUrl::MonopolyDetail: return FennicUrl::ACTIVITY_MONOPOLY_DETAIL();
    case EventUrl::PickGameDetail: return FennicUrl::ACTIVITY_PICK_GAME_DETAIL();
    case EventUrl::OceanOdysseyDetail: return FennicUrl::ACTIVITY_OCEAN_ODYSSEY_DETAIL();
    case EventUrl::TempleClaim: return FennicUrl::ACTIVITY_TEMPLE_REWARD_CLAIM();
    case EventUrl::MagicCauldronClaim: return FennicUrl::ACTIVITY_MAGIC_CAULDRON_REWARD_CLAIM();
    case EventUrl::OceanOdysseyClaim: return FennicUrl::ACTIVITY_OCEAN_ODYSSEY_REWARD_CLAIM();
    case EventUrl::TempleConsume: return FennicUrl::ACTIVITY_TEMPLE_CONSUME();
    case EventUrl::MagicCauldronConsume: return FennicUrl::ACTIVITY_MAGIC_CAULDRON_CONSUME();
    case EventUrl::OceanOdysseyConsume: return FennicUrl::ACTIVITY_OCEAN_ODYSSEY_CONSUME();
    case EventUrl::MonopolyConsume: return FennicUrl::ACTIVITY_MONOPOLY_CONSUME();
    case EventUrl::PickGameConsume: return FennicUrl::ACTIVITY_PICK_GAME_CONSUME();
  }
  // The switch has no default, so a value that matches no case lands here. The function returns a
  // reference and needs a real string to refer to, even then.
  return FennicUrl::ACTIVITY_TEMPLE_DETAIL();
}

// ---- the hall's lists and notices ------------------------------------------

void FennicMessageMgr::RequestRefreshGameList(TypedCall<std::vector<GameMessage::MSGGameData>> call) {
  // There are no request fields of its own to fill, so this goes through PostCommon instead of a
  // body member and Filled. Typed adapts the caller's typed callback to the envelope callback that
  // the post expects.
  PostCommon("RequestRefreshGameList", FennicUrl::GAME_LIST_POST_URL(), RetryState::Retry, {},
             Typed("RequestRefreshGameList", std::move(call)));
}

// The callback takes no result and ignores the state it is handed, so a refused or failed report
// runs it just as a successful one does. A caller must not read it as proof that the score was
// stored.
void FennicMessageMgr::RateStarsReport(double score, Action call) {
  _rateStarsBody.score = score;
  Post("RateStarsReport", FennicUrl::APP_SCORE_POST_URL(), Filled(_rateStarsBody), RetryState::Retry,
       {.loading = true}, [call = std::move(call)](const MsgState&, const MSGBaseResponse&) {
         // An empty std::function throws when it is called, so the callback is tested first;
         // callers may leave it out.
         if (call) call();
       });
}

namespace {

// (true, `dataJson`) on code 0, else (false, the server's message or the
// failure text).
EnvelopeCallback DataOrMessage(FennicMessageMgr::TextCall call) {
  // The callback is moved into the closure because the answer arrives after the requesting method
  // has returned. Nothing else is captured, so this adapter does not depend on the manager still
  // being alive.
  return [call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
    if (!call) return;
    // The payload goes out as raw JSON text, unparsed. The early return keeps the failure call
    // below from running as well, so the caller hears exactly once per answer.
    if (FennicMessageMgr::IsSuccess(state.state)) return call(true, envelope.dataJson);
    call(false, std::string(GameMessage::TextOf(envelope.message)));
  };
}

}  // namespace

// The event name is stored in the body member before Filled reads it; a value set after that point
// would miss this request. The answer comes back as raw text through DataOrMessage, with the flag
// telling payload from error message.
void FennicMessageMgr::RequestAppResume(const std::string& appEvent, TextCall call) {
  _activityEventBody.appEvent = appEvent;
  Post("RequestAppResume", FennicUrl::ACTIVITY_EVENT_APP_RESUME(), Filled(_activityEventBody), RetryState::Retry, {},
       DataOrMessage(std::move(call)));
}

// Shares its answer handling with RequestAppResume but sends no event name, so PostCommon is
// enough.
void FennicMessageMgr::RequestSwitchTab(TextCall call) {
  PostCommon("RequestSwitchTab", FennicUrl::ACTIVITY_EVENT_SWITCH_TAB(), RetryState::Retry, {},
             DataOrMessage(std::move(call)));
}

// ---- matches -------------------------------------------------------------------

void FennicMessageMgr::RequestGameData(std::int32_t pkId, std::int32_t skinId, const std::string& note,
                                       std::int32_t clubId, TextCall call) {
  // The body is a member reused by every call, so all four fields are written each time. A field
  // left out would silently carry the value of the previous match, such as the last clubId, into
  // this request.
  _gameDataBody.pkId = pkId;
  _gameDataBody.skinId = skinId;
  _gameDataBody.note = note;
  _gameDataBody.clubId = clubId;
  Post("RequestGameData", FennicUrl::GAME_DATA_URL(), Filled(_gameDataBody), RetryState::Retry, {.tip = true},
       TextOutcome(std::move(call)));
}

// Leaves both the retry policy and the handling of the answer to the caller: retryState and call
// go to Post untouched. The collision list is copied into the body, so the caller's vector is free
// again once this returns.
void FennicMessageMgr::PostGameResult(std::int32_t userScore, std::int32_t pkId, const std::string& pkSeqId,
                                      std::int64_t msGameTime, std::int32_t gameId,
                                      const std::vector<std::int32_t>& collide, bool showLoading,
                                      RetryState retryState, EnvelopeCallback call) {
  _gameResultBody.score = userScore;
  _gameResultBody.pkId = pkId;
  _gameResultBody.pkSeqId = pkSeqId;
  _gameResultBody.msGameTime = msGameTime;
  _gameResultBody.gameId = gameId;
  // Refilled, never replaced: the list keeps its storage between results.
  _gameResultBody.collide.assign(collide.begin(), collide.end());
  Post("GameResultRequest", FennicUrl::GAME_RESULT_URL(), Filled(_gameResultBody), retryState,
       {.loading = showLoading}, std::move(call));
}

// Only the match's sequence id is sent; it is the same kind of key that PostGameResult puts in its
// own pkSeqId field, but in a separate body, so the two requests cannot overwrite each other's
// values.
void FennicMessageMgr::Game100PlayerClaimRewardPost(const std::string& seqID, TextCall call) {
  _onehundredplayerClaimRewardBody.pkSeqId = seqID;
  Post("Game100PlayerClaimRewardPost", FennicUrl::GAME_RESULT_100PLAYER_CLAIM_REWARD_URL(),
       Filled(_onehundredplayerClaimRewardBody), RetryState::Retry, {}, TextOutcome(std::move(call)));
}

// The first load and later refreshes hit the same endpoint and differ only in retry policy: isInit
// true posts with Fource, false with Retry.
void FennicMessageMgr::GetGameRecords(bool isInit, TextCall call) {
  PostCommon("GetGameRecords", FennicUrl::GAME_RECORDS_URL(), isInit ? RetryState::Fource : RetryState::Retry, {},
             TextOutcome(std::move(call)));
}

// ---- activities and events --------------------------------------------------

void FennicMessageMgr::PostAdFinished(std::int32_t activityId, const std::string& adScene, bool showLoading,
                                      Action call) {
  // Both fields are overwritten on each call because the body outlives the request. As with
  // RateStarsReport, the callback carries no outcome and runs for a failed answer too.
  _adSceneBody.activityId = activityId;
  _adSceneBody.adScene = adScene;
  Post("PostAdFinished", FennicUrl::AD_FINISHED(), Filled(_adSceneBody), RetryState::Fource,
       {.loading = showLoading}, [call = std::move(call)](const MsgState&, const MSGBaseResponse&) {
         if (call) call();
       });
}

void FennicMessageMgr::RequestNoviceCheckComplete(std::function<void(bool success, bool data)> call) {
  // The payload is a bare bool (MSGBaseBoolResponse); a failure reaches the
  // caller too, which a raw-text callback alone would not.
  PostCommon("RequestNoviceCheckComplete", FennicUrl::NOVICE_CHECK_COMPLETE(), RetryState::Retry, {},
             Typed<bool>("RequestNoviceCheckComplete", [call = std::move(call)](bool success, const bool* data) {
               // The order of the && matters: data is dereferenced only once success is true, so a
               // failure never touches the pointer. The caller sees (true, true) for complete,
               // (true, false) for an answered "not complete", and (false, false) for a failure.
               if (call) call(success, success && *data);
             }));
}

// Reports only whether the claim succeeded; the payload of the answer is dropped, so a caller that
// needs new balances or task state must get them by another request.
void FennicMessageMgr::RequestNoviceClaimReward(std::int32_t taskId, BoolCall call) {
  _noviceTaskBody.taskId = taskId;
  Post("RequestNoviceClaimReward", FennicUrl::NOVICE_CLAIM_REWARD(), Filled(_noviceTaskBody), RetryState::Retry,
       {.loading = true}, [call = std::move(call)](const MsgState& state, const MSGBaseResponse&) {
         if (call) call(IsSuccess(state.state));
       });
}

// The operation name given to Post differs from this method's name, so a search for
// "RequestClaimComfortReward" leads here. The envelope reaches the caller's callback unparsed.
void FennicMessageMgr::PostComfortClaim(const std::string& confKind, EnvelopeCallback call) {
  _comfortRewardsBody.confKind = confKind;
  Post("RequestClaimComfortReward", FennicUrl::ACTIVITY_COMFORT_REWARDS_CLAIM(), Filled(_comfortRewardsBody),
       RetryState::Retry, {.loading = true}, std::move(call));
}

// Common path for event requests that need nothing but an activity id. The operation name and the
// enumerator come from the caller, and the two should describe the same event.
void FennicMessageMgr::PostActivity(const char* operation, EventUrl url, std::int32_t activityId,
                                    EnvelopeCallback call) {
  _gameActivityBody.activityId = activityId;
  // The leaderboard methods write a configId into this same body. Without the reset, an activity
  // request made after a leaderboard request for config 7 would still carry 7.
  _gameActivityBody.configId = 0;
  Post(operation, UrlOf(url), Filled(_gameActivityBody), RetryState::Retry, {}, std::move(call));
}

// Callers pass a level counted from 0, and the shift happens here alone: level 0 is sent as 1,
// level 4 as 5. A caller that adds one itself would claim the level after the one it meant.
void FennicMessageMgr::PostClaim(const char* operation, EventUrl url, std::int32_t activityId, std::int32_t cycle,
                                 std::int32_t level, RetryState retry, Shown shown, EnvelopeCallback call) {
  _activityMiniGameClaimRewardBody.activityId = activityId;
  _activityMiniGameClaimRewardBody.cycle = cycle;
  // The server counts levels from 1.
  _activityMiniGameClaimRewardBody.level = level + 1;
  Post(operation, UrlOf(url), Filled(_activityMiniGameClaimRewardBody), retry, shown, std::move(call));
}

// One body serves each event's consume request, so consumeMulti and position are always written,
// and events without them pass 0. That also clears values left behind by an earlier event that did
// use them.
void FennicMessageMgr::PostConsume(const char* operation, EventUrl url, std::int32_t activityId,
                                   std::int32_t consumeMulti, std::int32_t position, RetryState retry, bool showTip,
                                   EnvelopeCallback call) {
  _activityMiniGameConsumeBody.activityId = activityId;
  _activityMiniGameConsumeBody.consumeMulti = consumeMulti;
  _activityMiniGameConsumeBody.position = position;
  Post(operation, UrlOf(url), Filled(_activityMiniGameConsumeBody), retry, {.tip = showTip}, std::move(call));
}

// Sends zeros for the multiplier and position, shows no tip and passes an empty callback, so the
// caller gets no word of the outcome. The cauldron and ocean versions below differ only in
// operation name and endpoint.
void FennicMessageMgr::RequestTempleConsume(std::int32_t activityId) {
  PostConsume("RequestTempleConsume", EventUrl::TempleConsume, activityId, 0, 0, RetryState::Fource, false, {});
}

// The enumerator must be the Consume one: MagicCauldronDetail or MagicCauldronClaim would send
// this body to a different endpoint.
void FennicMessageMgr::RequestMagicCauldronConsume(std::int32_t activityId) {
  PostConsume("RequestMagicCauldronConsume", EventUrl::MagicCauldronConsume, activityId, 0, 0, RetryState::Fource,
              false, {});
}

// Keep the arguments in step with the other two consume wrappers; the bare zeros are consumeMulti
// first, then position.
void FennicMessageMgr::RequestOceanOdysseyConsume(std::int32_t activityId) {
  PostConsume("RequestOceanOdysseyConsume", EventUrl::OceanOdysseyConsume, activityId, 0, 0, RetryState::Fource,
              false, {});
}

// Has its own body and a fixed endpoint, so it does not go through UrlOf. The envelope is passed
// on whole, and judging success is left to the callback.
void FennicMessageMgr::PostAccumulate(std::int32_t activityId, std::int32_t potionCount, EnvelopeCallback call) {
  _activityMiniGameAccumulateBody.activityId = activityId;
  _activityMiniGameAccumulateBody.potionCount = potionCount;
  Post("RequestMagicCauldronAccumulate", FennicUrl::ACTIVITY_MAGIC_CAULDRON_ACCUMULATE(),
       Filled(_activityMiniGameAccumulateBody), RetryState::Fource, {}, std::move(call));
}

// Keyed by task id rather than activity id, unlike the event claims that go through PostClaim.
void FennicMessageMgr::PostWatchAdClaim(std::int32_t taskId, EnvelopeCallback call) {
  _watchAdTaskClaimRewardBody.taskId = taskId;
  Post("RequestWatchAdTaskClaimReward", FennicUrl::ACTIVITY_WATCH_AD_TASK_CLAIM_REWARD(),
       Filled(_watchAdTaskClaimRewardBody), RetryState::Retry, {}, std::move(call));
}

// ---- leaderboards --------------------------------------------------------------

void FennicMessageMgr::PostLeaderboard(std::int32_t activityId, std::int32_t configId,
                                       GameMessage::ELeaderboardDataType type, EnvelopeCallback call) {
  // This body is shared with PostActivity and RequestLeaderboardSettleRewards, so both ids are set
  // again before each post.
  _gameActivityBody.activityId = activityId;
  _gameActivityBody.configId = configId;
  // Only FullDetai selects the detail endpoint; every other type value falls to the top-three
  // list. Binding by reference avoids copying the URL.
  const std::string& url = type == GameMessage::ELeaderboardDataType::FullDetai
                               ? FennicUrl::ACTIVITY_LEADERBOARD_DETAIL()
                               : FennicUrl::ACTIVITY_LEADERBOARD_TOP_THREE();
  Post("RequestLeaderboardData", url, Filled(_gameActivityBody), RetryState::Retry, {}, std::move(call));
}

// Sends the same two ids as PostLeaderboard, but the answer is read as a single MSGUnit through
// Typed instead of being handed on as an envelope.
void FennicMessageMgr::RequestLeaderboardSettleRewards(std::int32_t activityId, std::int32_t configId,
                                                       TypedCall<GameMessage::MSGUnit> call) {
  _gameActivityBody.activityId = activityId;
  _gameActivityBody.configId = configId;
  Post("RequestLeaderboardSettleRewards", FennicUrl::ACTIVITY_LEADERBOARD_SETTLE_REWARDS(), Filled(_gameActivityBody),
       RetryState::Retry, {.loading = true}, Typed("RequestLeaderboardSettleRewards", std::move(call)));
}

// The two flags arrive as loading then tip, while the initializer names tip first, because C++
// designated initializers must follow the order in which the members are declared. Naming them
// keeps the two bools from being swapped unnoticed.
void FennicMessageMgr::PostLeaderboardMiniGame(std::int32_t activityId, std::int32_t page, bool showLoading,
                                               bool showTip, EnvelopeCallback call) {
  _leaderboardMiniGameBody.activityId = activityId;
  _leaderboardMiniGameBody.pageNum = page;
  Post("RequestLeaderboardMiniGame", FennicUrl::ACTIVITY_LEADERBOARD_MINIGAME_DETAIL(),
       Filled(_leaderboardMiniGameBody), RetryState::Retry, {.tip = showTip, .loading = showLoading},
       std::move(call));
}

// ---- clubs ---------------------------------------------------------------------

void FennicMessageMgr::RequestTopRecommendClubsList(TextCall call) {
  // The answer is passed on as text through TextOutcome; the club requests below that use
  // DataOnSuccess take a DataCall instead.
  PostCommon("RequestTopRecommendClubsList", FennicUrl::CLUB_CLUB_LIST(), RetryState::Fource, {},
             TextOutcome(std::move(call)));
}

// Writes the club id into a body that the join and quit requests also use. Each of the three sets
// the id itself, so none relies on what an earlier request left there.
void FennicMessageMgr::RequestClubDetailData(std::int32_t clubId, DataCall call) {
  _clubIdBody.clubId = clubId;
  Post("RequestClubDetailData", FennicUrl::CLUB_CLUB_DETAIL(), Filled(_clubIdBody), RetryState::Retry,
       {.tip = true, .loading = true}, DataOnSuccess(std::move(call)));
}

// Names no club, so there is no body to fill. isInit picks the retry policy: Fource for the first
// load, Retry afterwards.
void FennicMessageMgr::RequestMyClubData(bool isInit, DataCall call) {
  PostCommon("RequestMyClubData", FennicUrl::CLUB_MY_CLUB(), isInit ? RetryState::Fource : RetryState::Retry, {},
             DataOnSuccess(std::move(call)));
}

// Differs from RequestMyClubData by one letter in both the method name and the endpoint, so check
// which of the two is meant before changing a call.
void FennicMessageMgr::RequestMyClubsData(bool isInit, DataCall call) {
  PostCommon("RequestMyClubsData", FennicUrl::CLUB_MY_CLUBS(), isInit ? RetryState::Fource : RetryState::Retry, {},
             DataOnSuccess(std::move(call)));
}

void FennicMessageMgr::RequestCreateClub(const std::string& clubName, const std::string& clubDescription,
                                         std::int32_t clubType, std::int32_t badgeId, std::int32_t requiredLevel,
                                         std::int32_t inactiveDays, DataCall call) {
  // All six fields are set on every call; one left out would give the new club a setting from the
  // previous attempt. The values go out as received, with no range or length check here.
  _clubCreateBody.badgeId = badgeId;
  _clubCreateBody.clubName = clubName;
  _clubCreateBody.description = clubDescription;
  _clubCreateBody.clubType = clubType;
  _clubCreateBody.requiredLevel = requiredLevel;
  _clubCreateBody.inactiveDays = inactiveDays;
  Post("RequestCreateClub", FennicUrl::CLUB_CREATE_URL(), Filled(_clubCreateBody), RetryState::Retry,
       {.tip = true, .loading = true}, DataOnSuccess(std::move(call)));
}

// Parameter order differs from RequestCreateClub: the badge id comes before the name here and
// after the club type there. Several neighbouring parameters are plain int32 values, so swapped
// arguments still compile.
void FennicMessageMgr::RequestUpdateClubSettings(std::int32_t clubId, std::int32_t badgeId,
                                                 const std::string& clubName, const std::string& description,
                                                 std::int32_t clubType, std::int32_t requiredLevel,
                                                 std::int32_t inactiveDays, Action successCall) {
  _clubUpdateSettingsBody.id = clubId;
  _clubUpdateSettingsBody.badgeId = badgeId;
  _clubUpdateSettingsBody.clubName = clubName;
  _clubUpdateSettingsBody.description = description;
  _clubUpdateSettingsBody.clubType = clubType;
  _clubUpdateSettingsBody.requiredLevel = requiredLevel;
  _clubUpdateSettingsBody.inactiveDays = inactiveDays;
  Post("RequestUpdateClubSettings", FennicUrl::CLUB_SETTINTS_UPDATE_URL(), Filled(_clubUpdateSettingsBody),
       RetryState::Retry, {.tip = true, .loading = true},
       [successCall = std::move(successCall)](const MsgState& state, const MSGBaseResponse&) {
         // The callback runs on success alone. After a failure the caller hears nothing through
         // it, so no clean-up may depend on it being called.
         if (successCall && IsSuccess(state.state)) successCall();
       });
}

// Sends the same body as the detail request to a different endpoint, and hands the answer to the
// caller through DataOnSuccess.
void FennicMessageMgr::RequestJoinClub(std::int32_t clubId, DataCall call) {
  _clubIdBody.clubId = clubId;
  Post("RequestJoinClub", FennicUrl::CLUB_JOIN_CLUB(), Filled(_clubIdBody), RetryState::Retry,
       {.tip = true, .loading = true}, DataOnSuccess(std::move(call)));
}

void FennicMessageMgr::RequestQuitClub(std::int32_t clubId, Action call) {
  _clubIdBody.clubId = clubId;
  // The callback captures this but holds _life only weakly, so a pending request does not keep
  // that object alive.
  Post("RequestQuitClub", FennicUrl::CLUB_QUIT_CLUB(), Filled(_clubIdBody), RetryState::Retry, {.tip = true},
       [this, life = std::weak_ptr<Life>(_life), call = std::move(call)](const MsgState& state,
                                                                          const MSGBaseResponse&) {
         // The lock succeeds only while _life still exists, and _link is reached through this, so
         // the test must come first. The caller's callback below needs no such guard, as it uses
         // nothing from the manager.
         if (life.lock()) _link.CloseLoading();
         if (call && IsSuccess(state.state)) call();
       });
}

// Supplies the applications that RequestClubReview decides on one at a time; no club id is sent
// with the request.
void FennicMessageMgr::RequestMyClubReviewPlayers(DataCall call) {
  PostCommon("RequestMyClubReviewPlayers", FennicUrl::CLUB_MY_REVIEW_LIST(), RetryState::Retry, {.tip = true},
             DataOnSuccess(std::move(call)));
}

void FennicMessageMgr::RequestClubReview(bool agree, std::int32_t applyId, BoolCall call) {
  constexpr std::int32_t kAccept = 2;
  constexpr std::int32_t kRefuse = 3;
  _clubReviewBody.applyId = applyId;
  // The endpoint takes a status number rather than a flag: agree true sends 2, false sends 3.
  // Swapping the constants would turn acceptances into refusals.
  _clubReviewBody.status = agree ? kAccept : kRefuse;
  Post("RequestClubReview", FennicUrl::CLUB_REVIEW(), Filled(_clubReviewBody), RetryState::Retry,
       {.tip = true, .loading = true}, [call = std::move(call)](const MsgState& state, const MSGBaseResponse&) {
         // Tells the caller whether the request succeeded, not which decision was sent; the caller
         // has to remember its own agree value.
         if (call) call(IsSuccess(state.state));
       });
}

// ---- the bouncing-ball game --------------------------------------------------

void FennicMessageMgr::PostBallGameData(std::int32_t id, bool showTip, EnvelopeCallback call) {
  // Remembered for PostBallGameReel, which has no id parameter, so this request has to come before
  // a reel. The id is stored before the post and stays even if the post fails.
  _bouncingBallGameId = id;
  _bouncingBallGameDataBody.optionId = id;
  Post("RequestBouncingBallGameData", FennicUrl::BOUNCING_BALL_GAME_GAME_DATA_POST_URL(),
       Filled(_bouncingBallGameDataBody), RetryState::Fource, {.tip = showTip}, std::move(call));
}

void FennicMessageMgr::PostBallGameReel(const GameMessage::MSGUnit& reelUnit, EnvelopeCallback call) {
  // Uses the id from the latest PostBallGameData call. After data was requested for 3 and then for
  // 5, a reel is charged against option 5, even if the answer for 5 has not arrived yet.
  _bouncingBallGameReelBody.optionId = _bouncingBallGameId;
  _bouncingBallGameReelBody.cost = reelUnit;
  Post("BouncingBallGameReelResult", FennicUrl::BOUNCING_BALL_GAME_REELS_RESULT_POST_URL(),
       Filled(_bouncingBallGameReelBody), RetryState::Retry, {}, std::move(call));
}

}  // namespace Protocol
