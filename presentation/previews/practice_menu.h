#pragma once
// The practice menu of fennic-table --menu: the menu of
// content/tables/practice_menu.layout.json on its own canvas, and the
// tables it loads on top, one at a time, on the same engine. A table
// opens with the variant's saved game when there is one that fits (the
// game the player left), else with a fresh random deal. Leaving it
// (four fingers, Escape, the corner's menu button, or the end window's
// way out) saves a game in play and forgets a finished one.
//
//   PracticeMenu menu(engine, options);
//   if (Status opened = menu.Open(); !opened) ...
//   while (!engine.quitRequested()) { engine.Step(); menu.Poll(); }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/ui/ui_assets.h"
#include "presentation/previews/preview_scenes_manager.h"
#include "variants/runner/table_session.h"

namespace Tessary::Presentation {

struct PracticeOptions {
  // The art and sounds of what a person sees; none draws plain tables.
  const Platform::UiAssets* assets = nullptr;
  // The tables record their play statistics.
  bool statistics = false;
  // The tables open their how-to-play pages (by themselves on a first play).
  bool howToPlay = false;
  // Where a fresh deal's seed comes from; empty: a random one each time.
  std::function<std::uint64_t()> seeds;
};

class PracticeMenu final : public IPreviewSceneLoader {
 public:
  PracticeMenu(Platform::Engine& engine, PracticeOptions options);
  ~PracticeMenu() override;
  PracticeMenu(const PracticeMenu&) = delete;
  PracticeMenu& operator=(const PracticeMenu&) = delete;

  // Builds the menu; fails when its layout does not load.
  Platform::Status Open();
  // Between frames: takes a table that was left away, builds one that was
  // asked for, and goes back to the menu when the player left the table
  // through its end window.
  void Poll();

  PreviewScenesManager* Manager() const { return _manager.Get(); }
  // The table on top of the menu, or null.
  Runner::TableSession* Table() const { return _table.get(); }

  Platform::Status LoadScene(std::string_view scene) override;
  void UnloadScene() override;
  Controller::CardLogic* ActiveTable() override;

  // A menu scene's variant and rule ("klondike-one" -> klondike, one); false
  // for a scene that is not a table.
  static bool SceneVariant(std::string_view scene, std::string& variant, std::string& rule);

 private:
  Platform::Status Build(const std::string& scene);
  std::unique_ptr<Runner::TableSession> Session(const std::string& variant, const std::string& rule, bool resume);

  Platform::Engine& _engine;
  PracticeOptions _options;
  Platform::Ref<Platform::SceneObject> _canvas;
  Platform::Ref<PreviewScenesManager> _manager;
  std::unique_ptr<Runner::TableSession> _table;
  std::string _pendingScene;
  bool _pendingUnload = false;
};

}  // namespace Tessary::Presentation
