#pragma once
// Secrets by name (the stored password, the access token), kept encrypted at
// rest. Open() picks the store the settings ask for: the file store in the
// persistent data folder by default, the desktop keyring (the Secret Service,
// through libsecret) only when asked.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Platform {

struct CredentialStoreSettings {
  // Where the file store keeps its files, created when missing; empty for
  // the persistent data folder.
  std::filesystem::path folder;
  // Use the desktop keyring. When no keyring answers, the file store is used
  // instead, with a warning.
  bool useSystemKeyring = false;
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  static Result<std::unique_ptr<CredentialStore>> Open(const CredentialStoreSettings& settings);

  // Absent when never set or removed.
  virtual std::optional<std::string> Get(std::string_view name) const = 0;
  virtual Status Set(std::string_view name, std::string_view secret) = 0;
  virtual Status Remove(std::string_view name) = 0;

  // Names are 1-128 printable ASCII characters without spaces.
  static bool IsValidName(std::string_view name);
};

}  // namespace Platform
