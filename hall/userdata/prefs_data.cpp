/*
 * Keeps one int or text setting in memory and writes every change through to its store. The store
 * is read only in the constructor, so a later change of the same key by other code is not seen
 * here. For texts the constructor chosen fixes the store: _secrets stays null for the plain
 * preferences.
 */
#include "hall/userdata/prefs_data.h"

#include <utility>

#include "platform/core/crypto/credential_store.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"

namespace Hall {
namespace {
constexpr std::string_view kTag = "PrefsData";
}  // namespace

// Members are initialised in declaration order, so _key already holds the moved text when _value
// looks it up.
PrefsDataInt::PrefsDataInt(std::string key, int defaultValue)
    : _key(std::move(key)), _value(Platform::PlayerPrefs::GetInt(_key, defaultValue)), _defaultValue(defaultValue) {}

void PrefsDataInt::SetValue(int value) {
  _value = value;
  Platform::PlayerPrefs::SetInt(_key, value);
}

void PrefsDataInt::Delete() {
  _value = _defaultValue;
  Platform::PlayerPrefs::DeleteKey(_key);
}

// defaultValue is moved last, because the lookup for _value still reads it.
PrefsDataString::PrefsDataString(std::string key, std::string defaultValue)
    : _key(std::move(key)),
      _value(Platform::PlayerPrefs::GetString(_key, defaultValue)),
      _defaultValue(std::move(defaultValue)) {}

PrefsDataString::PrefsDataString(std::string key, std::string defaultValue, Platform::CredentialStore& secrets)
    : _key(std::move(key)), _defaultValue(std::move(defaultValue)), _secrets(&secrets) {
  // A missing entry gives the default, which is not written back.
  _value = secrets.Get(_key).value_or(_defaultValue);
}

void PrefsDataString::SetValue(std::string_view value) {
  _value.assign(value);
  if (_secrets == nullptr) {
    Platform::PlayerPrefs::SetString(_key, value);
    return;
  }
  const Platform::Status stored = _secrets->Set(_key, value);
  // The store's message names the entry, never its value.
  if (!stored) Platform::Log::Error(kTag, "\"", _key, "\" not stored: ", stored.message());
}

void PrefsDataString::Delete() {
  _value = _defaultValue;
  if (_secrets == nullptr) {
    Platform::PlayerPrefs::DeleteKey(_key);
    return;
  }
  const Platform::Status removed = _secrets->Remove(_key);
  if (!removed) Platform::Log::Error(kTag, "\"", _key, "\" not removed: ", removed.message());
}

}  // namespace Hall
