/*
 * Takes a game request from its raw body to its sealed answer. Mount puts the added endpoints on
 * the router, whose callbacks call Serve; Serve gets the outcome from Decide, turns failures into
 * answers, and Send seals the text in the mode the request came in. Decide makes its checks in a
 * fixed order and calls the endpoint's handler last. Add and AddUnbuilt must come before Mount,
 * because the mounted callbacks keep references into the two lists, which growing could move.
 */
#include "server/game/game_routes.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "protocol/endpoints/endpoint_paths.h"
#include "server/game/message_codec.h"
#include "server/http/client_address.h"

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
  // Returning an empty path instead would quietly mount the handler at the root.
  std::abort();
}

GameAnswer GameRoutes::Unreadable() {
  return GameAnswer::Refuse(ResultCode::BadRequest, "The request could not be read.");
}

GameAnswer GameRoutes::TooLarge() {
  // A limit, not a fault of the request's form: the client does not resend it.
  return GameAnswer::Refuse(ResultCode::RuleRefused, "The request is larger than this server accepts.");
}

GameAnswer GameRoutes::DiskFull() {
  return GameAnswer::Refuse(ResultCode::RuleRefused,
                            "The server is out of storage space and cannot save this. Please try again later.");
}

void GameRoutes::Send(httplib::Response& response, bool encrypted, const GameAnswer& answer) const {
  response.set_content(_codec.Seal(encrypted, answer.envelope), "application/json");
}

void GameRoutes::WriteRefusal(const httplib::Request& request, httplib::Response& response) const {
  // The status already set on the response is the only sign of the reason here: 413 means too
  // large, and any other status gets the unreadable answer.
  Send(response, MessageCodec::IsEncrypted(request), response.status == 413 ? TooLarge() : Unreadable());
}

void GameRoutes::Add(std::string_view path, Access access, GameHandler handler, std::size_t maxBodyBytes) {
  // The leading slash turns "account/login" into "/account/login", so Mount can put kProductPrefix
  // straight before it.
  _endpoints.push_back({Router::CollapseSlashes("/" + std::string(path)), access, std::move(handler), maxBodyBytes});
}

void GameRoutes::AddUnbuilt(std::string_view path, std::string message) {
  _unbuilt.push_back({Router::CollapseSlashes("/" + std::string(path)), std::move(message)});
}

void GameRoutes::Mount(Router& router) const {
  for (const Endpoint& endpoint : _endpoints) {
    for (const std::string& path : {endpoint.path, std::string(kProductPrefix) + endpoint.path}) {
      router.Post(
          path,
          [this, &endpoint](const RouteRequest& request, httplib::Response& response) {
            Serve(endpoint, request, response);
          },
          endpoint.maxBodyBytes);
    }
  }
  for (const Unbuilt& unbuilt : _unbuilt) {
    for (const std::string& path : {unbuilt.path, std::string(kProductPrefix) + unbuilt.path}) {
      router.PostFallback(path, [this, &unbuilt](const RouteRequest& request, httplib::Response& response) {
        Send(response, MessageCodec::IsEncrypted(request.http),
             GameAnswer::Refuse(ResultCode::RuleRefused, unbuilt.message));
      });
    }
  }
}

// The HTTP status is changed only for a general server failure; refusals and a full disk are told
// apart by the code in the envelope.
void GameRoutes::Serve(const Endpoint& endpoint, const RouteRequest& request, httplib::Response& response) const {
  const bool encrypted = MessageCodec::IsEncrypted(request.http);
  GameResult answer = Decide(endpoint, request, encrypted);
  // Tested before the general failure below, which would answer 500 and have the client retry a
  // save that cannot succeed yet.
  if (!answer && IsDiskFull(answer.status())) {
    // Reads and sign-ins go on where they can; what needs room is refused
    // with a code the client shows and does not resend.
    Platform::Log::Error(kTag, endpoint.path, " failed: disk full");
    Send(response, encrypted, DiskFull());
    return;
  }
  // The log gets the actual error, the client only a fixed text with code -1.
  if (!answer) {
    Platform::Log::Error(kTag, endpoint.path, " failed: ", answer.error());
    response.status = 500;
    Send(response, encrypted, GameAnswer::Refuse(-1, "The server could not finish the request. Please try again."));
    return;
  }
  Platform::Log::Debug(kTag, endpoint.path, " -> ", answer->code);
  Send(response, encrypted, *answer);
}

// Each check that fails returns at once, so the handler runs only when the endpoint's access level
// is met. A refusal means the request was turned down; a failed result means the server could not
// decide.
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
  // The clock is read once, so the clean-up, the token check and the handler work from the same
  // moment. The request refers to the local document, so a handler must not keep it past its call.
  GameRequest game{request.path, *document, {}, _context.clock.NowMillis(),
                   ClientAddressOf(request.http.remote_addr, request.http.get_header_value("X-Forwarded-For"),
                                   _context.settings.trustedProxies)};
  // Placed before the access checks, so anonymous and refused requests drive the clean-up too.
  _context.housekeeping.RunIfDue(game.nowMs);
  if (endpoint.access != Access::Anonymous) {
    // A missing commonParam is not refused here: the fields keep their defaults, and a signed-in
    // endpoint then puts those through the token check.
    if (auto common = document->Root().Find("commonParam")) {
      auto read = Platform::Json::ReadFrom<GameMessage::MSGCommonParam>(common);
      if (!read) return GameAnswer::Refuse(ResultCode::BadRequest, "commonParam: " + read.error());
      game.common = std::move(read).value();
    }
    if (_context.IsBlockedCountry(GameMessage::TextOf(game.common.country))) {
      return GameAnswer::Refuse(ResultCode::RegionBlocked, "Sorry, the game is not available in your region.");
    }
  }
  if (endpoint.access == Access::SignedIn) {
    auto check = _context.accounts.CheckToken(game.common.uid, game.accessToken(), game.nowMs);
    if (!check) return check.status();
    if (*check != TokenCheck::Valid) {
      return GameAnswer::Refuse(ResultCode::TokenExpired, "Your session has expired. Please sign in again.");
    }
    // Asked only once the token has proved the uid, so merely naming another player's uid does not
    // reveal whether it is blocked.
    if (_context.IsBlockedUser(game.common.uid)) {
      return GameAnswer::Refuse(ResultCode::UserBlocked, "This account has been blocked. Please contact us.");
    }
  }
  return endpoint.handler(game);
}

}  // namespace Server
