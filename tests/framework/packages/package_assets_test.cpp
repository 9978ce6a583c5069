/*
 * Loads JSON assets by address out of a patched package and turns a layout into a live UI object.
 * The content is packed, the client is started offline and the hall package is patched before a
 * loader is called. Two failing layouts follow: text that does not parse and an address the
 * package lacks.
 */
#include "framework/packages/package_assets.h"

#include "platform/core/engine.h"
#include "tests/framework/packages/patch_fixture.h"

namespace ClientFramework {
namespace {

const char* kLayout = R"({ "version": 1, "root": { "name": "EntryPanel", "rect": { "size": [100, 100] },
  "children": [ { "name": "Title", "rect": { "size": [80, 20] },
                  "components": [ { "kind": "Text", "term": "Entry_Title" } ] } ] } })";
const char* kLanguages = R"({ "languages": ["English"], "terms": { "Entry_Title": { "English": "Welcome" } } })";

using PackageAssetsTest = PatchFixture;

TEST_F(PackageAssetsTest, LayoutsAndTheLanguageTableLoadFromAPackage) {
  Pack({{"PrePackage_Test", {{"GameEntry.json", "{}"}}},
        {"HallPackage_Test",
         {{"layouts/Entry.layout.json", kLayout}, {"Languages.json", kLanguages}, {"Broken.layout.json", "{ nope"}}}},
       "1", true);
  // Offline mode uses the shipped copy, hence the true passed to Pack, and no server is started.
  // The address is given because the default would read it from the server.
  Configure("http://127.0.0.1:1/content");
  StartClient(EPlayMode::OfflinePlayMode);
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  ASSERT_TRUE(hall->success);

  Platform::Engine engine;
  Platform::UiAssets assets;
  // The address drops folder and suffix: "Entry" finds layouts/Entry.layout.json. The instance is
  // named after the root node, "EntryPanel".
  auto layout = LoadLayout(*patcher, "Entry", "HallPackage_Test", assets);
  ASSERT_TRUE(layout) << layout.error();
  auto made = (*layout)->Instantiate();
  ASSERT_TRUE(made) << made.error();
  EXPECT_EQ((*made)->name(), "EntryPanel");

  auto table = LoadLanguageTable(*patcher, "Languages", "HallPackage_Test");
  ASSERT_TRUE(table) << table.error();

  auto broken = LoadLayout(*patcher, "Broken", "HallPackage_Test", assets);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("HallPackage_Test/Broken"), std::string::npos) << broken.error();
  auto missing = LoadLayout(*patcher, "Nothing", "HallPackage_Test", assets);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("has no asset \"Nothing\""), std::string::npos) << missing.error();
}

}  // namespace
}  // namespace ClientFramework
