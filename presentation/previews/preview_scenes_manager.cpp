/*
 * Runs a menu of tiles copied from one template and swaps it with a table that an outside loader
 * brings in. A tile's click asks for its scene, the loader reports back once the table shows, and
 * the corner button or enough fingers save the game and return. Loading, arrival and return share
 * _activeScene and check it first, so a repeated or late call does nothing.
 */
#include "presentation/previews/preview_scenes_manager.h"

#include "engine/controller/cards/card_logic.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/clone.h"

namespace Tessary::Presentation {

namespace {
constexpr std::string_view kTag = "PreviewScenes";
}

void PreviewScenesManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (auto* item = fields.ComponentAt<PreviewSceneItem>("sceneButton")) _sceneButton = item;
  if (Platform::SceneObject* container = fields.Object("scenesContainer")) _scenesContainer = container;
  if (Platform::SceneObject* canvas = fields.Object("buttonsCanvas")) _previewSceneBtnsCanvas = canvas;
  if (Platform::SceneObject* input = fields.Object("eventSystem")) _eventSystem = input;
  if (Platform::SceneObject* button = fields.Object("menuButton")) _menuButton = button;
  const std::vector<std::string> names = fields.Strings("names");
  const std::vector<std::string> scenes = fields.Strings("scenes");
  // A length mismatch is reported, yet pairing goes on up to the shorter list: three names with
  // two scenes leave two entries.
  if (names.size() != scenes.size()) fields.Fail("scenes", "needs one scene for each name");
  Scenes.clear();
  for (std::size_t i = 0; i < names.size() && i < scenes.size(); ++i) Scenes.push_back({nullptr, names[i], scenes[i]});
}

// Matches icons to scenes by position, so this has to follow ReadLayoutFields, which refills the
// list without icons, and precede Initialize, which copies the icons into the tiles.
void PreviewScenesManager::SetIcons(const std::vector<Platform::SpritePtr>& icons) {
  for (std::size_t i = 0; i < Scenes.size() && i < icons.size(); ++i) Scenes[i].Icon = icons[i];
}

void PreviewScenesManager::Initialize() {
  Platform::SceneObject* container = _scenesContainer.Get();
  const PreviewSceneItem* button = _sceneButton.Get();
  if (container == nullptr || button == nullptr) {
    Platform::Log::Error(kTag, "\"", sceneObject().Path(), "\" has no tile template or no tile container");
    return;
  }
  // Counts down so that removing a child cannot shift the indexes still to be visited.
  for (int i = container->childCount() - 1; i >= 0; --i) Platform::Destroy(&container->GetChild(i));
  _items.clear();
  // The click listeners keep this reference and test it at each click, instead of relying on a
  // bare this pointer.
  Platform::Ref<PreviewScenesManager> self(this);
  for (const Presentation::PreviewScene& scene : Scenes) {
    Platform::SceneObject& copy = Platform::CloneTree(button->sceneObject(), container);
    copy.SetName(scene.Scene);
    PreviewSceneItem& item = *copy.GetComponent<PreviewSceneItem>();
    if (Platform::Text* text = item.Txt.Get()) text->SetText(scene.Name);
    if (Platform::Image* icon = item.Icon.Get()) {
      icon->SetSprite(scene.Icon);
      icon->sceneObject().SetActive(scene.Icon != nullptr);
    }
    if (Platform::Button* click = item.Btn.Get()) {
      const std::string name = scene.Scene;
      (void)click->onClick().AddListener([self, name] {
        if (PreviewScenesManager* menu = self.Get()) menu->LoadSceneAdditively(name);
      });
    }
    copy.SetActive(true);
    _items.emplace_back(item);
  }
  if (Platform::SceneObject* menu = _menuButton.Get()) {
    if (auto* click = menu->GetComponent<Platform::Button>())
      (void)click->onClick().AddListener([self] {
        if (PreviewScenesManager* manager = self.Get()) manager->ForceOpenPreviewScene();
      });
  }
  ShowAnimation();
  if (Platform::SceneObject* canvas = _previewSceneBtnsCanvas.Get()) canvas->SetActive(false);
}

void PreviewScenesManager::ShowAnimation() {
  // Neighbouring tiles get opposite triggers: 0 and 2 take "Right", 1 and 3 take "Left".
  for (std::size_t i = 0; i < _items.size(); ++i) {
    PreviewSceneItem* item = _items[i].Get();
    if (Platform::Animator* animator = item != nullptr ? item->Anim.Get() : nullptr)
      animator->SetTrigger(i % 2 == 0 ? "Right" : "Left");
  }
}

void PreviewScenesManager::LoadSceneAdditively(const std::string& scene) {
  if (!IsMenuShown()) return;
  if (_loader == nullptr) {
    Platform::Log::Error(kTag, "no loader for the scene \"", scene, "\"");
    return;
  }
  // Set before the loader runs, because OnSceneLoaded ignores a load while the menu still counts
  // as shown. It also turns away a second tile click while a slow load is pending; a failure below
  // sets it back.
  _activeScene = scene;
  if (Platform::Status loaded = _loader->LoadScene(scene); !loaded) {
    Platform::Log::Error(kTag, "the scene \"", scene, "\" does not load: ", loaded.message());
    _activeScene = PreviewScene;
  }
}

void PreviewScenesManager::OnSceneLoaded() {
  // A load that ends after the player has already gone back must not bring up the corner buttons
  // or switch off the menu's input.
  if (IsMenuShown()) return;
  if (Platform::SceneObject* canvas = _previewSceneBtnsCanvas.Get()) canvas->SetActive(true);
  if (Platform::SceneObject* input = _eventSystem.Get()) input->SetActive(false);
  // The corner buttons stay over the table.
  sceneObject().SetAsLastSibling();
}

void PreviewScenesManager::CheckTouches() {
  if (IsMenuShown()) return;
  if (Platform::Engine::Current().input().touchCount() >= _numberOfTouchesToEnterDevScene) OpenPreviewScene();
}

void PreviewScenesManager::OpenPreviewScene() {
  if (IsMenuShown()) return;
  if (_loader != nullptr) {
    // The save has to come before UnloadScene, which takes away the table being saved.
    if (Controller::CardLogic* table = _loader->ActiveTable()) table->SaveGameState(true);
    _loader->UnloadScene();
  }
  _activeScene = PreviewScene;
  if (Platform::SceneObject* canvas = _previewSceneBtnsCanvas.Get()) canvas->SetActive(false);
  if (Platform::SceneObject* input = _eventSystem.Get()) input->SetActive(true);
  ShowAnimation();
}

}  // namespace Tessary::Presentation
