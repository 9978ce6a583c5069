#include "protocol/requests/order_id.h"

#include <cstdlib>

#include "platform/core/crypto/random.h"
#include "platform/core/log.h"

namespace Protocol {

std::string NewOrderId() {
  Platform::Result<std::string> id = Platform::Crypto::RandomHex(16);
  if (!id) {
    // Without the system's random source no id is safe to send: a guessable
    // or repeated id could be answered with another report's replay.
    Platform::Log::Error("FennicMsg", "no random source for an order id: ", id.error());
    std::abort();
  }
  return std::move(*id);
}

}  // namespace Protocol
