/*
 * Checks the name rules and text formats of the package code on strings alone, with no server and
 * no files. Round trips write a structure, parse it back and compare fields; the negative cases
 * feed altered text to the parsers. The parsers treat a bad entry differently: the version bundle
 * drops it and goes on, while the manifests fail as a whole.
 */
#include <gtest/gtest.h>

#include "framework/packages/backup_address_file.h"
#include "framework/packages/buildin_file_manifest.h"
#include "framework/packages/crc32.h"
#include "framework/packages/package_manifest.h"
#include "framework/packages/package_names.h"
#include "framework/packages/version_bundle.h"
#include "platform/core/log.h"

namespace ClientFramework {
namespace {

TEST(PackageNamesTest, OnlyPlainNamesPass) {
  for (const char* name : {"HallPackage_Test", "v1.2-3", "a"}) EXPECT_TRUE(IsSafePackageName(name)) << name;
  // A name or version is a single path part, so both kinds of slash and a leading dot are out. %2e
  // is a percent-encoded dot: a later step that decodes URLs would turn %2e%2e into "..".
  for (const char* name : {"", ".", "..", ".hidden", "a/b", "a\\b", "a b", "a%2e", "%2e%2e", "a:b"}) {
    EXPECT_FALSE(IsSafePackageName(name)) << name;
    EXPECT_FALSE(IsSafePackageVersion(name)) << name;
  }
  for (const char* name : {"GameEntry.json", "layouts/hall/Main.json"}) {
    EXPECT_TRUE(IsSafePackageFileName(name)) << name;
  }
  // File names may have folders, so each part between slashes matters: a/./b fails on a dot part,
  // a//b and a/ on an empty one.
  for (const char* name : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a/", "a/./b", "C:\\x", "a/%2e%2e/b",
                           "a\nb", "..", "a/.."}) {
    EXPECT_FALSE(IsSafePackageFileName(name)) << name;
  }
}

TEST(Crc32Test, KnownValue) {
  EXPECT_EQ(Crc32::Of("123456789"), 0xCBF43926u);  // the standard check value
  // Feeding 4 and then 5 bytes must give the same value as one call over all 9, so data can be
  // hashed in pieces.
  Crc32 streamed;
  streamed.Update("1234");
  streamed.Update("56789");
  EXPECT_EQ(streamed.Value(), 0xCBF43926u);
  EXPECT_EQ(streamed.Size(), 9u);
}

PackageManifest SampleManifest() {
  PackageManifest manifest;
  manifest.PackageName = "HallPackage_Test";
  manifest.PackageVersion = "7";
  manifest.FileOffset = 32;
  // The altered cases below rely on these numbers: "FileCRC32": 1 matches only the second entry,
  // since 0xDEADBEEF in decimal is 3735928559.
  manifest.Files = {{"layouts/Hall.json", "Hall", 100, 0xDEADBEEFu}, {"Languages.json", "Languages", 40, 1}};
  return manifest;
}

TEST(PackageManifestTest, RoundTrip) {
  const PackageManifest manifest = SampleManifest();
  auto parsed = ParsePackageManifest(WritePackageManifest(manifest), "test", "HallPackage_Test");
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed->PackageVersion, "7");
  EXPECT_EQ(parsed->FileOffset, 32u);
  ASSERT_EQ(parsed->Files.size(), 2u);
  EXPECT_EQ(parsed->FindByAddress("Hall")->FileCRC32, 0xDEADBEEFu);
  EXPECT_EQ(parsed->TotalSize(), 140u);
}

// A hostile or broken manifest never becomes a manifest: no name it carries
// can leave the cache folder.
TEST(PackageManifestTest, HostileManifestsAreRefused) {
  const std::string good = WritePackageManifest(SampleManifest());
  // Replaces the first match in a copy, so each result differs from the good manifest in one
  // place. The quotes in the patterns matter: "Hall" with its quotes skips HallPackage_Test and
  // layouts/Hall.json. EXPECT is used because ASSERT needs a function returning void.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::string cases[] = {
      "not json",
      with("\"layouts/Hall.json\"", "\"../../../etc/passwd\""),
      with("\"layouts/Hall.json\"", "\"/etc/passwd\""),
      with("\"layouts/Hall.json\"", "\"layouts/%2e%2e/x\""),
      with("\"layouts/Hall.json\"", "\"Languages.json\""),  // duplicate file
      with("\"Hall\"", "\"Languages\""),                    // duplicate address
      with("\"HallPackage_Test\"", "\"OtherPackage\""),     // another package's manifest
      with("\"PackageVersion\": \"7\"", "\"PackageVersion\": \"../7\""),
      with("\"FileSize\": 40", "\"FileSize\": 8"),          // shorter than the prefix
      with("\"FileSize\": 40", "\"FileSize\": -1"),
      with("\"FileCRC32\": 1", "\"FileCRC32\": 4294967296"),
      with("\"FileVersion\": 1", "\"FileVersion\": 2"),
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(ParsePackageManifest(text, "test", "HallPackage_Test")) << text;
  }
}

TEST(VersionBundleTest, ReadsVersionsAndDropsUnsafeEntries) {
  Platform::ScopedLogCapture capture;
  auto versions = ParseVersionBundle(R"([{"packageName": "PrePackage_Test", "latestVersion": "3"},
      {"packageName": "../evil", "latestVersion": "1"},
      {"packageName": "HallPackage_Test", "latestVersion": "2/../../x"}])");
  ASSERT_TRUE(versions);
  // Three entries go in and one comes out: the second has an unsafe name, the third an unsafe
  // version.
  ASSERT_EQ(versions->size(), 1u);
  EXPECT_EQ((*versions)[0].latestVersion, "3");
  EXPECT_TRUE(capture.Contains("unsafe"));
  // Wrong structure fails the whole parse: no JSON at all, an object instead of an array, an
  // element that is no object, a name that is no string.
  for (const char* text : {"", "{}", "[1]", R"([{"packageName": 1, "latestVersion": "2"}])"}) {
    EXPECT_FALSE(ParseVersionBundle(text)) << text;
  }
  auto again = ParseVersionBundle(WriteVersionBundle({{"A", "1"}, {"B", "20000"}}));
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)[1].latestVersion, "20000");
}

TEST(BuildinFileManifestTest, ContainsOnlyWithTheSameCrc) {
  BuildinFileManifest manifest;
  manifest.BuildinFiles = {{"PrePackage_Test", "GameEntry.json", 42}};
  auto parsed = ParseBuildinFileManifest(WriteBuildinFileManifest(manifest));
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_TRUE(parsed->Contains("PrePackage_Test", "GameEntry.json", 42));
  // The same file with another CRC counts as absent, which keeps a shipped file from standing in
  // for different content under its name.
  EXPECT_FALSE(parsed->Contains("PrePackage_Test", "GameEntry.json", 43));
  EXPECT_FALSE(parsed->Contains("HallPackage_Test", "GameEntry.json", 42));
  EXPECT_FALSE(ParseBuildinFileManifest(
      R"({"BuildinFiles": [{"PackageName": "P", "FileName": "../x", "FileCRC32": 1}]})"));
}

}  // namespace
}  // namespace ClientFramework

namespace ClientFramework {
namespace {

TEST(BackupAddressTest, OnlyAllowListedHostsPass) {
  const std::vector<std::string> loopback = {"127.0.0.1", "localhost", "::1"};
  // The host decides: port and path do not matter, case is ignored, and the brackets around ::1
  // are not part of the listed name.
  for (const char* address : {"http://127.0.0.1:8081/content", "https://LOCALHOST/x", "http://[::1]:9/", "http://127.0.0.1"}) {
    EXPECT_TRUE(IsAllowedAddress(address, loopback)) << address;
  }
  // An allowed host must be the host itself, not merely appear in the text. In the case with :80@
  // the part before the @ is user information and the host is what follows; in the one with # the
  // host ends at the #.
  for (const char* address : {"http://127.0.0.1.evil.invalid/", "http://evil.invalid#@127.0.0.1/",
                              "http://127.0.0.1:80@evil.invalid/", "http://evil.invalid/127.0.0.1", "ftp://127.0.0.1/",
                              "file:///etc/passwd", "//127.0.0.1/x", "http://127.0.0.1:x/", "http://127.0.0.1%2f@e/",
                              "http:// 127.0.0.1/", ""}) {
    EXPECT_FALSE(IsAllowedAddress(address, loopback)) << address;
  }
  auto parsed = ParseBanksupUrlInfo(R"({"self": "", "bundle": "http://127.0.0.1:5/content", "server": ""})", loopback);
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed->bundle, "http://127.0.0.1:5/content");
  EXPECT_FALSE(ParseBanksupUrlInfo(R"({"self": "", "bundle": "", "server": ""})", loopback)) << "bundle is required";
  // The bundle address is an allowed one; the absent self and server keys cause the refusal. They
  // may be empty, as above, but not left out.
  EXPECT_FALSE(ParseBanksupUrlInfo(R"({"bundle": "http://127.0.0.1/"})", loopback));
}

}  // namespace
}  // namespace ClientFramework
