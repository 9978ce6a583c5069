#include "protocol/requests/order_id.h"

#include <cstdlib>

#include "platform/core/crypto/random.h"
#include "platform/core/log.h"

namespace Protocol {

std::string NewOrderId() {
  static constexpr char kHex[] = "0123456789abcdef";
  Platform::Result<std::string> bytes = Platform::Crypto::RandomBytes(16);
  if (!bytes) {
    // Without the system's random source no id is safe to send: a guessable
    // or repeated id could be replayed as another report's answer.
    Platform::Log::Error("FennicMsg", "no random source for an order id: ", bytes.error());
    std::abort();
  }
  std::string id(32, '0');
  for (std::size_t i = 0; i < 16; ++i) {
    const auto byte = static_cast<unsigned char>((*bytes)[i]);
    id[2 * i] = kHex[byte >> 4];
    id[2 * i + 1] = kHex[byte & 0x0f];
  }
  return id;
}

}  // namespace Protocol
