#include "protocol/transport/aes_helper.h"

#include "framework/settings/app_configs.h"
#include "platform/core/crypto/aes_cbc.h"

namespace Protocol {

namespace {

using ClientFramework::AppConfigs;

Platform::Status NotConfigured() { return Platform::Status::Fail("the message key and vector are not configured"); }

}  // namespace

bool AESHelper::IsConfigured() { return !AppConfigs::secrets().PublicKey.empty(); }

Platform::Result<std::string> AESHelper::Encrypt(std::string_view value) {
  if (value.empty()) return std::string();
  return Encrypt(value, AppConfigs::secrets().PublicKey);
}

Platform::Result<std::string> AESHelper::Encrypt(std::string_view value, std::string_view key) {
  if (value.empty()) return std::string();
  // A caller's own key replaces only the configured key. The vector still comes from the settings,
  // so this check applies to both forms.
  if (!IsConfigured()) return NotConfigured();
  return Platform::AesCbc::EncryptToBase64(value, key, AppConfigs::secrets().Iv);
}

Platform::Status AESHelper::EncryptInto(std::string_view value, std::string& out) {
  out.clear();
  if (value.empty()) return Platform::Status::Ok();
  if (!IsConfigured()) return NotConfigured();
  return Platform::AesCbc::EncryptToBase64Into(value, AppConfigs::secrets().PublicKey, AppConfigs::secrets().Iv, out);
}

Platform::Result<std::string> AESHelper::Decrypt(std::string_view value) {
  if (value.empty()) return std::string();
  return Decrypt(value, AppConfigs::secrets().PublicKey);
}

Platform::Result<std::string> AESHelper::Decrypt(std::string_view value, std::string_view key) {
  if (value.empty()) return std::string();
  if (!IsConfigured()) return NotConfigured();
  return Platform::AesCbc::DecryptFromBase64(value, key, AppConfigs::secrets().Iv);
}

}  // namespace Protocol
