/*
 * Registers the signed-in endpoints that hand a client its start-up data and keep its record and
 * rating. The gate has already checked the token, so handlers use the request's uid as it stands.
 * Reads draw on the seed catalog, the server day or the stores; writes check the body first and
 * then store it. Bad input comes back as a refusal in the envelope, while a store failure is
 * returned as a failed result, which GameRoutes turns into the answer. Handlers hold the context
 * by reference, so it must outlive the routes.
 */
#include "server/game/game_endpoints.h"

#include <cmath>

#include "protocol/messages/game_base_records.h"
#include "protocol/messages/request_bodies.h"
#include "server/balances/balance_book.h"
#include "server/game/payload_records.h"

namespace Server {

namespace {

using GameMessage::TextOf;

// Gathers the whole start-up payload: the balances and account come from the database, the rest
// from the seed catalog, the settings and the request's own time.
GameResult BaseData(GameContext& context, const GameRequest& request) {
  struct AccountState {
    Account account;
    std::vector<UnitAmount> balances;
  };
  // Account and balances from one snapshot.
  auto state = context.database.Read([&](Connection& connection) -> Platform::Result<AccountState> {
    auto balances = BalanceBook::Read(connection, request.uid());
    if (!balances) return balances.status();
    auto account = AccountStore::Find(connection, request.uid());
    if (!account) return account.status();
    // The token check ran earlier, outside this snapshot, so the account can have vanished in
    // between; that counts as a server failure, not a refusal.
    if (!*account) return Platform::Status::Fail("the signed-in account is gone");
    return AccountState{std::move(**account), std::move(balances).value()};
  });
  if (!state) return state.status();

  const GameCatalog& catalog = context.catalog;
  GameMessage::MSGGameBaseData payload;
  payload.assets = UnitsOf(state->balances);
  // The token goes back exactly as the request carried it, because the client replaces its stored
  // token with the one in this answer.
  payload.baseUserData = UserDataOf(state->account, request.accessToken(), context.settings.AppId);
  payload.conf = catalog.conf;
  payload.advancedGameData = GameMessage::MSGAdvancedGameData{catalog.games, catalog.roundInterstitial2Video};
  payload.gameBallConfig = catalog.gameBallConfig;
  payload.checkInData = catalog.checkInData;
  payload.triggeredMiniGameActivityKind = catalog.triggeredMiniGameActivityKind;
  payload.baseTimeData = TimeDataOf(context.Day(request.nowMs));
  payload.domain = context.PublicBase();
  payload.purchased = false;
  payload.eventObject = catalog.eventObject;
  return GameAnswer::Of(std::move(payload));
}

GameResult UpdateUserData(GameContext& context, const GameRequest& request,
                          const GameMessage::MSGCmnGameDataBody& body) {
  const std::string_view record = TextOf(body.data);
  // Checked before the store is touched, so an unacceptable record leaves the stored one as it
  // was.
  if (!UserRecords::Acceptable(record)) {
    return GameAnswer::Refuse(ResultCode::BadRequest, "The record must be a JSON object of at most 64 KB.");
  }
  if (auto stored = context.records.Set(request.uid(), record, request.nowMs); !stored) return stored;
  return GameAnswer::Ok();
}

GameResult RateStars(GameContext& context, const GameRequest& request, const GameMessage::MSGRateStarsBody& body) {
  // NaN compares false with both bounds, so only the isfinite test stops it; 0 and 5 themselves
  // pass.
  if (!std::isfinite(body.score) || body.score < 0 || body.score > 5) {
    return GameAnswer::Refuse(ResultCode::BadRequest, "The rating must be from 0 to 5.");
  }
  if (auto kept = context.inbox.Rating(request.uid(), body.score, request.nowMs); !kept) return kept;
  return GameAnswer::Ok();
}

}  // namespace

void AddGameEndpoints(GameRoutes& routes, GameContext& context) {
  routes.Add(EndpointPath("BASE_DATA_POST_URL"), Access::SignedIn,
             [&context](const GameRequest& request) { return BaseData(context, request); });
  routes.Add(EndpointPath("GAME_LIST_POST_URL"), Access::SignedIn,
             [&context](const GameRequest&) -> GameResult { return GameAnswer::Of(context.catalog.games); });
  routes.Add(EndpointPath("SERVER_TIME_POST_URL"), Access::SignedIn,
             [&context](const GameRequest& request) -> GameResult {
               return GameAnswer::Of(TimeDataOf(context.Day(request.nowMs)));
             });
  routes.Add(EndpointPath("GET_USER_DATA_POST_URL"), Access::SignedIn,
             [&context](const GameRequest& request) -> GameResult {
               // "" for an account that has no record yet.
               auto record = context.records.Get(request.uid());
               if (!record) return record.status();
               return GameAnswer::Of(*record);
             });
  // The record travels as a JSON string, escaped, and in the encrypted mode
  // as base64 of the cipher text: room for a full record in either.
  constexpr std::size_t kMostUserDataBodyBytes = 4 * UserRecords::kMostBytes;
  // Escaping a quote or backslash doubles it and base64 adds a third, so 3 KB of such characters
  // grow to 6 KB and then 8 KB, within the fourfold 12 KB.
  routes.Add(
      EndpointPath("UPDATE_USER_DATA_POST_URL"), Access::SignedIn,
      [&context](const GameRequest& request) {
        return WithBody<GameMessage::MSGCmnGameDataBody>(request, [&](const GameMessage::MSGCmnGameDataBody& body) {
          return UpdateUserData(context, request, body);
        });
      },
      kMostUserDataBodyBytes);
  routes.Add(EndpointPath("APP_SCORE_POST_URL"), Access::SignedIn, [&context](const GameRequest& request) {
    return WithBody<GameMessage::MSGRateStarsBody>(
        request, [&](const GameMessage::MSGRateStarsBody& body) { return RateStars(context, request, body); });
  });
}

}  // namespace Server
