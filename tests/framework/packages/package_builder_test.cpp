/*
 * Runs PackContent on small sample trees and reads back what it wrote. A test fills the content
 * folder, packs it under a version and parses the resulting version bundle and manifests with the
 * package code's own parsers, so writer and reader are checked against each other. Server files
 * lie under a folder for package and version; the shipped copy lies under yoo with no version in
 * its path. Refused input is recognised by its error text.
 */
#include "framework/packages/package_builder.h"

#include <gtest/gtest.h>

#include "framework/packages/buildin_file_manifest.h"
#include "framework/packages/crc32.h"
#include "framework/packages/package_layout.h"
#include "framework/packages/version_bundle.h"
#include "tests/support/sample_content.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

// The test framework builds a new fixture for each test, so a version packed by one test is not
// seen by another.
class PackageBuilderTest : public ::testing::Test {
 protected:
  PackOptions Options(const std::string& version) {
    return PackOptions{content.path(), out.path(), shipped.path(), version};
  }
  fs::path HostFolder() const { return out / "fennic/ostrel/PC/1.0.0"; }

  TestSupport::TempFolder content, out, shipped;
};

TEST_F(PackageBuilderTest, WritesTheHostLayoutAndTheShippedCopy) {
  TestSupport::WriteSampleContent(content, {{"PrePackage_Test", {{"GameEntry.json", "{}"}}},
                                            {"HallPackage_Test", {{"layouts/Hall.json", "hall"},
                                                                  {"Languages.json", "texts"}}}});
  auto report = PackContent(Options("5"));
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->HostPath, "fennic/ostrel/PC/1.0.0");

  auto versions = ParseVersionBundle(TestSupport::ReadFile(HostFolder() / "version_bundle.txt"));
  ASSERT_TRUE(versions);
  ASSERT_EQ(versions->size(), 2u);
  // Either package may come first, as both were packed as version 5.
  EXPECT_EQ((*versions)[0].latestVersion, "5");

  const fs::path versionFolder = HostFolder() / "HallPackage_Test/5";
  EXPECT_EQ(TestSupport::ReadFile(versionFolder / "PackageManifest_HallPackage_Test.version"), "5");
  auto manifest = ParsePackageManifest(
      TestSupport::ReadFile(versionFolder / "PackageManifest_HallPackage_Test_5.json"), "m", "HallPackage_Test");
  ASSERT_TRUE(manifest) << manifest.error();
  const PackageFile* hall = manifest->FindByAddress("Hall");
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->FileName, "layouts/Hall.json");
  // The stored file is the prefix followed by the content, and the manifest
  // describes the stored bytes.
  const std::string stored = TestSupport::ReadFile(versionFolder / "layouts/Hall.json");
  // The prefix counts towards the size: "hall" has 4 bytes and is stored as 36.
  EXPECT_EQ(stored.size(), 32u + 4u);
  EXPECT_EQ(stored.substr(32), "hall");
  EXPECT_EQ(hall->FileSize, stored.size());
  EXPECT_EQ(hall->FileCRC32, Crc32::Of(stored));

  auto buildin = ParseBuildinFileManifest(TestSupport::ReadFile(shipped / "yoo/BuildinFileManifest.json"));
  ASSERT_TRUE(buildin) << buildin.error();
  // Contains also compares the CRC, so the shipped manifest must carry the one of the stored
  // bytes; a CRC over the bare content would not be found.
  EXPECT_TRUE(buildin->Contains("HallPackage_Test", "layouts/Hall.json", hall->FileCRC32));
  EXPECT_EQ(TestSupport::ReadFile(shipped / "yoo/HallPackage_Test/layouts/Hall.json"), stored);
}

TEST_F(PackageBuilderTest, ANewVersionKeepsTheOldOneAndUnchangedFilesKeepTheirCrc) {
  TestSupport::WriteSampleContent(content, {{"HallPackage_Test", {{"a.json", "same"}, {"b.json", "old"}}}});
  ASSERT_TRUE(PackContent(Options("1")));
  // Only b.json changes between the two packs; a.json is packed again from the same bytes.
  content.Write("packages/HallPackage_Test/b.json", "new");
  ASSERT_TRUE(PackContent(Options("2")));
  EXPECT_TRUE(fs::exists(HostFolder() / "HallPackage_Test/1/b.json"));
  auto one = ParsePackageManifest(
      TestSupport::ReadFile(HostFolder() / "HallPackage_Test/1/PackageManifest_HallPackage_Test_1.json"), "1",
      "HallPackage_Test");
  auto two = ParsePackageManifest(
      TestSupport::ReadFile(HostFolder() / "HallPackage_Test/2/PackageManifest_HallPackage_Test_2.json"), "2",
      "HallPackage_Test");
  ASSERT_TRUE(one && two);
  // The CRC covers prefix and content, so equal values also mean that the prefix of a.json came
  // out the same in both versions.
  EXPECT_EQ(one->FindByAddress("a")->FileCRC32, two->FindByAddress("a")->FileCRC32);
  EXPECT_NE(one->FindByAddress("b")->FileCRC32, two->FindByAddress("b")->FileCRC32);
  auto versions = ParseVersionBundle(TestSupport::ReadFile(HostFolder() / "version_bundle.txt"));
  EXPECT_EQ((*versions)[0].latestVersion, "2");
}

TEST_F(PackageBuilderTest, RefusesContentThatCannotBePackedSafely) {
  struct Case {
    const char* what;
    std::map<std::string, std::map<std::string, std::string>> packages;
    std::string version;
    // Part of the error text, enough to tell that the refusal has the intended reason and not
    // another one.
    std::string expected;
  };
  // In the first case x.json and sub/x.json collide because an address drops both folder and
  // extension.
  const Case cases[] = {
      {"two files with one address", {{"P", {{"x.json", "1"}, {"sub/x.json", "2"}}}}, "1", "address \"x\""},
      {"a file name with a space", {{"P", {{"bad name.json", "1"}}}}, "1", "file names may hold only"},
      {"an unsafe version", {{"P", {{"x.json", "1"}}}}, "../1", "--version"},
  };
  for (const Case& c : cases) {
    // A new source folder for each case, so files of an earlier one cannot cause the refusal.
    TestSupport::TempFolder source;
    TestSupport::WriteSampleContent(source, c.packages);
    // The empty third path asks for no shipped copy.
    auto report = PackContent(PackOptions{source.path(), out.path(), {}, c.version});
    ASSERT_FALSE(report) << c.what;
    EXPECT_NE(report.error().find(c.expected), std::string::npos) << c.what << ": " << report.error();
  }
  // x.json alone is valid content, which leaves the link as the only ground for refusal.
  TestSupport::WriteSampleContent(content, {{"P", {{"x.json", "1"}}}});
  fs::create_symlink("/etc/hostname", content / "packages/P/link.json");
  auto linked = PackContent(Options("1"));
  ASSERT_FALSE(linked);
  EXPECT_NE(linked.error().find("links are not packed"), std::string::npos) << linked.error();
}

}  // namespace
}  // namespace ClientFramework
