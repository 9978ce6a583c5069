#pragma once
// The panel manager, a managed singleton: it finds the UI root of the scene
// and its four layers, keeps one panel object per panel id, and shows,
// closes, ticks and destroys panels on request. Panels are made on first
// show and kept, hidden, after closing, so a second show loads nothing.
//
// The UI root comes with the scene: an object "UIRoot" (with the root canvas
// scaler) whose children are "View", "MainCamera", "SplashImage", the layer
// objects "SceneLayer", "UILayer", "PopLayer", "TipLayer", and the
// internal-testing marker "InternalTesting" with "Local", "Test", "Product".

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/singleton.h"
#include "framework/ui/base_panel.h"
#include "framework/ui/panel_layout_loader.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_type.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_scaler.h"

namespace ClientFramework {

class UIManager final : public SingletonInstance<UIManager> {
 public:
  static constexpr int Width_Base = 1242;
  static constexpr int WidthHalf_Base = 621;
  static constexpr int Height_Base = 2208;
  static constexpr int HeightHalf_Base = 1104;
  // The phone design size; a tablet shows adaptive panels at this size, centred.
  static inline Platform::Vector2 BaseSizeDelta{1242.0f, 2208.0f};
  // A screen wider than 0.6 of its height is a tablet, everywhere in the client.
  static inline bool IsIPad = false;
  static inline int Height = 0;
  static inline int HeightHalf = 0;
  static inline float HeightScaler = 0.0f;

  // Tablet rule on the root's size in design units.
  static bool IsTabletScreen(Platform::Vector2 rootSize) { return rootSize.y > 0 && rootSize.x / rootSize.y > 0.6f; }

  // Panels' layouts are loaded through `loader`.
  explicit UIManager(std::shared_ptr<PanelLayoutLoader> loader);
  ~UIManager() override;

  // Finds the UI root and its layers, reads the screen size.
  void OnCreate() override;
  // Ticks every showing panel, in id order.
  void OnUpdate() override;
  // Destroys every panel (they unsubscribe on the way out).
  void OnDestroy() override;

  // The panel under the id, shown (OnShow again when already showing) and
  // moved last (in front) or first (behind) in its layer; or, the first
  // time, a new T made from its layout (in front, created and shown). Null
  // when the layout does not load (logged with the file and what was
  // wrong; nothing is kept, so a later show tries again) or when another
  // class is stored under the id (a programming error).
  template <typename T>
  T* ShowUI(UIType uiType, bool siblingLast = true);
  // The stored panel; null when the id was never shown, or holds another class.
  template <typename T>
  T* GetUI(UIType uiType) const;

  bool IsShowing(UIType uiType) const;
  int UILayerShowingCount(UILayer layer) const;
  // Closes the stored panel if it is showing; otherwise nothing.
  void Close(UIType uiType);
  // Destroys the stored panel and frees the id: the next show builds a new one.
  void Destory(UIType uiType);

  // The parent object of a layer; null before OnCreate found it.
  Platform::SceneObject* GetParentFromLayer(UILayer layer) const;

  void SetSplashImageActive(bool state);
  // The root scaler's match factor; each changes it only when it differs.
  void SetCanvasScalerMatchWidth() { SetCanvasScalerValue(0.0f); }
  void SetCanvasScalerMatchHeight() { SetCanvasScalerValue(1.0f); }
  void SetCanvasScalerValue(float value);

  PanelLayoutLoader& LayoutLoader() const { return *_loader; }
  // The client swaps the content-folder loader for the packages' once they are up.
  void SetLayoutLoader(std::shared_ptr<PanelLayoutLoader> loader);

  // The "MainCamera" object (the platform draws without camera components).
  Platform::Ref<Platform::SceneObject> UICamera;
  Platform::Ref<Platform::SceneObject> UIRootRectTrans;
  Platform::Ref<Platform::CanvasScaler> RootCanvasScaler;
  Platform::Ref<Platform::SceneObject> splashImageGo;
  Platform::Ref<Platform::SceneObject> uiRootViewRectTrans;
  std::map<UILayer, Platform::Ref<Platform::SceneObject>> layerParnet;

 private:
  BasePanel* Find(int id) const;
  // Creates the new panel and stores it; false (logged) when it has no layout.
  bool Adopt(UIType uiType, std::unique_ptr<BasePanel> panel);
  void RefuseClass(UIType uiType, const BasePanel& stored) const;
  // Internal-testing builds mark the screen with the server set they talk to.
  void ShowInternalTestingMarker(Platform::SceneObject& root);

  std::shared_ptr<PanelLayoutLoader> _loader;
  std::map<int, std::unique_ptr<BasePanel>> panelDict;
  // Destroyed panels wait here until no panel code is running (a panel may
  // destroy itself from its own button or tick).
  std::vector<std::unique_ptr<BasePanel>> _retired;
};

template <typename T>
T* UIManager::ShowUI(UIType uiType, bool siblingLast) {
  static_assert(std::is_base_of_v<BasePanel, T>, "a panel derives from BasePanel");
  static_assert(std::is_default_constructible_v<T>, "a panel's constructor sets its own config");
  if (BasePanel* stored = Find(static_cast<int>(uiType))) {
    T* typed = dynamic_cast<T*>(stored);
    if (typed == nullptr) {
      RefuseClass(uiType, *stored);
      return nullptr;
    }
    typed->Show(siblingLast);
    return typed;
  }
  auto panel = std::make_unique<T>();
  T* created = panel.get();
  return Adopt(uiType, std::move(panel)) ? created : nullptr;
}

template <typename T>
T* UIManager::GetUI(UIType uiType) const {
  return dynamic_cast<T*>(Find(static_cast<int>(uiType)));
}

}  // namespace ClientFramework
