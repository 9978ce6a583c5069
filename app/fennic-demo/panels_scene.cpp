/*
 * Sets up the panels scene in dependency order: behaviours, UI root, singleton registry,
 * UIManager, first panel. A step that fails returns its status and lets the partly built scene
 * clean up after itself. Destroying the scene shuts the registry down.
 */
#include "panels_scene.h"

#include <vector>

#include "demo_panels.h"
#include "framework/ui/my_button.h"
#include "framework/ui/panel_layout_loader.h"
#include "framework/ui/ui_behaviours.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_singleton.h"
#include "panels_tour.h"
#include "platform/core/paths.h"

namespace Demo {

using ClientFramework::UIManager;
using ClientFramework::UniSingleton;

Platform::Result<std::unique_ptr<PanelsScene>> PanelsScene::Build(Platform::Engine& engine,
                                                                  const Platform::UiAssets& assets, bool tour) {
  using Out = Platform::Result<std::unique_ptr<PanelsScene>>;
  ClientFramework::RegisterUIBehaviours();
  const std::filesystem::path content = Platform::Paths::ContentPath();

  // Created this early so that every failed return below runs the destructor. The constructor is
  // private, which rules out make_unique.
  std::unique_ptr<PanelsScene> scene(new PanelsScene(engine));
  auto root = Platform::LayoutFile::LoadFile((content / "scenes" / "UIRoot.layout.json").string(), assets);
  if (!root) return Out(root.status());
  scene->_root = *root;
  if (auto made = scene->_root->Instantiate(); !made) return Out(made.status());

  auto loader = std::make_shared<ClientFramework::ContentFolderLayoutLoader>(assets);
  // The package names have to match those in the panels' uiCfg.
  loader->AddPackage(kDemoPackage, content / "demo" / "panels");
  loader->AddPackage(kPrePackage, content / "packages" / "PrePackage");
  if (auto initialized = UniSingleton::Initialize(); !initialized) return Out(initialized);
  if (auto created = UniSingleton::CreateSingleton<UIManager>(loader); !created) return Out(created.status());

  OpenDemoPanel(ClientFramework::UIType::UIPatching);
  // OpenDemoPanel returns nothing, so asking the manager for the panel is how a failed opening is
  // noticed.
  if (UIManager::Instance()->GetUI<DemoPatchingPanel>(ClientFramework::UIType::UIPatching) == nullptr) {
    return Out::Fail("the patching panel did not open (see the log)");
  }
  if (tour) StartPanelsTour();
  return scene;
}

// Runs before the members are destroyed, so the singletons go first, then the root layout, then
// the driver.
PanelsScene::~PanelsScene() { UniSingleton::Shutdown(); }

}  // namespace Demo
