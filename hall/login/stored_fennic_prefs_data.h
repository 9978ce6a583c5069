#pragma once
// The request manager's account store as the hall keeps it across runs: the
// e-mail, app version and user id in the stored preferences, the password
// and the access token only in the credential store. Each value is read
// once here and written through on every change. A credential entry that is
// missing or no longer opens reads as empty, so the next start signs in
// afresh instead of using a token it cannot trust.

#include <memory>
#include <string>

#include "hall/userdata/prefs_data.h"
#include "platform/core/crypto/credential_store.h"
#include "protocol/requests/fennic_prefs_data.h"

namespace Hall {

class StoredFennicPrefsData final : public Protocol::FennicPrefsData {
 public:
  static constexpr const char* kEmailKey = "fennicemail";
  static constexpr const char* kPasswordKey = "fennicpassward";
  static constexpr const char* kVersionKey = "fennicgameversion";
  static constexpr const char* kUserIdKey = "fennicuserid";
  static constexpr const char* kTokenKey = "fennicusertoken";

  // Reads the values now; `secrets` holds the password and the token.
  explicit StoredFennicPrefsData(std::unique_ptr<Platform::CredentialStore> secrets);

  std::string uAccountEmail() const override { return _email.Value(); }
  std::string uAccountPswd() const override { return _password.Value(); }
  std::string gameVersion() const override { return _version.Value(); }
  std::int32_t uId() const override { return _userId.Value(); }
  std::string uToken() const override { return _token.Value(); }

  void SetAccountEmail(std::string_view email) override { Keep(_email, email); }
  void SetAccountPswd(std::string_view password) override { Keep(_password, password); }
  void SetGameVersion(std::string_view version) override { Keep(_version, version); }
  void SetUId(std::int32_t uid) override;
  void SetUToken(std::string_view token) override { Keep(_token, token); }

 private:
  // An empty value removes the key instead of storing an empty text.
  static void Keep(PrefsDataString& value, std::string_view text);

  std::unique_ptr<Platform::CredentialStore> _secrets;
  PrefsDataString _email;
  PrefsDataString _password;
  PrefsDataString _version;
  PrefsDataInt _userId;
  PrefsDataString _token;
};

// The account store of this install: the credential store the settings
// name in the persistent data folder. When that cannot be opened the
// account is kept for this run only (logged), and the next run signs in
// again.
std::unique_ptr<Protocol::FennicPrefsData> OpenFennicPrefsData();

}  // namespace Hall
