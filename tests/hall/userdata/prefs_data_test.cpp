/*
 * Checks the wrappers that hold one stored value each, in PlayerPrefs or, when a credential store
 * is passed in, in that store alone. Value answers from a copy read at creation, while SetValue
 * and Delete change both the copy and the store. To prove that a change reached the disk, the
 * tests close and reopen the storage before reading again.
 */
#include "hall/userdata/prefs_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/crypto/credential_store.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/support/temp_folder.h"

namespace Hall {
namespace {

using Platform::PlayerPrefs;

class PrefsDataTest : public ::testing::Test {
 protected:
  // The app closing and starting again: the store is read from disk anew.
  static void Restart() { PlayerPrefs::Close(); }

  Tessary::Controller::Testing::ScratchPrefs prefs;
};

TEST_F(PrefsDataTest, ReadsOnceWritesThroughAndDeletes) {
  PlayerPrefs::SetInt("rounds", 4);
  PlayerPrefs::SetString("email", "ada@example.org");
  PrefsDataInt rounds("rounds", 1);
  PrefsDataInt absent("never", 9);
  PrefsDataString email("email");
  EXPECT_EQ(rounds.Value(), 4);
  EXPECT_EQ(absent.Value(), 9);
  EXPECT_EQ(email.Value(), "ada@example.org");

  PlayerPrefs::SetInt("rounds", 40);  // changed behind the wrapper's back
  EXPECT_EQ(rounds.Value(), 4);       // read once, at creation

  // No separate save call follows: SetValue alone must get the values to where a restart finds
  // them.
  rounds.SetValue(5);
  email.SetValue("bob@example.org");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("rounds"), 5);
  EXPECT_EQ(PrefsDataString("email").Value(), "bob@example.org");

  rounds.Delete();
  email.Delete();
  // After Delete the wrapper gives the default from its constructor, 1, not the last value set.
  EXPECT_EQ(rounds.Value(), 1);
  EXPECT_EQ(email.Value(), "");
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("rounds"));
  EXPECT_FALSE(PlayerPrefs::HasKey("email"));
  EXPECT_EQ(PrefsDataInt("rounds", 1).Value(), 1);
}

TEST_F(PrefsDataTest, ASecretLivesInTheCredentialStoreOnly) {
  // Declared first and so destroyed last, after the stores opened over it.
  TestSupport::TempFolder secretsFolder;
  auto opened = Platform::CredentialStore::Open({secretsFolder.path(), false});
  ASSERT_TRUE(opened) << opened.error();
  std::unique_ptr<Platform::CredentialStore> secrets = std::move(opened.value());

  PrefsDataString token("fennicusertoken", "", *secrets);
  EXPECT_EQ(token.Value(), "");
  token.SetValue("tok-3f9a");
  EXPECT_EQ(secrets->Get("fennicusertoken"), "tok-3f9a");
  EXPECT_FALSE(PlayerPrefs::HasKey("fennicusertoken"));

  // Another run: a fresh store over the same folder reads it back.
  secrets.reset();
  auto reopened = Platform::CredentialStore::Open({secretsFolder.path(), false});
  ASSERT_TRUE(reopened);
  PrefsDataString again("fennicusertoken", "", *reopened.value());
  EXPECT_EQ(again.Value(), "tok-3f9a");
  // The secret must not stand in plain text in any file of the store's folder.
  for (const auto& entry : std::filesystem::directory_iterator(secretsFolder.path())) {
    EXPECT_EQ(TestSupport::ReadFile(entry.path()).find("tok-3f9a"), std::string::npos) << entry.path();
  }

  again.Delete();
  EXPECT_EQ(again.Value(), "");
  EXPECT_FALSE(reopened.value()->Get("fennicusertoken"));

  // A write the store refuses is logged by name; the secret stays out of the log.
  Platform::ScopedLogCapture log;
  // The store refuses this name. The wrapper must not fall back to PlayerPrefs, which would leave
  // the secret in ordinary settings.
  PrefsDataString misnamed("not a name", "", *reopened.value());
  misnamed.SetValue("tok-77c1");
  EXPECT_TRUE(log.Contains("\"not a name\" not stored"));
  EXPECT_FALSE(log.Contains("tok-77c1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("not a name"));
}

}  // namespace
}  // namespace Hall
