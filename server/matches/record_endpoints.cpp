/*
 * Registers the signed-in routes that list match records and claim a race prize. Both act for the
 * request's own uid, so the claim's body names just the match, and MatchRecords decides whether
 * that account may have the prize.
 */
#include "server/matches/record_endpoints.h"

#include "protocol/messages/request_bodies.h"
#include "server/matches/match_endpoints.h"

namespace Server {

namespace {

constexpr std::size_t kLongestSeqId = 64;

}  // namespace

void AddRecordEndpoints(GameRoutes& routes, GameContext& context, MatchRecords& records) {
  routes.Add(EndpointPath("GAME_RECORDS_POST_URL"), Access::SignedIn, [&records](const GameRequest& request) {
    auto lists = records.List(request.uid());
    if (!lists) return GameResult(lists.status());
    return GameResult(GameAnswer::Of(std::move(lists).value()));
  });
  routes.Add(EndpointPath("GAME_RESULT_100PLAYER_CLAIM_REWARD_URL"), Access::SignedIn,
             [&context, &records](const GameRequest& request) {
               using Body = GameMessage::MSGOneHundredPlayerClaimRewardBody;
               return WithBody<Body>(request, [&](const Body& body) {
                 const auto seqId = GameMessage::TextOf(body.pkSeqId);
                 // Checked before the claim opens a write: an id of 64 characters passes, one of
                 // 65 is refused. An id of fitting length that names no match is refused by
                 // ClaimRace.
                 if (seqId.empty() || seqId.size() > kLongestSeqId)
                   return GameResult(GameAnswer::Refuse(ResultCode::BadRequest, "The claim names no match."));
                 return AnswerOf(records.ClaimRace(request.uid(), seqId, context.clock.NowMillis()));
               });
             });
}

}  // namespace Server
