#pragma once
// A frame loop on the virtual clock (60 fps) with the UI root of the
// launcher's scene, the singleton registry driven by its frame hooks, and a
// UIManager loading layouts from the content tree: the pre package's real
// layouts and this folder's test layouts as the package "TestPackage".

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/ui/base_panel.h"
#include "framework/ui/panel_layout_loader.h"
#include "framework/ui/ui_behaviours.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_singleton.h"
#include "framework/uni_singleton_driver.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/language_table.h"
#include "platform/ui/layout_file.h"

namespace ClientFramework::Testing {

// The checkout: FENNIC_SOURCE_DIR when CTest sets it, else the one the test was built from.
inline std::string SourceDir() {
  if (const char* source = std::getenv("FENNIC_SOURCE_DIR"); source != nullptr && *source != '\0') return source;
#ifdef FENNIC_TEST_SOURCE_DIR
  return FENNIC_TEST_SOURCE_DIR;
#else
  return ".";
#endif
}

inline constexpr const char* kTestPackage = "TestPackage";
inline constexpr const char* kPrePackage = "PrePackage";

// Counts every layout load, so tests can see that a second show loads nothing.
class CountingLoader final : public PanelLayoutLoader {
 public:
  explicit CountingLoader(std::shared_ptr<PanelLayoutLoader> inner) : _inner(std::move(inner)) {}
  Platform::Result<Platform::LayoutFilePtr> Load(const std::string& package, const std::string& location) override {
    ++loads;
    return _inner->Load(package, location);
  }
  int loads = 0;

 private:
  std::shared_ptr<PanelLayoutLoader> _inner;
};

struct PanelCounts {
  int create = 0;
  int show = 0;
  int close = 0;
  int update = 0;
  int destory = 0;
};

// A panel that counts its lifecycle calls.
class CountingPanel : public BasePanel {
 public:
  PanelCounts counts;

 protected:
  CountingPanel(std::string package, std::string location, UILayer layer, bool adaptionPad = false) {
    uiCfg = UIConfig{std::move(package), std::move(location), layer, adaptionPad};
  }
  void OnCreate() override { ++counts.create; }
  void OnShow() override { ++counts.show; }
  void OnClose() override { ++counts.close; }
  void OnUpdate() override { ++counts.update; }
  void OnDestory() override { ++counts.destory; }
};

class ScenePanel final : public CountingPanel {
 public:
  ScenePanel() : CountingPanel(kTestPackage, "TestScene", UILayer::SceneLayer) {}
};
class PagePanel final : public CountingPanel {
 public:
  PagePanel() : CountingPanel(kTestPackage, "TestPage", UILayer::UILayer) {}
};
class DialogPanel final : public CountingPanel {
 public:
  DialogPanel() : CountingPanel(kTestPackage, "TestDialog", UILayer::PopLayer, /*adaptionPad=*/true) {}
};
class OtherDialogPanel final : public CountingPanel {
 public:
  OtherDialogPanel() : CountingPanel(kTestPackage, "TestDialog", UILayer::PopLayer) {}
};
class TipPanel final : public CountingPanel {
 public:
  TipPanel() : CountingPanel(kTestPackage, "TestTip", UILayer::TipLayer) {}
};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({1242.0f, 2208.0f}); }
  void TearDown() override { Stop(); }

  // A fresh engine whose surface is `screen` pixels, the UI root on it and the manager.
  void Start(Platform::Vector2 screen) {
    engine = std::make_unique<Platform::Engine>();
    engine->scene().SetScreenSize(screen);
    Platform::Localization::Reset();
    Platform::BehaviourRegistry::Clear();
    RegisterUIBehaviours();
    driver = std::make_unique<UniSingletonDriver>(*engine);

    auto root = Platform::LayoutFile::LoadFile(SourceDir() + "/content/scenes/UIRoot.layout.json", assets);
    ASSERT_TRUE(root) << root.error();
    rootLayout = *root;
    auto made = rootLayout->Instantiate();
    ASSERT_TRUE(made) << made.error();

    auto folders = std::make_shared<ContentFolderLayoutLoader>(assets);
    folders->AddPackage(kTestPackage, SourceDir() + "/tests/framework/ui/layouts");
    folders->AddPackage(kPrePackage, SourceDir() + "/content/packages/PrePackage");
    loader = std::make_shared<CountingLoader>(folders);
    contentLoader = folders;

    ASSERT_TRUE(UniSingleton::Initialize().ok());
    auto created = UniSingleton::CreateSingleton<UIManager>(loader);
    ASSERT_TRUE(created);
    manager = *created;
  }

  void Stop() {
    UniSingleton::Shutdown();
    manager = nullptr;
    driver.reset();
    engine.reset();
    Platform::BehaviourRegistry::Clear();
  }

  void Frames(int count) { engine->RunFrames(count); }
  Platform::SceneObject& Layer(UILayer layer) { return *manager->GetParentFromLayer(layer); }

  // The centre of an object's screen rectangle, in screen pixels.
  static Platform::Vector2 CentreOf(const Platform::SceneObject& object) {
    return object.transform().ScreenRect().center();
  }

  Platform::UiAssets assets;
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<UniSingletonDriver> driver;
  Platform::LayoutFilePtr rootLayout;
  std::shared_ptr<ContentFolderLayoutLoader> contentLoader;
  std::shared_ptr<CountingLoader> loader;
  UIManager* manager = nullptr;
};

}  // namespace ClientFramework::Testing
