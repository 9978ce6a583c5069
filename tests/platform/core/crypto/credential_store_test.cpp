/*
 * Exercises the credential store through real files in a scratch folder: an encrypted store file
 * and, beside it, the 32-byte key that opens it. Set and Remove reach the disk at once, so the
 * tests open another store on the same folder to see what was kept. Some tests rewrite one of the
 * two files and check that entries which no longer open read as absent, while the store still
 * takes new ones.
 */
#include "platform/core/crypto/file_credential_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/atomic_file.h"
#include "platform/core/crypto/random.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

class CredentialStoreTest : public testing::Test {
 protected:
  // Builds a new store from the files, which is how the tests reopen it. A failed open is recorded
  // and gives null.
  std::unique_ptr<CredentialStore> OpenStore() {
    Result<std::unique_ptr<CredentialStore>> store = CredentialStore::Open({_folder});
    EXPECT_TRUE(store) << store.error();
    return store ? std::move(*store) : nullptr;
  }
  std::filesystem::path StoreFile() const { return _folder / FileCredentialStore::kStoreFileName; }
  std::filesystem::path KeyFile() const { return _folder / FileCredentialStore::kKeyFileName; }
  std::string StoreText() const { return ReadWholeFile(StoreFile()).value_or(""); }
  void WriteStoreText(const std::string& text) const { std::ofstream(StoreFile(), std::ios::binary) << text; }

  // Must stay above _folder, whose initialiser calls path() on it; members are built in
  // declaration order.
  ScratchFolder _scratch;
  // One level down, so that Open has a folder to create.
  const std::filesystem::path _folder = _scratch.path() / "data";
};

TEST_F(CredentialStoreTest, SecretsPersistEncryptedAndPrivate) {
  {
    std::unique_ptr<CredentialStore> store = OpenStore();
    EXPECT_FALSE(store->Get("fennicpassward"));
    ASSERT_TRUE(store->Set("fennicpassward", "hunter2-Zoë"));
    ASSERT_TRUE(store->Set("fennicusertoken", "tok-123"));
    ASSERT_TRUE(store->Set("fennicusertoken", "tok-456"));
    ASSERT_TRUE(store->Set("empty", ""));
  }
  std::unique_ptr<CredentialStore> reopened = OpenStore();
  EXPECT_EQ(reopened->Get("fennicpassward"), "hunter2-Zoë");
  EXPECT_EQ(reopened->Get("fennicusertoken"), "tok-456");
  // An empty secret is a value, not the same as an absent one.
  EXPECT_EQ(reopened->Get("empty"), "");
  ASSERT_TRUE(reopened->Remove("fennicpassward"));
  ASSERT_TRUE(reopened->Remove("never-set"));
  EXPECT_FALSE(OpenStore()->Get("fennicpassward"));

  EXPECT_EQ(ModeOf(KeyFile()), 0600u);
  EXPECT_EQ(ModeOf(StoreFile()), 0600u);
  const std::string text = StoreText();
  EXPECT_EQ(text.find("tok-456"), std::string::npos);
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  // Only the two files: every write went through a temporary that is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), {}), 2);
}

TEST_F(CredentialStoreTest, DamagedEntriesReadAsAbsentAndOthersSurvive) {
  {
    std::unique_ptr<CredentialStore> store = OpenStore();
    ASSERT_TRUE(store->Set("a", "first secret"));
    ASSERT_TRUE(store->Set("b", "second secret"));
    ASSERT_TRUE(store->Set("c", "third secret"));
  }
  const std::string original = StoreText();
  // Gives the offsets of an entry's first character and of its closing line break. The search
  // includes the line break before the name, so it can't match inside a value, and the + 1 steps
  // over it.
  auto lineOf = [&](const std::string& name) {
    const std::size_t start = original.find("\n" + name + " ") + 1;
    return std::make_pair(start, original.find('\n', start));
  };

  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> readable;
  };
  std::string flipped = original;
  // Offset 10 is past the name and the space, inside the value. Trading A and B keeps it Base64,
  // so only the decryption can notice.
  flipped[lineOf("b").first + 10] = flipped[lineOf("b").first + 10] == 'A' ? 'B' : 'A';
  std::string swapped = original;
  {
    const auto [aStart, aEnd] = lineOf("a");
    const auto [bStart, bEnd] = lineOf("b");
    const std::string aValue = original.substr(aStart + 2, aEnd - aStart - 2);
    const std::string bValue = original.substr(bStart + 2, bEnd - bStart - 2);
    // Both values stay intact and only trade names; c follows from bEnd unchanged. That neither
    // reads shows a value is tied to its name.
    swapped = original.substr(0, aStart) + "a " + bValue + "\nb " + aValue + original.substr(bEnd);
  }
  // The two cuts in c differ: 12 - 2 = 10 value characters are no whole Base64 groups, while 16
  // decode to 12 bytes and must be refused later, on opening.
  const Case cases[] = {
      {"one byte changed", flipped, {"a", "c"}},
      {"entries swapped between names", swapped, {"c"}},
      {"truncated mid-line", original.substr(0, lineOf("c").first + 12), {"a", "b"}},
      {"truncated mid-line on a Base64 boundary", original.substr(0, lineOf("c").first + 2 + 16), {"a", "b"}},
      {"garbage line in between",
       original.substr(0, lineOf("b").first) + "b !!!\n" + original.substr(lineOf("c").first),
       {"a", "c"}},
      {"not a store", "PK\x03\x04 zip bytes", {}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteStoreText(c.text);
    ScopedLogCapture capture;
    std::unique_ptr<CredentialStore> store = OpenStore();
    const std::map<std::string, std::string> secrets = {
        {"a", "first secret"}, {"b", "second secret"}, {"c", "third secret"}};
    for (const auto& [name, secret] : secrets) {
      const bool readable = std::find(c.readable.begin(), c.readable.end(), name) != c.readable.end();
      EXPECT_EQ(store->Get(name), readable ? std::optional<std::string>(secret) : std::nullopt) << name;
    }
    // All three secrets contain this word, so one in the log would be found.
    EXPECT_FALSE(capture.Contains("secret"));
    // The store keeps working after damage.
    ASSERT_TRUE(store->Set("d", "fourth secret"));
    EXPECT_EQ(OpenStore()->Get("d"), "fourth secret");
  }
}

TEST_F(CredentialStoreTest, AnotherKeyOpensNothing) {
  ASSERT_TRUE(OpenStore()->Set("fennicusertoken", "tok"));
  // A key of the right size, but not the one the entry was written with: the store opens without
  // error and the entry is just absent.
  ASSERT_TRUE(WriteFileAtomically(KeyFile(), Crypto::RandomBytes(32).value(), 0600));
  EXPECT_FALSE(OpenStore()->Get("fennicusertoken"));

  // A key file of the wrong size is replaced by a new key.
  std::ofstream(KeyFile(), std::ios::binary) << "short";
  std::unique_ptr<CredentialStore> store = OpenStore();
  EXPECT_FALSE(store->Get("fennicusertoken"));
  ASSERT_TRUE(store->Set("fennicusertoken", "again"));
  EXPECT_EQ(OpenStore()->Get("fennicusertoken"), "again");
  EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
}

// The key itself is kept, so x still reads; opening the store corrects the mode and logs it.
TEST_F(CredentialStoreTest, LooseKeyPermissionsAreTightened) {
  ASSERT_TRUE(OpenStore()->Set("x", "y"));
  ::chmod(KeyFile().c_str(), 0644);
  ScopedLogCapture capture;
  EXPECT_EQ(OpenStore()->Get("x"), "y");
  EXPECT_EQ(ModeOf(KeyFile()), 0600u);
  EXPECT_TRUE(capture.Contains("readable by others"));
}

TEST_F(CredentialStoreTest, NamesAreChecked) {
  std::unique_ptr<CredentialStore> store = OpenStore();
  // A name ends at a space and an entry at a line break in the store file, so neither may occur in
  // a name. 128 characters are still accepted, 129 are not.
  for (const std::string& bad : {std::string(), std::string("two words"), std::string("line\nbreak"),
                                 std::string(129, 'n'), std::string("tab\t")}) {
    EXPECT_FALSE(store->Set(bad, "v")) << bad;
  }
  EXPECT_TRUE(store->Set(std::string(128, 'n'), "v"));
}

TEST_F(CredentialStoreTest, KeyringAskedForButUnreachableFallsBackToTheFile) {
  // No Secret Service answers on this bus address.
  const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied, since setenv may invalidate what getenv returned.
  const std::string saved = previous != nullptr ? previous : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/fennic-test-bus", 1);
  {
    ScopedLogCapture capture;
    Result<std::unique_ptr<CredentialStore>> store = CredentialStore::Open({_folder, true});
    ASSERT_TRUE(store) << store.error();
    ASSERT_TRUE((*store)->Set("fennicusertoken", "tok"));
    EXPECT_EQ((*store)->Get("fennicusertoken"), "tok");
    EXPECT_TRUE(capture.Contains("no desktop keyring"));
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
  }
  // Tells an unset variable from an empty one, so later tests see the environment as it was.
  if (previous != nullptr) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

TEST_F(CredentialStoreTest, DefaultsToThePersistentDataFolder) {
  Paths::SetPersistentDataPath(_folder);
  Result<std::unique_ptr<CredentialStore>> store = CredentialStore::Open({});
  // Reset before the first assertion, which could leave the test early with the path still set.
  // The store already holds its folder, as the Set below shows.
  Paths::Reset();
  ASSERT_TRUE(store) << store.error();
  ASSERT_TRUE((*store)->Set("fennicpassward", "pw"));
  EXPECT_TRUE(std::filesystem::exists(StoreFile()));
}

TEST_F(CredentialStoreTest, UnwritableFolderIsAnError) {
  // A plain file holds the name, so the folder can't be created, whatever rights the user has.
  std::ofstream(_folder) << "a file where the folder should be";
  EXPECT_FALSE(CredentialStore::Open({_folder}));
}

}  // namespace
}  // namespace Platform
