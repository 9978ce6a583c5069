#pragma once
// The practice menu: one tile per table; a tile's click loads that table
// on top of the menu. While a table shows, four fingers on the screen (or
// the table's Escape, or the menu button in the corner) save the table's
// game (CardLogic::SaveGameState(true)), take the table away and bring the
// menu back. How a scene is loaded is the loader's (PracticeTables).
//
//   { "kind": "Behaviour", "type": "PreviewScenesManager",
//     "fields": { "sceneButton": "Screen/Template", "scenesContainer": "Screen/Tiles",
//                 "buttonsCanvas": "Buttons", "eventSystem": "Screen",
//                 "names": [...], "scenes": [...], "icons": [...] } }

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/sprite_set.h"
#include "presentation/previews/preview_scene_item.h"

namespace Tessary::Controller {
class CardLogic;
}

namespace Tessary::Presentation {

struct PreviewScene {
  Platform::SpritePtr Icon;
  std::string Name;
  std::string Scene;
};

// Loads and unloads the scenes the menu offers. Both may finish after the
// frame that asks (a table is built between frames); a finished load calls
// the menu's OnSceneLoaded.
class IPreviewSceneLoader {
 public:
  virtual ~IPreviewSceneLoader() = default;
  // Fails at once for a scene the loader does not know.
  virtual Platform::Status LoadScene(std::string_view scene) = 0;
  virtual void UnloadScene() = 0;
  // The rules object of the loaded table whose game is to be kept, or null.
  virtual Controller::CardLogic* ActiveTable() = 0;
};

class PreviewScenesManager final : public Platform::Behaviour {
 public:
  // The name of the menu's own scene.
  std::string PreviewScene = "PracticeMenu";
  std::vector<Presentation::PreviewScene> Scenes;

  void ReadLayoutFields(const Platform::LayoutFields& fields);
  // Icons are looked up by the "icons" names once the art is known.
  void SetIcons(const std::vector<Platform::SpritePtr>& icons);
  void SetLoader(IPreviewSceneLoader* loader) { _loader = loader; }

  void Start() override { Initialize(); }
  void Update() override { CheckTouches(); }

  // Makes the tiles again and shows the menu.
  void Initialize();
  void LoadSceneAdditively(const std::string& scene);
  // Saves the table's game, takes the table away and shows the menu.
  void OpenPreviewScene();
  void ForceOpenPreviewScene() { OpenPreviewScene(); }
  // Four fingers while a table shows go back to the menu.
  void CheckTouches();

  // A loaded scene shows: the menu's corner buttons over it, the menu's own
  // input off.
  void OnSceneLoaded();

  const std::string& ActiveScene() const { return _activeScene; }
  bool IsMenuShown() const { return _activeScene == PreviewScene; }
  const std::vector<Platform::Ref<PreviewSceneItem>>& Items() const { return _items; }

 private:
  void ShowAnimation();

  Platform::Ref<PreviewSceneItem> _sceneButton;
  Platform::Ref<Platform::SceneObject> _scenesContainer;
  Platform::Ref<Platform::SceneObject> _previewSceneBtnsCanvas;
  Platform::Ref<Platform::SceneObject> _eventSystem;
  Platform::Ref<Platform::SceneObject> _menuButton;
  int _numberOfTouchesToEnterDevScene = 4;
  std::string _activeScene = "PracticeMenu";
  std::vector<Platform::Ref<PreviewSceneItem>> _items;
  IPreviewSceneLoader* _loader = nullptr;
};

}  // namespace Tessary::Presentation
