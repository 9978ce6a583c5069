/*
 * Copies an answer's code, data text and message into the base response record and writes it as
 * JSON.
 */
#include "server/game/game_exchange.h"

#include "protocol/messages/response_envelopes.h"

namespace Server {

std::string EnvelopeText(const GameAnswer& answer) {
  GameMessage::MSGBaseResponse envelope;
  envelope.code = answer.code;
  envelope.data.text = answer.data;
  envelope.message = answer.message;
  return Platform::Json::Write(envelope);
}

}  // namespace Server
