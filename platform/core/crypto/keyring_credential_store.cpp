/*
 * Forwards Get, Set and Remove to libsecret's blocking calls through function pointers looked up
 * at run time. Connect comes first: it loads the library and makes a trial lookup, and the store
 * it returns refers to the one table kept for the process. Each call passes a GError that
 * TakeError turns into text and frees, where empty text means success. No secret is cached, so
 * each Get asks the keyring again.
 */
#include "platform/core/crypto/keyring_credential_store.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include "platform/core/log.h"

namespace Platform {

// The few libsecret and GLib entry points the store calls, found at run time.
struct KeyringCredentialStore::Library {
  // decltype does not evaluate its operand, so these pointers take their exact signatures from the
  // headers without creating a link-time reference to libsecret or GLib.
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_clear_sync) clear = nullptr;
  decltype(&secret_password_free) freePassword = nullptr;
  decltype(&g_error_free) freeError = nullptr;

  // The table counts only as a whole, because the store calls these pointers without checking them
  // one by one.
  bool Loaded() const { return store && lookup && clear && freePassword && freeError; }
};

namespace {

using Library = KeyringCredentialStore::Library;

// Loaded once, kept for the process (unloading GLib is not safe).
const Library* LoadLibrary() {
  // A local static is initialised once even if several threads arrive together. A failed load is
  // kept as well, so a library installed later is noticed only by a new process.
  static const Library library = [] {
    Library loaded;
    void* handle = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return loaded;
    loaded.store = reinterpret_cast<decltype(loaded.store)>(::dlsym(handle, "secret_password_store_sync"));
    loaded.lookup = reinterpret_cast<decltype(loaded.lookup)>(::dlsym(handle, "secret_password_lookup_sync"));
    loaded.clear = reinterpret_cast<decltype(loaded.clear)>(::dlsym(handle, "secret_password_clear_sync"));
    loaded.freePassword = reinterpret_cast<decltype(loaded.freePassword)>(::dlsym(handle, "secret_password_free"));
    // This function belongs to GLib, not libsecret; dlsym finds it because it also searches the
    // libraries that the handle depends on.
    loaded.freeError = reinterpret_cast<decltype(loaded.freeError)>(::dlsym(handle, "g_error_free"));
    return loaded;
  }();
  return library.Loaded() ? &library : nullptr;
}

// Entries are found by their name attribute under the application's schema.
const SecretSchema* Schema() {
  // The null name ends the attribute list. With SECRET_SCHEMA_NONE the schema's own name takes
  // part in matching, so changing it or the attribute name would hide entries already stored.
  static const SecretSchema schema = {
      "org.fennic.Credentials", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}};
  return &schema;
}

// Takes the error's message and frees it; empty when there was none.
std::string TakeError(const Library& library, GError* error) {
  if (error == nullptr) return {};
  // The fallback text keeps an error without a message from coming back empty, which callers would
  // take for success.
  std::string message = error->message != nullptr ? error->message : "keyring error";
  library.freeError(error);
  return message;
}

}  // namespace

Result<std::unique_ptr<KeyringCredentialStore>> KeyringCredentialStore::Connect() {
  using Connected = Result<std::unique_ptr<KeyringCredentialStore>>;
  const Library* library = LoadLibrary();
  if (library == nullptr) return Connected::Fail("libsecret is not installed");
  // A lookup that cannot reach the Secret Service fails at once; a missing
  // entry is not an error.
  GError* error = nullptr;
  // The trailing arguments are attribute name and value pairs ended by nullptr. The nullptr before
  // the error is the cancellable, so nothing interrupts the wait for an answer.
  gchar* probe = library->lookup(Schema(), nullptr, &error, "name", "fennic-probe", nullptr);
  if (probe != nullptr) library->freePassword(probe);
  if (std::string failure = TakeError(*library, error); !failure.empty()) return Connected::Fail(std::move(failure));
  return std::unique_ptr<KeyringCredentialStore>(new KeyringCredentialStore(*library));
}

std::optional<std::string> KeyringCredentialStore::Get(std::string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  // The C interface needs a terminated string, which a string_view does not promise.
  const std::string key(name);
  GError* error = nullptr;
  gchar* secret = _library.lookup(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  if (std::string failure = TakeError(_library, error); !failure.empty()) {
    Log::Warning("Credentials", "the keyring did not answer for \"", name, "\": ", failure);
  }
  // The lookup gives null both for a missing entry and after an error, so both read as absent;
  // only the error was logged.
  if (secret == nullptr) return std::nullopt;
  std::string value(secret);
  // The lookup's result belongs to the caller and must go back through libsecret's own function,
  // after the copy is made.
  _library.freePassword(secret);
  return value;
}

Status KeyringCredentialStore::Set(std::string_view name, std::string_view secret) {
  if (!IsValidName(name)) return Status::Fail("not a credential name");
  // The keyring takes C strings.
  if (secret.find('\0') != std::string_view::npos) return Status::Fail("a secret cannot hold a NUL byte");
  const std::string key(name);
  const std::string value(secret);
  const std::string label = "Fennic " + key;
  GError* error = nullptr;
  // Storing under a name that already exists updates that entry, because the attributes match.
  _library.store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error, "name",
                 key.c_str(), nullptr);
  if (std::string failure = TakeError(_library, error); !failure.empty()) return Status::Fail(failure);
  return Status::Ok();
}

Status KeyringCredentialStore::Remove(std::string_view name) {
  // Set refuses such a name, so there is nothing to remove.
  if (!IsValidName(name)) return Status::Ok();
  const std::string key(name);
  GError* error = nullptr;
  // When nothing matches, clear returns false without setting an error. Judging by the error alone
  // makes removing an absent entry succeed.
  _library.clear(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  if (std::string failure = TakeError(_library, error); !failure.empty()) return Status::Fail(failure);
  return Status::Ok();
}

}  // namespace Platform
