/*
 * Keeps secrets as sealed bytes in a map and mirrors that map in a text file: a header line, then
 * one line per entry with the name, a space and Base64. Open settles the key first, then loads the
 * entries without unsealing them; Get unseals a single entry on demand. Set and Remove change a
 * copy of the map, write the copy out whole and adopt it only once the write succeeded, so a
 * failed write leaves the map as it was.
 */
#include "platform/core/crypto/file_credential_store.h"

#include <sys/stat.h>

#include <sstream>
#include <system_error>

#include "platform/core/atomic_file.h"
#include "platform/core/crypto/aes_gcm.h"
#include "platform/core/crypto/base64.h"
#include "platform/core/crypto/random.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

// Both the first line of the store file and part of what is authenticated with each entry.
// Changing this text makes existing files be ignored and existing entries fail to open.
constexpr std::string_view kHeader = "fennic-credentials 1";
constexpr mode_t kPrivate = 0600;
// The name is authenticated with each entry, so an entry moved under another
// name does not open.
std::string Associated(std::string_view name) { return std::string(kHeader) + "\n" + std::string(name); }

// Only the user may read the key; a key file others can read is tightened,
// not refused, so an install copied with loose permissions keeps its secrets.
void KeepPrivate(const std::filesystem::path& path) {
  struct stat info {};
  // The mask 077 covers the group and other bits: mode 0644 leaves 044 and is tightened to 0600,
  // while 0600 leaves 0 and is not touched.
  if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
    Log::Warning("Credentials", path.string(), " was readable by others; now only by the user");
    ::chmod(path.c_str(), kPrivate);
  }
}

// Returns the key in the file, or makes one. The second pass is for a file that appears between
// the existence check and the write: Keep makes that write fail with kFileExists, and the next
// pass reads the key the other process wrote.
Result<std::string> LoadOrMakeKey(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
      KeepPrivate(path);
      Result<std::string> key = ReadWholeFile(path);
      // A key file that cannot be read is an error, not a reason to make a new key: that would cut
      // off every entry sealed under the old one.
      if (!key) return key;
      if (key->size() == AesGcm::kKeyBytes) return key;
      // A key of the wrong size can open nothing; a new one lets the store
      // work again (entries sealed with the old key were lost with it).
      Log::Warning("Credentials", path.string(), " is damaged; a new key replaces it");
      Result<std::string> fresh = Crypto::RandomBytes(AesGcm::kKeyBytes);
      if (!fresh) return fresh;
      if (Status written = WriteFileAtomically(path, *fresh, kPrivate); !written) return written;
      return fresh;
    }
    Result<std::string> fresh = Crypto::RandomBytes(AesGcm::kKeyBytes);
    if (!fresh) return fresh;
    Status written = WriteFileAtomically(path, *fresh, kPrivate, ExistingFile::Keep);
    if (written) return fresh;
    // Another process made the key first: use that one.
    if (written.code() != kFileExists) return written;
  }
  return Result<std::string>::Fail("cannot settle on a key in " + path.string());
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path folder, std::string key)
    : _folder(std::move(folder)), _key(std::move(key)) {}

Result<std::unique_ptr<FileCredentialStore>> FileCredentialStore::Open(const std::filesystem::path& folder) {
  using Opened = Result<std::unique_ptr<FileCredentialStore>>;
  std::error_code error;
  // A folder that already exists leaves the error clear, so later starts pass through here too.
  std::filesystem::create_directories(folder, error);
  if (error) return Opened::Fail("cannot create " + folder.string() + ": " + error.message());
  Result<std::string> key = LoadOrMakeKey(folder / kKeyFileName);
  if (!key) return key.status();
  std::unique_ptr<FileCredentialStore> store(new FileCredentialStore(folder, std::move(*key)));
  store->Load();
  return store;
}

// Reports problems only through the log, so Open still succeeds: a missing, unreadable or foreign
// file leaves the store empty, and a damaged line costs only its own entry.
void FileCredentialStore::Load() {
  const std::filesystem::path path = _folder / kStoreFileName;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  KeepPrivate(path);
  Result<std::string> text = ReadWholeFile(path);
  if (!text) {
    Log::Warning("Credentials", text.error());
    return;
  }
  std::istringstream lines(*text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) {
    Log::Warning("Credentials", path.string(), " is not a credential store; its entries are ignored");
    return;
  }
  int skipped = 0;
  while (std::getline(lines, line)) {
    // With no space in the line, substr(0, npos) takes all of it as the name, and the missing
    // value then marks the line as damaged.
    const std::size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    Result<std::string> sealed = space == std::string::npos ? Result<std::string>::Fail("no value")
                                                            : Base64::Decode(std::string_view(line).substr(space + 1));
    if (!IsValidName(name) || !sealed) {
      ++skipped;
      continue;
    }
    // Only the name and the Base64 form have been checked so far; whether the bytes open is found
    // out in Get. If a name occurs twice, the later line wins.
    _sealed[name] = std::move(*sealed);
  }
  if (skipped > 0) Log::Warning("Credentials", skipped, " damaged line(s) in ", path.string(), " ignored");
}

// Takes the entries as an argument instead of reading _sealed, so callers can write a changed copy
// before they adopt it. The map's order puts the lines in name order.
Status FileCredentialStore::Save(const std::map<std::string, std::string, std::less<>>& entries) const {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [name, sealed] : entries) {
    text += name;
    text += ' ';
    text += Base64::Encode(sealed);
    text += '\n';
  }
  return WriteFileAtomically(_folder / kStoreFileName, text, kPrivate);
}

std::optional<std::string> FileCredentialStore::Get(std::string_view name) const {
  // The name needs no check here, since Load and Set let only valid names into the map.
  const auto it = _sealed.find(name);
  if (it == _sealed.end()) return std::nullopt;
  // Associated must give the same bytes as in Set. A different key, altered bytes or a value
  // copied from another name all end in the failure below.
  Result<std::string> secret = AesGcm::Open(it->second, _key, Associated(name));
  if (!secret) {
    Log::Warning("Credentials", "the entry \"", name, "\" does not open and reads as absent");
    return std::nullopt;
  }
  return std::move(*secret);
}

Status FileCredentialStore::Set(std::string_view name, std::string_view secret) {
  if (!IsValidName(name)) return Status::Fail("not a credential name");
  Result<std::string> sealed = AesGcm::Seal(secret, _key, Associated(name));
  if (!sealed) return sealed.status();
  std::map<std::string, std::string, std::less<>> entries = _sealed;
  entries[std::string(name)] = std::move(*sealed);
  if (Status saved = Save(entries); !saved) return saved;
  _sealed = std::move(entries);
  return Status::Ok();
}

Status FileCredentialStore::Remove(std::string_view name) {
  const auto it = _sealed.find(name);
  // Removing a name that is not there succeeds without rewriting the file.
  if (it == _sealed.end()) return Status::Ok();
  std::map<std::string, std::string, std::less<>> entries = _sealed;
  entries.erase(std::string(name));
  if (Status saved = Save(entries); !saved) return saved;
  _sealed = std::move(entries);
  return Status::Ok();
}

}  // namespace Platform
