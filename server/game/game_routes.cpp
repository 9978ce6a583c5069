/*
 * Carries a request from the router to its handler and the answer back. Add collects the
 * endpoints, Mount gives each a route, and a request then runs through Serve, which gets the
 * answer from Decide and writes it with Send. Decide stops at the first check that fails. A
 * refusal leaves the HTTP status alone and speaks through its code, while a failed result is
 * logged and sent as a 500.
 */
#include "server/game/game_routes.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "protocol/endpoints/endpoint_paths.h"
#include "server/game/message_codec.h"

namespace Server {

namespace {

constexpr const char* kTag = "[FennicServer]";

}  // namespace

std::string_view EndpointPath(std::string_view field) {
  for (const auto& endpoint : Protocol::kEndpointPaths) {
    if (endpoint.field == field) return endpoint.path;
  }
  // A field name that is not in the table is a typo in this server's code.
  Platform::Log::Error(kTag, "no endpoint named ", field);
  // Returning an empty path instead would let Add register the handler at "/".
  std::abort();
}

GameAnswer GameRoutes::Unreadable() {
  return GameAnswer::Refuse(ResultCode::BadRequest, "The request could not be read.");
}

GameAnswer GameRoutes::TooLarge() {
  return GameAnswer::Refuse(ResultCode::BadRequest, "The request is larger than this server accepts.");
}

void GameRoutes::Send(httplib::Response& response, bool encrypted, const GameAnswer& answer) const {
  response.set_content(_codec.Seal(encrypted, answer.envelope), "application/json");
}

// Picks the answer by the status already set on the response: 413 gives TooLarge, any other status
// Unreadable. The mode comes from the request's parameters, so the body need not have been opened.
void GameRoutes::WriteRefusal(const httplib::Request& request, httplib::Response& response) const {
  Send(response, MessageCodec::IsEncrypted(request), response.status == 413 ? TooLarge() : Unreadable());
}

void GameRoutes::Add(std::string_view path, Access access, GameHandler handler) {
  // The table's paths have no leading slash: "account/login" is stored as "/account/login".
  _endpoints.push_back({Router::CollapseSlashes("/" + std::string(path)), access, std::move(handler)});
}

void GameRoutes::Mount(Router& router) const {
  for (const Endpoint& endpoint : _endpoints) {
    // The lambda refers to an element of _endpoints, so an Add after this could move the vector's
    // storage and leave the reference dangling.
    router.Post(endpoint.path, [this, &endpoint](const RouteRequest& request, httplib::Response& response) {
      Serve(endpoint, request, response);
    });
  }
}

void GameRoutes::Serve(const Endpoint& endpoint, const RouteRequest& request, httplib::Response& response) const {
  const bool encrypted = MessageCodec::IsEncrypted(request.http);
  GameResult answer = Decide(endpoint, request, encrypted);
  // The detail goes to the log only; the client gets a fixed text with code -1.
  if (!answer) {
    Platform::Log::Error(kTag, endpoint.path, " failed: ", answer.error());
    response.status = 500;
    Send(response, encrypted, GameAnswer::Refuse(-1, "The server could not finish the request. Please try again."));
    return;
  }
  Platform::Log::Debug(kTag, endpoint.path, " -> ", answer->code);
  Send(response, encrypted, *answer);
}

GameResult GameRoutes::Decide(const Endpoint& endpoint, const RouteRequest& request, bool encrypted) const {
  auto text = _codec.Open(encrypted, request.http.body);
  if (!text) return Unreadable();
  auto document = Platform::Json::Document::Parse(*text);
  // In the encrypted mode a body that decrypts to something other than a
  // JSON object is answered like one that does not decrypt at all, so no
  // answer tells a good padding from a bad one.
  if (!document || document->Root().kind() != Platform::Json::Kind::Object) {
    return encrypted ? Unreadable() : GameAnswer::Refuse(ResultCode::BadRequest, "The request is not a JSON object.");
  }
  // The request borrows the path and the parsed document, which lives only until this call
  // returns, so a handler must not keep it. The clock is read once, giving the token check and the
  // handler the same time.
  GameRequest game{request.path, *document, {}, _context.clock.NowMillis()};
  if (endpoint.access != Access::Anonymous) {
    // A missing commonParam is not refused here: the record keeps its defaults, and an endpoint
    // that needs a token leaves the verdict to the token check below.
    if (auto common = document->Root().Find("commonParam")) {
      auto read = Platform::Json::ReadFrom<GameMessage::MSGCommonParam>(common);
      if (!read) return GameAnswer::Refuse(ResultCode::BadRequest, "commonParam: " + read.error());
      game.common = std::move(read).value();
    }
    // Comes before the token check, so a blocked region hears that reason even when its session
    // has expired.
    if (_context.IsBlockedCountry(GameMessage::TextOf(game.common.country))) {
      return GameAnswer::Refuse(ResultCode::RegionBlocked, "Sorry, the game is not available in your region.");
    }
  }
  if (endpoint.access == Access::SignedIn) {
    auto check = _context.accounts.CheckToken(game.common.uid, game.accessToken(), game.nowMs);
    // A check that could not be carried out is a server error; a token found not valid is a
    // refusal that asks for a new sign-in.
    if (!check) return check.status();
    if (*check != TokenCheck::Valid) {
      return GameAnswer::Refuse(ResultCode::TokenExpired, "Your session has expired. Please sign in again.");
    }
    // Comes after the token check, so the blocked answer goes only to a request with a valid token
    // for that account.
    if (_context.IsBlockedUser(game.common.uid)) {
      return GameAnswer::Refuse(ResultCode::UserBlocked, "This account has been blocked. Please contact us.");
    }
  }
  return endpoint.handler(game);
}

}  // namespace Server
