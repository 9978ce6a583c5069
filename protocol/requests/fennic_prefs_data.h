#pragma once
// The account store of the request manager: the stored e-mail and password
// of a bound account, and the app version, user id and access token of the
// last sign-in. The request manager only reads and writes it through this
// interface; the login state gives it a store that persists (the password
// and the token in the credential store). Without one it keeps them in
// memory for the run.

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/messages/account_records.h"

namespace Protocol {

class FennicPrefsData {
 public:
  virtual ~FennicPrefsData() = default;

  virtual std::string uAccountEmail() const = 0;
  virtual std::string uAccountPswd() const = 0;
  virtual std::string gameVersion() const = 0;
  virtual std::int32_t uId() const = 0;
  virtual std::string uToken() const = 0;

  virtual void SetAccountEmail(std::string_view email) = 0;
  virtual void SetAccountPswd(std::string_view password) = 0;
  virtual void SetGameVersion(std::string_view version) = 0;
  virtual void SetUId(std::int32_t uid) = 0;
  virtual void SetUToken(std::string_view token) = 0;

  // Keeps the current app version, the user id and the token of a sign-in
  // answer.
  void PrefsData(const GameMessage::MSGUserData& userData);
  // Forgets version, user id and token.
  void DeleteBaseUserData();
  // Forgets e-mail and password.
  void DeleteEmailPwd();
  // False when the stored version is this app's, and a user id and a token
  // are kept: the stored sign-in still serves and nothing need be posted.
  bool NeedPostLogin() const;
};

// The store of a run without persistence.
class MemoryFennicPrefsData final : public FennicPrefsData {
 public:
  std::string uAccountEmail() const override { return _email; }
  std::string uAccountPswd() const override { return _password; }
  std::string gameVersion() const override { return _version; }
  std::int32_t uId() const override { return _uid; }
  std::string uToken() const override { return _token; }

  void SetAccountEmail(std::string_view email) override { _email = email; }
  void SetAccountPswd(std::string_view password) override { _password = password; }
  void SetGameVersion(std::string_view version) override { _version = version; }
  void SetUId(std::int32_t uid) override { _uid = uid; }
  void SetUToken(std::string_view token) override { _token = token; }

 private:
  std::string _email;
  std::string _password;
  std::string _version;
  std::int32_t _uid = 0;
  std::string _token;
};

}  // namespace Protocol
