/*
 * Keeps the account values across runs, each behind its own stored entry, and falls back to a
 * memory-only account when the credential store does not open.
 */
#include "hall/login/stored_fennic_prefs_data.h"

#include <utility>

#include "platform/core/log.h"

namespace Hall {

// _secrets is declared first in the class, so it is already set when it is dereferenced for the
// password and token.
StoredFennicPrefsData::StoredFennicPrefsData(std::unique_ptr<Platform::CredentialStore> secrets)
    : _secrets(std::move(secrets)),
      _email(kEmailKey),
      _password(kPasswordKey, {}, *_secrets),
      _version(kVersionKey),
      _userId(kUserIdKey, 0),
      _token(kTokenKey, {}, *_secrets) {}

void StoredFennicPrefsData::SetUId(std::int32_t uid) {
  // Zero means no user and is also the entry's default, so the key is removed rather than stored.
  if (uid == 0) {
    _userId.Delete();
  } else {
    _userId.SetValue(uid);
  }
}

void StoredFennicPrefsData::Keep(PrefsDataString& value, std::string_view text) {
  if (text.empty()) {
    value.Delete();
  } else {
    value.SetValue(text);
  }
}

std::unique_ptr<Protocol::FennicPrefsData> OpenFennicPrefsData() {
  auto secrets = Platform::CredentialStore::Open({});
  if (!secrets) {
    Platform::Log::Error("FennicPrefsData", "no credential store, the account is kept for this run only: ",
                         secrets.error());
    return std::make_unique<Protocol::MemoryFennicPrefsData>();
  }
  return std::make_unique<StoredFennicPrefsData>(std::move(secrets).value());
}

}  // namespace Hall
