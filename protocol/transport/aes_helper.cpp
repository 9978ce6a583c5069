#include "protocol/transport/aes_helper.h"

#include <utility>

#include "platform/core/crypto/aes_cbc.h"

namespace Protocol {

namespace {

struct CipherValues {
  std::string publicKey;
  std::string iv;
};

CipherValues& Values() {
  static CipherValues values;
  return values;
}

Platform::Status NotConfigured() { return Platform::Status::Fail("the message key and vector are not configured"); }

}  // namespace

Platform::Status AESHelper::Configure(std::string publicKey, std::string iv) {
  if (publicKey.size() != kKeyBytes) return Platform::Status::Fail("PublicKey must be 16 bytes");
  if (iv.size() != kIvBytes) return Platform::Status::Fail("Iv must be 16 bytes");
  Values() = CipherValues{std::move(publicKey), std::move(iv)};
  return Platform::Status::Ok();
}

bool AESHelper::IsConfigured() { return !Values().publicKey.empty(); }

void AESHelper::Reset() { Values() = CipherValues{}; }

Platform::Result<std::string> AESHelper::Encrypt(std::string_view value) {
  if (value.empty()) return std::string();
  return Encrypt(value, Values().publicKey);
}

Platform::Result<std::string> AESHelper::Encrypt(std::string_view value, std::string_view key) {
  if (value.empty()) return std::string();
  if (!IsConfigured()) return NotConfigured();
  return Platform::AesCbc::EncryptToBase64(value, key, Values().iv);
}

Platform::Result<std::string> AESHelper::Decrypt(std::string_view value) {
  if (value.empty()) return std::string();
  return Decrypt(value, Values().publicKey);
}

Platform::Result<std::string> AESHelper::Decrypt(std::string_view value, std::string_view key) {
  if (value.empty()) return std::string();
  if (!IsConfigured()) return NotConfigured();
  return Platform::AesCbc::DecryptFromBase64(value, key, Values().iv);
}

}  // namespace Protocol
