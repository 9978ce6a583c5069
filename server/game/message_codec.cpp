/*
 * Opens request bodies and seals answers in the mode named by the request's "encrypted" parameter.
 * Plain text passes unchanged both ways, and each failure to open ends as the same empty result.
 */
#include "server/game/message_codec.h"

#include "platform/core/crypto/aes_cbc.h"

namespace Server {

bool MessageCodec::IsEncrypted(const httplib::Request& request) {
  return request.get_param_value("encrypted") == "true";
}

std::optional<std::string> MessageCodec::Open(bool encrypted, std::string_view body) const {
  if (!encrypted) return std::string(body);
  if (_key.empty() || body.empty()) return std::nullopt;
  auto plain = Platform::AesCbc::DecryptFromBase64(body, _key, _iv);
  if (!plain) return std::nullopt;
  return std::move(plain).value();
}

std::string MessageCodec::Seal(bool encrypted, std::string_view json) const {
  // Without a key, an encrypted request still gets its refusal in a form that can be read, as
  // plain JSON.
  if (!encrypted || _key.empty()) return std::string(json);
  auto sealed = Platform::AesCbc::EncryptToBase64(json, _key, _iv);
  return sealed ? std::move(sealed).value() : std::string();
}

}  // namespace Server
