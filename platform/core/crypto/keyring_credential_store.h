#pragma once
// Secrets in the desktop keyring through libsecret. The library is loaded
// when this store is asked for, so nothing else links GLib, and a machine
// without it simply has no keyring.

#include <memory>

#include "platform/core/crypto/credential_store.h"

namespace Platform {

class KeyringCredentialStore final : public CredentialStore {
 public:
  // Fails when libsecret is not installed or no Secret Service answers.
  static Result<std::unique_ptr<KeyringCredentialStore>> Connect();

  std::optional<std::string> Get(std::string_view name) const override;
  Status Set(std::string_view name, std::string_view secret) override;
  Status Remove(std::string_view name) override;

  struct Library;

 private:
  explicit KeyringCredentialStore(const Library& library) : _library(library) {}
  const Library& _library;
};

}  // namespace Platform
