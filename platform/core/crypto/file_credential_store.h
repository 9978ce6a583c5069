#pragma once
// The default credential store: one file in the persistent data folder. Each entry is
// sealed on its own with AES-256-GCM under a random per-install key kept in a
// key file that only the user may read (mode 0600), and bound to its name. A
// tampered, truncated or misplaced entry reads as absent, never as another
// value, and the other entries survive. Every change rewrites the file
// atomically.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/crypto/credential_store.h"

namespace Platform {

class FileCredentialStore final : public CredentialStore {
 public:
  static constexpr const char* kKeyFileName = "credentials.key";
  static constexpr const char* kStoreFileName = "credentials.store";

  // Reads the key (making one on first use) and the entries in `folder`,
  // which is created when missing. Fails only when the folder or the key
  // cannot be read or written.
  static Result<std::unique_ptr<FileCredentialStore>> Open(const std::filesystem::path& folder);

  // Absent also when the entry no longer opens.
  std::optional<std::string> Get(std::string_view name) const override;
  Status Set(std::string_view name, std::string_view secret) override;
  Status Remove(std::string_view name) override;

 private:
  FileCredentialStore(std::filesystem::path folder, std::string key);
  void Load();
  Status Save(const std::map<std::string, std::string, std::less<>>& entries) const;

  std::filesystem::path _folder;
  std::string _key;
  // Name -> sealed bytes as stored; entries that no longer open are kept as
  // they are, so nothing is lost that a restored key file could still read.
  std::map<std::string, std::string, std::less<>> _sealed;
};

}  // namespace Platform
