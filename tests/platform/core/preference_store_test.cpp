/*
 * Checks the SQLite-backed store: exact values after reopening, strict key and type matching,
 * deletion, and what Open does with damaged or unusable files. The fixture gives each test its own
 * file path, and most tests close a store by leaving its scope and open it again to see what
 * reached the disk. Damage and open failures are also checked through captured log messages.
 */
#include "platform/core/preference_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Stream buffer iterators copy raw bytes, zeros and whitespace included. A file that cannot be
// opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are written out before
// the caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // EXPECT is used because ASSERT returns without a value and does not compile in a function that
  // returns one. The store is moved out, so the caller owns it and decides when it closes.
  PreferenceStore OpenStore() {
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store.ok()) << store.error();
    return std::move(store).value();
  }

  ScratchFolder scratch;
  // Built from scratch, so it must be declared after it. This is only a path; no file exists until
  // a store is opened.
  fs::path file = scratch.path() / "prefs.sqlite3";
};

TEST_F(PreferenceStoreTest, ValuesComeBackExactlyAfterReopening) {
  const std::pair<std::string, int> ints[] = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -42}};
  const std::pair<std::string, float> floats[] = {{"tenth", 0.1f}, {"big", 3.0e38f}, {"small", -1.5e-30f}};
  // The s suffix on the "nul" value keeps all three characters; a plain literal would end at the
  // zero byte.
  const std::pair<std::string, std::string> texts[] = {
      {"empty", ""},
      {"utf8", "h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C"},
      {"nul", "a\0b"s},
      {"'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},  // stored as given, never read as SQL
      {"", "the empty key is a key"},
  };
  {
    // The inner scope closes this store, so the values read below come from the file and not from
    // the object that wrote them.
    PreferenceStore store = OpenStore();
    for (const auto& [key, value] : ints) ASSERT_TRUE(store.SetInt(key, value).ok());
    for (const auto& [key, value] : floats) ASSERT_TRUE(store.SetFloat(key, value).ok());
    for (const auto& [key, value] : texts) ASSERT_TRUE(store.SetString(key, value).ok());
  }
  const PreferenceStore store = OpenStore();
  // The defaults 7, 7.0f and "default" are not among the stored values, so a missing key cannot
  // pass. Floats are compared exactly, with no tolerance.
  for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 7), value) << key;
  for (const auto& [key, value] : floats) EXPECT_EQ(store.GetFloat(key, 7.0f), value) << key;
  for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key, "default"), value) << key;
}

TEST_F(PreferenceStoreTest, KeysAreCaseSensitiveAndTypesDoNotMix) {
  PreferenceStore store = OpenStore();
  ASSERT_TRUE(store.SetInt("Score", 1).ok());
  ASSERT_TRUE(store.SetString("score", "12").ok());
  ASSERT_TRUE(store.SetFloat("volume", 0.5f).ok());

  EXPECT_EQ(store.GetInt("Score", -1), 1);
  EXPECT_EQ(store.GetString("score", "-"), "12");
  // Both "Score" and "score" exist, so a lookup that ignored case would find one.
  EXPECT_FALSE(store.HasKey("SCORE"));

  // Asking for another type than the one stored gives the default.
  EXPECT_EQ(store.GetInt("score", -1), -1);
  // The stored int 1 is not converted to 1.0f, and likewise "12" above is not parsed as a number.
  EXPECT_EQ(store.GetFloat("Score", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("Score", "-"), "-");
  EXPECT_EQ(store.GetInt("volume", -1), -1);
  EXPECT_EQ(store.GetInt("missing", -1), -1);

  // Setting another type replaces the value and its type.
  ASSERT_TRUE(store.SetInt("score", 12).ok());
  // The key holds one value of one type: after SetInt the old text "12" is gone, so GetString
  // falls back to its default.
  EXPECT_EQ(store.GetInt("score", -1), 12);
  EXPECT_EQ(store.GetString("score", "-"), "-");
}

TEST_F(PreferenceStoreTest, DeleteRemovesOneKeyOrAll) {
  PreferenceStore store = OpenStore();
  ASSERT_TRUE(store.SetInt("a", 1).ok());
  ASSERT_TRUE(store.SetInt("b", 2).ok());
  ASSERT_TRUE(store.SetString("c", "3").ok());
  EXPECT_TRUE(store.HasKey("a"));

  ASSERT_TRUE(store.DeleteKey("a").ok());
  // Deleting a key that does not exist counts as success.
  ASSERT_TRUE(store.DeleteKey("never there").ok());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_TRUE(store.HasKey("b"));

  ASSERT_TRUE(store.DeleteAll().ok());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  ASSERT_TRUE(store.SetInt("a", 4).ok());  // still usable afterwards
  // A second store opens the file while the first is still open, so the write must already be
  // visible outside the store that made it.
  EXPECT_EQ(OpenStore().GetInt("a"), 4);
}

TEST_F(PreferenceStoreTest, FileUsesTheWriteAheadLog) {
  PreferenceStore store = OpenStore();
  ASSERT_TRUE(store.SetInt("a", 1).ok());
  ASSERT_TRUE(store.Save().ok());
  const std::string header = ReadBytes(file).substr(0, 20);
  // The signature is 15 characters and a zero byte, 16 in all; the s suffix keeps that zero in the
  // comparison.
  ASSERT_EQ(header.substr(0, 16), "SQLite format 3\0"s);
  EXPECT_EQ(header[18], 2);  // file format 2: write-ahead log
  EXPECT_EQ(header[19], 2);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndAFreshStoreTakesItsPlace) {
  // A store spread over many pages, so scribbling in its middle breaks its trees.
  std::string pages;
  {
    PreferenceStore store = OpenStore();
    // The values alone come to 2000 * 40 = 80000 bytes, well past the 16384 required below.
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(40, 'x')).ok());
    ASSERT_TRUE(store.Save().ok());
  }
  // Read after the scope has closed the store, so the pages are in the main file and not waiting
  // in the write-ahead log.
  pages = ReadBytes(file);
  ASSERT_GT(pages.size(), 16384u);
  std::string scribbled = pages;
  // Starting at 8192 leaves the SQLite header intact, so the file still looks like a database and
  // the damage has to be found in its pages. A step of 97 hits each 4096-byte stretch about 42
  // times.
  for (std::size_t i = 8192; i < scribbled.size(); i += 97) scribbled[i] = static_cast<char>(0xA5);

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"not a database", std::string(5000, 'z')},
      {"scribbled pages", scribbled},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Both cases use the same folder and the first broken copy stays there, so the second must get
    // the next free number: .corrupt-1, then .corrupt-2.
    ++n;
    // Side files left from an earlier database must not be applied to the bytes written next. +=
    // works on a temporary copy of the path and appends without a separator; remove does not mind
    // a missing file.
    fs::remove(fs::path(file) += "-wal");
    fs::remove(fs::path(file) += "-shm");
    WriteBytes(file, c.bytes);
    ScopedLogCapture log;
    {
      auto store = PreferenceStore::Open(file);
      ASSERT_TRUE(store.ok()) << c.name << ": " << store.error();
      EXPECT_TRUE(log.Contains("is damaged")) << c.name << ": " << log.Joined();
      EXPECT_TRUE(log.Contains(".corrupt-" + std::to_string(n))) << c.name;
      // key1 was in the store before the scribbling, so its absence shows that the new store
      // starts empty.
      EXPECT_FALSE(store->HasKey("key1")) << c.name;
      ASSERT_TRUE(store->SetInt("fresh", n).ok()) << c.name;
    }
    // The broken copy is kept as it was, and the new file holds what came after.
    EXPECT_EQ(ReadBytes(fs::path(file) += ".corrupt-" + std::to_string(n)), c.bytes) << c.name;
    // Reopening must find a healthy file; the fresh value would be gone if the store had been
    // replaced again.
    EXPECT_EQ(OpenStore().GetInt("fresh"), n) << c.name;
  }
}

TEST_F(PreferenceStoreTest, FileThatCannotBeOpenedIsAFailureAndIsLeftAlone) {
  // The subfolder makes the obstacle non-empty, so the check below also shows that its contents
  // were kept.
  fs::create_directories(file / "inside");  // a folder where the file should be
  ScopedLogCapture log;
  auto store = PreferenceStore::Open(file);
  ASSERT_FALSE(store.ok());
  EXPECT_FALSE(store.error().empty());
  EXPECT_TRUE(log.Contains("cannot open")) << log.Joined();
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  // Moving aside is for damaged databases only; something that cannot be opened stays under its
  // own name.
  EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-1"));

  // Open does not create missing parent folders; it fails instead.
  auto missingFolder = PreferenceStore::Open(scratch.path() / "no" / "such" / "folder" / "prefs.sqlite3");
  EXPECT_FALSE(missingFolder.ok());
}

TEST_F(PreferenceStoreTest, InMemoryStoreWorksAndWritesNothing) {
  auto store = PreferenceStore::InMemory();
  ASSERT_TRUE(store.ok()) << store.error();
  ASSERT_TRUE(store->SetString("k", "v").ok());
  EXPECT_EQ(store->GetString("k"), "v");
  EXPECT_TRUE(store->Save().ok());
  EXPECT_TRUE(store->file().empty());
  // The fixture's file path is never opened here, so the scratch folder must still be empty after
  // a set and a save.
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace Platform
