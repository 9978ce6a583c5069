#pragma once
// One request to a game endpoint as its handler sees it, and what the
// handler answers. The gate (game_routes.h) has already opened the body,
// read the common parameters and, where the endpoint needs it, checked the
// uid and token; the handler reads its own body record and decides.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/json/json_record.h"
#include "platform/core/json/json_value.h"
#include "platform/core/result.h"
#include "protocol/messages/common_records.h"
#include "protocol/messages/response_envelopes.h"
#include "server/game/result_codes.h"

namespace Server {

struct GameRequest {
  std::string_view path;
  const Platform::Json::Document& document;  // the body, parsed
  GameMessage::MSGCommonParam common;
  std::int64_t nowMs = 0;
  // The address the request came from (see ClientAddressOf), for the
  // per-address rate limits.
  std::string clientAddress;

  // The body read as the endpoint's record.
  template <class Body>
  Platform::Result<Body> Read() const {
    return Platform::Json::ReadFrom<Body>(document.Root());
  }
  // The signed-in account; only set on endpoints that check the token.
  std::int64_t uid() const { return common.uid; }
  std::string_view accessToken() const { return GameMessage::TextOf(common.accessToken); }
};

// What goes back: the result code and the whole envelope text
// ({"code", "data", "message"}), written from the protocol's envelope record
// with the payload's own record as its `data`.
struct GameAnswer {
  std::int32_t code = ResultCode::Success;
  std::string envelope;

  static GameAnswer Ok() { return Refuse(ResultCode::Success, ""); }
  template <class Payload>
  static GameAnswer Of(Payload payload) {
    GameMessage::MSGEnvelope<Payload> envelope;
    envelope.code = ResultCode::Success;
    envelope.data = std::move(payload);
    envelope.message = std::string();
    return {ResultCode::Success, Platform::Json::Write(envelope)};
  }
  static GameAnswer Refuse(std::int32_t code, std::string message) {
    GameMessage::MSGBaseResponse envelope;
    envelope.code = code;
    envelope.message = std::move(message);
    return {code, Platform::Json::Write(envelope)};
  }
};

// A handler's failure (a Result without a value) is the server's own fault:
// it is logged and answered as a server error, which clients retry.
using GameResult = Platform::Result<GameAnswer>;

// Reads the request's body as `Body` and hands it to `decide`; a body that
// does not fit the record is refused as malformed.
template <class Body, class Decide>
GameResult WithBody(const GameRequest& request, Decide&& decide) {
  auto body = request.Read<Body>();
  if (!body)
    return GameAnswer::Refuse(ResultCode::BadRequest, "The request does not fit its endpoint: " + body.error());
  return decide(*body);
}

}  // namespace Server
