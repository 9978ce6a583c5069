/*
 * Chooses the store behind the CredentialStore interface and holds the name rule that both stores
 * apply. Open tries the keyring only when the settings ask for it; a failure there falls through
 * to the file store, whose own failure goes back to the caller.
 */
#include "platform/core/crypto/credential_store.h"

#include "platform/core/crypto/file_credential_store.h"
#include "platform/core/crypto/keyring_credential_store.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace Platform {

bool CredentialStore::IsValidName(std::string_view name) {
  constexpr std::size_t kMaxNameLength = 128;
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    // A space would break the file store's "name value" lines, which split at the first one. Bytes
    // above 127 fail one test or the other, whether char is signed or not.
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

Result<std::unique_ptr<CredentialStore>> CredentialStore::Open(const CredentialStoreSettings& settings) {
  if (settings.useSystemKeyring) {
    Result<std::unique_ptr<KeyringCredentialStore>> keyring = KeyringCredentialStore::Connect();
    if (keyring) return std::unique_ptr<CredentialStore>(std::move(*keyring));
    Log::Warning("Credentials", "no desktop keyring (", keyring.error(), "); secrets stay in the data folder");
  }
  Result<std::unique_ptr<FileCredentialStore>> file =
      FileCredentialStore::Open(settings.folder.empty() ? Paths::PersistentDataPath() : settings.folder);
  if (!file) return file.status();
  return std::unique_ptr<CredentialStore>(std::move(*file));
}

}  // namespace Platform
