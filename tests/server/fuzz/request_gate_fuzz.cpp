// libFuzzer target for the first steps of the server's request gate, which
// every game request passes before any handler: open the body (plain, or
// Base64 AES ciphertext), read it as a JSON object and its common
// parameters. Any body is opened or refused, never a crash; the first byte
// picks the mode. Built and run by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/json/json_record.h"
#include "platform/core/json/json_value.h"
#include "protocol/messages/common_records.h"
#include "server/game/message_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const Server::MessageCodec codec("0123456789abcdef", "fedcba9876543210");
  const bool encrypted = (data[0] & 1) != 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto text = codec.Open(encrypted, body);
  if (!text) return 0;
  auto document = Platform::Json::Document::Parse(*text);
  if (!document || document->Root().kind() != Platform::Json::Kind::Object) return 0;
  if (auto common = document->Root().Find("commonParam"))
    (void)Platform::Json::ReadFrom<GameMessage::MSGCommonParam>(common);
  // What goes back is sealed the same way and opens again to the same text.
  const std::string sealed = codec.Seal(encrypted, *text);
  auto reopened = codec.Open(encrypted, sealed);
  if (!reopened || *reopened != *text) std::abort();
  return 0;
}
