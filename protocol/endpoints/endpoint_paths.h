#pragma once
// The endpoint paths of the game server, one list for the client's URL table
// and for the server's routes, so the two cannot drift.
//
// Each entry is (field, builder, path). `Base` paths follow the base URL
// directly; `Prefixed` paths follow the base URL and the per-app prefix, and
// all begin with "/", which separates them from the prefix. The paths are
// exact, leading slashes included: "/rank/userRankTopThree" is the one
// `Base` path with a leading slash, so its URL carries two slashes in a row,
// which the server accepts.

#include <array>
#include <string_view>

// The endpoints the URL table holds as fields.
#define FENNIC_ENDPOINTS(X)                                                                     \
  X(BASE_DATA_POST_URL, Base, "game/gamedata")                                                  \
  X(GAME_LIST_POST_URL, Base, "game/gamegrade")                                                 \
  X(ACCOUNT_BALANCE_GET_POST_URL, Base, "account/balance")                                      \
  X(REWARD_REPORT_POST_URL, Base, "balance/report")                                             \
  X(APP_SCORE_POST_URL, Base, "game/feedback")                                                  \
  X(SERVER_TIME_POST_URL, Base, "game/gametime")                                                \
  X(REGISTER_POST_URL, Base, "account/register")                                                \
  X(FORGOT_PASSWARD_POST_URL, Base, "account/findpwd")                                          \
  X(ACCOUNT_MODIFY_POST_URL, Base, "account/edit")                                              \
  X(UPLOAD_PHOTO_URL, Base, "file/upload")                                                      \
  X(GET_USER_DATA_POST_URL, Base, "game/getudata")                                              \
  X(UPDATE_USER_DATA_POST_URL, Base, "game/setudata")                                           \
  X(ACTIVITY_EVENT_APP_RESUME, Base, "event/appResume")                                         \
  X(ACTIVITY_EVENT_SWITCH_TAB, Base, "event/switchTab")                                         \
  X(ACTIVITY_ENTRANCE_LIST, Base, "entrance/list")                                              \
  X(ACTIVITY_DIALOG_GET, Base, "dialog/get")                                                    \
  X(ACTIVITY_DIALOG_LIST, Base, "dialog/list")                                                  \
  X(ACTIVITY_DAILY_REWARDS_CATALOG, Base, "checkIn/checkInDataDetail")                          \
  X(ACTIVITY_DAILY_REWARDS_CHECK_IN, Base, "checkIn/checkIn")                                   \
  X(ACTIVITY_TEMPLE_DETAIL, Base, "activity/temple/detail")                                     \
  X(ACTIVITY_TEMPLE_REWARD_CLAIM, Base, "activity/temple/claimReward")                          \
  X(ACTIVITY_TEMPLE_CONSUME, Base, "activity/temple/consume")                                   \
  X(ACTIVITY_COLLECT_TASK_DETAIL, Base, "activity/collect/task/detail")                         \
  X(ACTIVITY_COMFORT_REWARDS_CLAIM, Base, "activity/loginComfort/claimReward")                  \
  X(ACTIVITY_MAGIC_CAULDRON_DETAIL, Base, "activity/potion/detail")                             \
  X(ACTIVITY_MAGIC_CAULDRON_REWARD_CLAIM, Base, "activity/potion/claimReward")                  \
  X(ACTIVITY_MAGIC_CAULDRON_CONSUME, Base, "activity/potion/consume")                           \
  X(ACTIVITY_MAGIC_CAULDRON_ACCUMULATE, Base, "activity/potion/add")                            \
  X(ACTIVITY_MONOPOLY_DETAIL, Base, "activity/dice/detail")                                     \
  X(ACTIVITY_MONOPOLY_CONSUME, Base, "activity/dice/consume")                                   \
  X(ACTIVITY_PICK_GAME_DETAIL, Base, "activity/pick/detail")                                    \
  X(ACTIVITY_PICK_GAME_CONSUME, Base, "activity/pick/consume")                                  \
  X(ACTIVITY_WATCH_AD_TASK_DETAIL, Base, "activity/adTask/detail")                              \
  X(ACTIVITY_WATCH_AD_TASK_CLAIM_REWARD, Base, "activity/adTask/claim")                         \
  X(ACTIVITY_OCEAN_ODYSSEY_DETAIL, Base, "activity/ship/detail")                                \
  X(ACTIVITY_OCEAN_ODYSSEY_REWARD_CLAIM, Base, "activity/ship/claimReward")                     \
  X(ACTIVITY_OCEAN_ODYSSEY_CONSUME, Base, "activity/ship/consume")                              \
  X(ACTIVITY_LEADERBOARD_TOP_THREE, Base, "/rank/userRankTopThree")                             \
  X(ACTIVITY_LEADERBOARD_DETAIL, Base, "rank/userRankDetail")                                   \
  X(ACTIVITY_LEADERBOARD_SETTLE_REWARDS, Base, "rank/settleRewards")                            \
  X(ACTIVITY_LEADERBOARD_MINIGAME_DETAIL, Base, "rank/userActivityRankDetail")                  \
  X(NOVICE_TASK_DETAIL, Base, "activity/task/detail")                                           \
  X(NOVICE_CHECK_COMPLETE, Base, "activity/task/checkComplete")                                 \
  X(NOVICE_CLAIM_REWARD, Base, "activity/task/claim")                                           \
  X(AD_FINISHED, Base, "ad/finished")                                                           \
  X(BOUNCING_BALL_GAME_GAME_DATA_POST_URL, Prefixed, "/ballData")                               \
  X(BOUNCING_BALL_GAME_REELS_RESULT_POST_URL, Prefixed, "/playBallReels")                       \
  X(GAME_RESULT_100PLAYER_CLAIM_REWARD_URL, Prefixed, "/hundredRace/claim")                     \
  X(CLUB_CREATE_URL, Prefixed, "/club/createclub")                                              \
  X(CLUB_SETTINTS_UPDATE_URL, Prefixed, "/club/updateClub")                                     \
  X(CLUB_MY_CLUB, Prefixed, "/club/myclub")                                                     \
  X(CLUB_MY_CLUBS, Prefixed, "/club/myclubs")                                                   \
  X(CLUB_CLUB_LIST, Prefixed, "/club/clublist")                                                 \
  X(CLUB_CLUB_DETAIL, Prefixed, "/club/detail")                                                 \
  X(CLUB_JOIN_CLUB, Prefixed, "/club/joinclub")                                                 \
  X(CLUB_QUIT_CLUB, Prefixed, "/club/quitsclub")                                                \
  X(CLUB_MY_APPLY_LIST, Prefixed, "/club/myapplylist")                                          \
  X(CLUB_MY_REVIEW_LIST, Prefixed, "/club/myreviewlist")                                        \
  X(CLUB_REVIEW, Prefixed, "/club/review")

// The match endpoints, which the URL table hands out only through its
// GAME_DATA_URL(), GAME_RESULT_URL() and GAME_RECORDS_URL() accessors.
#define FENNIC_MATCH_ENDPOINTS(X)                     \
  X(GAME_DATA_POST_URL, Prefixed, "/pkdata")          \
  X(GAME_RESULT_POST_URL, Prefixed, "/pkresult")      \
  X(GAME_RECORDS_POST_URL, Prefixed, "/pklist")

// The endpoints whose URL is computed at each use rather than once.
#define FENNIC_LIVE_ENDPOINTS(X)                        \
  X(LOGIN_POST_URL, Base, "account/login")             \
  X(DELETE_ACCOUNT, Base, "account/deleteAcount")

namespace Protocol {

enum class EndpointBuilder { Base, Prefixed };

struct EndpointPath {
  std::string_view field;
  EndpointBuilder builder;
  std::string_view path;
};

// The analytics event endpoint follows the production domain in every URL
// mode, not the base URL.
inline constexpr std::string_view kEventReportPath = "event/event_report";

#define FENNIC_ENDPOINT_ENTRY_(field, builder, path) EndpointPath{#field, EndpointBuilder::builder, path},
// Every endpoint that follows the base URL, in table order.
inline constexpr std::array kEndpointPaths = {
    FENNIC_ENDPOINTS(FENNIC_ENDPOINT_ENTRY_) FENNIC_MATCH_ENDPOINTS(FENNIC_ENDPOINT_ENTRY_)
        FENNIC_LIVE_ENDPOINTS(FENNIC_ENDPOINT_ENTRY_)};
#undef FENNIC_ENDPOINT_ENTRY_

}  // namespace Protocol
