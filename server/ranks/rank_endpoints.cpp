/*
 * Connects the signed-in rank requests to RankBoard, taking the player from the request and the
 * time from the server's clock, never from the body. The handlers keep references to the context
 * and the board, so both must outlive the routes.
 */
#include "server/ranks/rank_endpoints.h"

#include "protocol/messages/request_bodies.h"
#include "server/matches/match_endpoints.h"

namespace Server {

void AddRankEndpoints(GameRoutes& routes, GameContext& context, RankBoard& board) {
  using Body = GameMessage::MSGGameActivityBody;
  routes.Add(EndpointPath("ACTIVITY_ENTRANCE_LIST"), Access::SignedIn, [&context, &board](const GameRequest& request) {
    auto entrance = board.Entrance(request.uid(), context.clock.NowMillis());
    if (!entrance) return GameResult(entrance.status());
    GameMessage::MSGGameActivityEntranceData list;
    // The client gets a list, though it holds just the one entrance that RankBoard picks.
    list.entranceDataList.push_back(std::move(entrance).value());
    return GameResult(GameAnswer::Of(std::move(list)));
  });
  const std::pair<const char*, std::size_t> views[] = {{"ACTIVITY_LEADERBOARD_TOP_THREE", RankBoard::kTopRows},
                                                       {"ACTIVITY_LEADERBOARD_DETAIL", RankBoard::kDetailRows}};
  // Both views run the same Ranking call and differ only in the number of top rows. That number is
  // captured by value because the array is gone once this function returns.
  for (const auto& [field, rows] : views) {
    routes.Add(EndpointPath(field), Access::SignedIn, [&context, &board, rows](const GameRequest& request) {
      return WithBody<Body>(request, [&](const Body& body) {
        return AnswerOf(board.Ranking(request.uid(), body.activityId, body.configId, rows, context.clock.NowMillis()));
      });
    });
  }
  routes.Add(EndpointPath("ACTIVITY_LEADERBOARD_SETTLE_REWARDS"), Access::SignedIn,
             [&context, &board](const GameRequest& request) {
               return WithBody<Body>(request, [&](const Body& body) {
                 return AnswerOf(board.Settle(request.uid(), body.activityId, body.configId, context.clock.NowMillis()));
               });
             });
}

}  // namespace Server
