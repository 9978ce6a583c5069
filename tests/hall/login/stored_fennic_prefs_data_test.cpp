// The account store across runs: which value lives where, and what a
// damaged credential file leaves of the stored sign-in.

#include "hall/login/stored_fennic_prefs_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/app_version.h"
#include "platform/core/crypto/file_credential_store.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/support/temp_folder.h"

namespace Hall {
namespace {

namespace fs = std::filesystem;
using Platform::PlayerPrefs;

// Distinctive texts, so that finding either one in the data folder can only mean the secret itself
// was written there.
constexpr const char* kPassword = "pw-Secret-381";
constexpr const char* kToken = "tok-7f3e9a1c55";

// Every byte the data folder holds outside the credential store's files.
std::string EverythingButCredentials() {
  // Written out first, because the scan below reads files and would miss a value still held only
  // in memory.
  PlayerPrefs::Save();
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(Platform::Paths::PersistentDataPath())) {
    const std::string name = entry.path().filename().string();
    // The two credential files are where the secrets belong, so they are left out by name at
    // whatever depth they lie.
    if (!entry.is_regular_file() || name == Platform::FileCredentialStore::kStoreFileName ||
        name == Platform::FileCredentialStore::kKeyFileName) {
      continue;
    }
    // Binary mode keeps the bytes as they are on disk, so the search is not misled by line-end
    // translation.
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

class StoredFennicPrefsDataTest : public ::testing::Test {
 protected:
  static void StoreSignIn(Protocol::FennicPrefsData& prefs) {
    prefs.SetAccountEmail("ada@example.org");
    prefs.SetAccountPswd(kPassword);
    prefs.SetGameVersion(Platform::AppVersion());
    prefs.SetUId(1042);
    prefs.SetUToken(kToken);
  }
  // The app closing and starting again.
  static std::unique_ptr<Protocol::FennicPrefsData> Reopen() {
    // Closing before opening means that what a test reads next has outlasted the close.
    PlayerPrefs::Close();
    return OpenFennicPrefsData();
  }

  // googletest builds a new fixture for each test, so this is constructed before the body runs and
  // outlives the stores opened there.
  Tessary::Controller::Testing::ScratchPrefs prefs;
};

TEST_F(StoredFennicPrefsDataTest, TheSecretsStayInTheCredentialStoreAndTheRestInThePreferences) {
  StoreSignIn(*OpenFennicPrefsData());
  auto reopened = Reopen();
  EXPECT_EQ(reopened->uAccountEmail(), "ada@example.org");
  EXPECT_EQ(reopened->uAccountPswd(), kPassword);
  EXPECT_EQ(reopened->gameVersion(), Platform::AppVersion());
  EXPECT_EQ(reopened->uId(), 1042);
  EXPECT_EQ(reopened->uToken(), kToken);
  EXPECT_FALSE(reopened->NeedPostLogin());

  EXPECT_EQ(PlayerPrefs::GetString("fennicemail"), "ada@example.org");
  EXPECT_EQ(PlayerPrefs::GetString("fennicgameversion"), Platform::AppVersion());
  EXPECT_EQ(PlayerPrefs::GetInt("fennicuserid"), 1042);
  // Absence under these two names does not rule out another name, hence the search through the raw
  // bytes below.
  EXPECT_FALSE(PlayerPrefs::HasKey("fennicpassward"));
  EXPECT_FALSE(PlayerPrefs::HasKey("fennicusertoken"));
  const std::string plain = EverythingButCredentials();
  EXPECT_EQ(plain.find(kPassword), std::string::npos);
  EXPECT_EQ(plain.find(kToken), std::string::npos);
}

TEST_F(StoredFennicPrefsDataTest, ForgettingRemovesTheKeysAndTheNextStartSignsIn) {
  StoreSignIn(*OpenFennicPrefsData());
  {
    // The block ends this store's life before the next Reopen closes the preferences, so the two
    // do not overlap.
    auto stored = Reopen();
    stored->DeleteBaseUserData();
    stored->DeleteEmailPwd();
  }
  auto reopened = Reopen();
  EXPECT_TRUE(reopened->NeedPostLogin());
  EXPECT_EQ(reopened->uId(), 0);
  EXPECT_EQ(reopened->uToken(), "");
  EXPECT_EQ(reopened->uAccountPswd(), "");
  // The getters give 0 or an empty text for a missing value, so the raw keys are checked to show
  // they are really gone.
  for (const char* key : {"fennicemail", "fennicgameversion", "fennicuserid"}) EXPECT_FALSE(PlayerPrefs::HasKey(key));
}

// A credential file that is missing, cut short or altered loses the token
// (and the password) but never yields another value; the id alone does not
// let the stored sign-in serve.
TEST_F(StoredFennicPrefsDataTest, ADamagedOrMissingCredentialFileReadsAsNoToken) {
  const struct {
    const char* name;
    void (*damage)(const fs::path& store);
  } cases[] = {
      {"missing", [](const fs::path& store) { fs::remove(store); }},
      {"cut short", [](const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 2); }},
      {"altered",
       [](const fs::path& store) {
         std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(file)), {});
         // XOR with a nonzero value changes each byte it touches, and the length stays the same:
         // in a 90-byte file, bytes 30, 37 and so on up to 86 change, and 0x41 becomes 0x1b.
         for (std::size_t at = bytes.size() / 3; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
         // Reading left the shared file position at the end; without the rewind the altered bytes
         // would be appended instead of replacing the old ones.
         file.seekp(0);
         file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
       }},
  };
  for (const auto& c : cases) {
    // Stored afresh for each case, since the case before has ruined the credential file.
    StoreSignIn(*OpenFennicPrefsData());
    // Closed before the damage, so that the reopened store meets the damaged file as a new run
    // would.
    PlayerPrefs::Close();
    c.damage(fs::path(Platform::Paths::PersistentDataPath()) / Platform::FileCredentialStore::kStoreFileName);
    auto reopened = OpenFennicPrefsData();
    EXPECT_EQ(reopened->uToken(), "") << c.name;
    EXPECT_EQ(reopened->uAccountPswd(), "") << c.name;
    // The id lives in the preferences, which the damage does not touch.
    EXPECT_EQ(reopened->uId(), 1042) << c.name;
    EXPECT_TRUE(reopened->NeedPostLogin()) << c.name;
  }
}

}  // namespace
}  // namespace Hall
