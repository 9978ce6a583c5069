// Panels made from layouts inside asset packages: the real patching layout
// packed into the pre package, loaded through the patcher.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/settings/client_framework_config.h"
#include "framework/ui/message_box.h"
#include "framework/ui/panel_layout_loader.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "tests/framework/packages/patch_fixture.h"
#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework {
namespace {

// Reads the whole file as bytes. A path that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names the package through the client's configuration, where the other fixtures' panels use a
// fixed folder name, so the layout is looked up in the package that was patched.
class PackedPatchingPanel final : public BasePanel {
 public:
  PackedPatchingPanel() { uiCfg = UIConfig{ClientFrameworkConfig::Package_Pre(), "UIPatching", UILayer::PopLayer, false}; }

 protected:
  void OnCreate() override {}
};

class PackagePanelTest : public PatchFixture {
 protected:
  void TearDown() override {
    // The client stops while the engine still exists, and the base fixture cleans up last.
    StopClient();
    engine.reset();
    PatchFixture::TearDown();
  }

  // The pre package with the authored patching layout, patched offline, and
  // a panel manager on the launcher's UI root loading through the patcher.
  void StartWithPrePackage(const std::string& layout) {
    Pack({{"PrePackage_Test", {{"ui/UIPatching.layout.json", layout}}}}, "1", true);
    Configure("http://127.0.0.1:1/content");
    StartClient(EPlayMode::OfflinePlayMode);
    auto pre = Patch(ClientFrameworkConfig::Package_Pre());
    // The package has to be patched before a panel is shown, because the manager's loader takes
    // its layouts from there.
    ASSERT_TRUE(PatchAndWait(pre));
    ASSERT_TRUE(pre->success);

    engine = std::make_unique<Platform::Engine>();
    auto root = Platform::LayoutFile::LoadFile(Testing::SourceDir() + "/content/scenes/UIRoot.layout.json", assets);
    ASSERT_TRUE(root) << root.error();
    rootLayout = *root;
    // The root tree comes before the manager, since shown panels are placed under its layers.
    ASSERT_TRUE(rootLayout->Instantiate());
    auto created = UniSingleton::CreateSingleton<UIManager>(std::make_shared<PackageLayoutLoader>(assets));
    ASSERT_TRUE(created);
    manager = *created;
  }

  Platform::UiAssets assets;
  std::unique_ptr<Platform::Engine> engine;
  Platform::LayoutFilePtr rootLayout;
  UIManager* manager = nullptr;
};

TEST_F(PackagePanelTest, ThePatchingPanelComesFromThePrePackageWithItsMessageBoxTemplate) {
  StartWithPrePackage(ReadFile(Testing::SourceDir() + "/content/packages/PrePackage/ui/UIPatching.layout.json"));
  auto* panel = manager->ShowUI<PackedPatchingPanel>(UIType::UIPatching);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelGo->parent(), manager->GetParentFromLayer(UILayer::PopLayer));
  for (const char* part : {"SplashImage", "Logo", "Progress", "Progress/Fill", "Progress/Title", "Progress/Tips"}) {
    EXPECT_NE(panel->GetChildGo(part), nullptr) << part;
  }
  Platform::SceneObject* box = panel->GetChildGo("MessgeBox");
  ASSERT_NE(box, nullptr);
  // OnCreate does nothing in this panel, so the template must already be inactive in the authored
  // layout.
  EXPECT_FALSE(box->activeSelf());
  MessageBoxList messages(*box);
  // A box is returned only if the template has the parts a message needs, so this checks the
  // packed template's structure too.
  EXPECT_NE(messages.Show("Hello", nullptr, false), nullptr);
}

TEST_F(PackagePanelTest, ABrokenPackedLayoutNamesThePackageAndThePlaceInIt) {
  // The JSON is well formed but its first component has an unknown kind. That component is entry 0
  // of the root's list, hence the place /root/components/0 expected in the log.
  StartWithPrePackage(R"({ "version": 1, "root": { "name": "UIPatching", "components": [ { "kind": "Sparkle" } ] } })");
  Platform::ScopedLogCapture log;
  EXPECT_EQ(manager->ShowUI<PackedPatchingPanel>(UIType::UIPatching), nullptr);
  EXPECT_TRUE(log.Contains("PrePackage_Test/UIPatching")) << log.Joined();
  EXPECT_TRUE(log.Contains("/root/components/0")) << log.Joined();
  // A failed show must leave no partly built tree under the layer, and this holds at once, without
  // running a frame.
  EXPECT_EQ(manager->GetParentFromLayer(UILayer::PopLayer)->childCount(), 0);
}

}  // namespace
}  // namespace ClientFramework
