#include "server/game/message_codec.h"

#include "protocol/transport/aes_helper.h"

namespace Server::MessageCodec {

bool IsEncrypted(const httplib::Request& request) { return request.get_param_value("encrypted") == "true"; }

std::optional<std::string> Open(bool encrypted, std::string_view body) {
  if (!encrypted) return std::string(body);
  auto plain = Protocol::AESHelper::Decrypt(body);
  if (!plain || plain->empty()) return std::nullopt;
  return std::move(plain).value();
}

std::string Seal(bool encrypted, std::string_view json) {
  if (!encrypted) return std::string(json);
  // Fails only without a key, and then no encrypted request was ever read.
  auto sealed = Protocol::AESHelper::Encrypt(json);
  return sealed ? std::move(sealed).value() : std::string();
}

}  // namespace Server::MessageCodec
