/*
 * Registers a refusal for each endpoint listed in a constant table, so a call to one gets a
 * readable message. Each row pairs a field name with a message; AddUnbuiltEndpoints turns the
 * field into a path through EndpointPath and hands both to the routes. UnbuiltEndpoints gives
 * other code a read-only view of the same rows, so the two can't drift apart.
 */
#include "server/game/unbuilt_endpoints.h"

#include <string>

namespace Server {

namespace {

// One wording serves a whole group of rows, so editing a text changes the answer of every row that
// names it: kTasks, for example, covers the three NOVICE_ rows.
constexpr std::string_view kHall = "This part of the hall is not available on this server yet.";
constexpr std::string_view kCheckIn = "Daily check-in is not available on this server yet.";
constexpr std::string_view kEvents = "This event is not available on this server yet.";
constexpr std::string_view kLeaderboards = "Leaderboards are not available on this server yet.";
constexpr std::string_view kTasks = "Tasks are not available on this server yet.";
constexpr std::string_view kAdverts = "Advert rewards are not available on this server yet.";
constexpr std::string_view kBallGame = "The ball game is not available on this server yet.";
constexpr std::string_view kClubs = "Clubs are not available on this server yet.";

// The message is chosen per row, not by prefix: ACTIVITY_WATCH_AD_TASK_DETAIL shares kAdverts with
// AD_FINISHED, while its ACTIVITY_ neighbours use kEvents. Field names go to EndpointPath exactly
// as spelled here.
constexpr UnbuiltEndpoint kUnbuilt[] = {
    {"ACTIVITY_EVENT_SWITCH_TAB", kHall},
    {"ACTIVITY_DIALOG_GET", kHall},
    {"ACTIVITY_DIALOG_LIST", kHall},
    {"ACTIVITY_DAILY_REWARDS_CATALOG", kCheckIn},
    {"ACTIVITY_DAILY_REWARDS_CHECK_IN", kCheckIn},
    {"ACTIVITY_TEMPLE_DETAIL", kEvents},
    {"ACTIVITY_TEMPLE_REWARD_CLAIM", kEvents},
    {"ACTIVITY_TEMPLE_CONSUME", kEvents},
    {"ACTIVITY_COLLECT_TASK_DETAIL", kEvents},
    {"ACTIVITY_COMFORT_REWARDS_CLAIM", kEvents},
    {"ACTIVITY_MAGIC_CAULDRON_DETAIL", kEvents},
    {"ACTIVITY_MAGIC_CAULDRON_REWARD_CLAIM", kEvents},
    {"ACTIVITY_MAGIC_CAULDRON_CONSUME", kEvents},
    {"ACTIVITY_MAGIC_CAULDRON_ACCUMULATE", kEvents},
    {"ACTIVITY_MONOPOLY_DETAIL", kEvents},
    {"ACTIVITY_MONOPOLY_CONSUME", kEvents},
    {"ACTIVITY_PICK_GAME_DETAIL", kEvents},
    {"ACTIVITY_PICK_GAME_CONSUME", kEvents},
    {"ACTIVITY_WATCH_AD_TASK_DETAIL", kAdverts},
    {"ACTIVITY_WATCH_AD_TASK_CLAIM_REWARD", kAdverts},
    {"ACTIVITY_OCEAN_ODYSSEY_DETAIL", kEvents},
    {"ACTIVITY_OCEAN_ODYSSEY_REWARD_CLAIM", kEvents},
    {"ACTIVITY_OCEAN_ODYSSEY_CONSUME", kEvents},
    {"ACTIVITY_LEADERBOARD_MINIGAME_DETAIL", kLeaderboards},
    {"NOVICE_TASK_DETAIL", kTasks},
    {"NOVICE_CHECK_COMPLETE", kTasks},
    {"NOVICE_CLAIM_REWARD", kTasks},
    {"AD_FINISHED", kAdverts},
    {"BOUNCING_BALL_GAME_GAME_DATA_POST_URL", kBallGame},
    {"BOUNCING_BALL_GAME_REELS_RESULT_POST_URL", kBallGame},
    {"CLUB_CREATE_URL", kClubs},
    {"CLUB_SETTINTS_UPDATE_URL", kClubs},
    {"CLUB_MY_CLUB", kClubs},
    {"CLUB_MY_CLUBS", kClubs},
    {"CLUB_CLUB_LIST", kClubs},
    {"CLUB_CLUB_DETAIL", kClubs},
    {"CLUB_JOIN_CLUB", kClubs},
    {"CLUB_QUIT_CLUB", kClubs},
    {"CLUB_MY_APPLY_LIST", kClubs},
    {"CLUB_MY_REVIEW_LIST", kClubs},
    {"CLUB_REVIEW", kClubs},
};

}  // namespace

// The span points into static storage, so callers may keep it for the life of the program.
std::span<const UnbuiltEndpoint> UnbuiltEndpoints() { return kUnbuilt; }

void AddUnbuiltEndpoints(GameRoutes& routes) {
  for (const UnbuiltEndpoint& endpoint : kUnbuilt) routes.AddUnbuilt(EndpointPath(endpoint.field), std::string(endpoint.message));
}

}  // namespace Server
