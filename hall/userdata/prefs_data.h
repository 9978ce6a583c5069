#pragma once
// One value in the device's stored preferences, read once when the wrapper
// is made (the default when the key is absent) and written through on every
// change. A text wrapper bound to a credential store keeps its value there
// instead, encrypted at rest, so a secret (the password, the access token)
// never reaches the plain preferences file.

#include <string>
#include <string_view>

namespace Platform {
class CredentialStore;
}

namespace Hall {

class PrefsDataInt {
 public:
  PrefsDataInt(std::string key, int defaultValue = 0);

  int Value() const { return _value; }
  void SetValue(int value);
  // Back to the default, and the key removed.
  void Delete();

 private:
  std::string _key;
  int _value;
  int _defaultValue;
};

class PrefsDataString {
 public:
  PrefsDataString(std::string key, std::string defaultValue = {});
  // Kept in `secrets` under `key`; the store must outlive the wrapper.
  PrefsDataString(std::string key, std::string defaultValue, Platform::CredentialStore& secrets);

  const std::string& Value() const { return _value; }
  void SetValue(std::string_view value);
  void Delete();

 private:
  std::string _key;
  std::string _value;
  std::string _defaultValue;
  Platform::CredentialStore* _secrets = nullptr;
};

}  // namespace Hall
