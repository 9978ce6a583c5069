// libFuzzer target for the response envelope every server answer comes in:
// any text either reads or is refused with a message; an envelope that reads
// gives its data as a raw record or a refusal, and writes back out as text
// that reads the same. Built and run by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/json/json_record.h"
#include "protocol/messages/response_envelopes.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(text);
  if (!envelope) {
    Check(!envelope.error().empty());
    return 0;
  }
  auto payload = envelope->ReadData<Platform::Json::Raw>();
  Check(payload.ok() || !payload.error().empty());
  const std::string written = Platform::Json::Write(*envelope);
  auto again = Platform::Json::Read<GameMessage::MSGBaseResponse>(written);
  Check(again.ok());
  Check(Platform::Json::Write(*again) == written);
  return 0;
}
