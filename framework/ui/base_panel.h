#pragma once
// A screen or popup: one instance of a layout, made on first show, kept
// (hidden) after closing and shown again cheaply. A concrete panel fills
// `uiCfg` in its constructor and finds its child controls in OnCreate; the
// panel manager creates, shows, closes, ticks and destroys it.
//
// Life: constructed (config set) -> created (layout instantiated under its
// layer, OnCreate, OnShow) -> shown / closed any number of times (OnShow /
// OnClose each time) -> destroyed (OnClose, OnDestory, layout gone). Without
// a layout every call does nothing and IsShowing() is false.

#include <string_view>

#include "framework/ui/ui_config.h"
#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_file.h"

namespace ClientFramework {

class BasePanel {
 public:
  virtual ~BasePanel() = default;
  BasePanel(const BasePanel&) = delete;
  BasePanel& operator=(const BasePanel&) = delete;

  // Loads the layout (once per panel object), instantiates it as the last
  // child of its layer, sizes it, then calls OnCreate and OnShow. A layout
  // that does not load leaves the panel without one and says why.
  Platform::Status Create();

  // Activates the layout, moves it last (in front) or first (behind) among
  // its layer's panels, then calls OnShow, also when it was already showing.
  void Show(bool last);
  // Deactivates the layout, then calls OnClose, also when it was already closed.
  void Close();
  // The manager calls this every frame while the panel is showing.
  void Tick() { OnUpdate(); }
  bool IsShowing() const;
  // OnClose, OnDestory, then the layout goes (at the end of the frame).
  void Destory();

  bool IsInLayer(UILayer layer) const { return uiCfg.uiLayer == layer; }
  UILayer GetLayer() const { return uiCfg.uiLayer; }
  // The layout's rectangle; null without a layout.
  Platform::RectTransform* RectTrans() const;
  void SetFirstSibling();
  void SetLastSibling();

  // A named descendant ("Content/Msg") of `parent`, or of the layout when
  // parent is null; null when it is not there.
  Platform::SceneObject* GetChildGo(std::string_view name, Platform::SceneObject* parent = nullptr) const;
  Platform::RectTransform* GetChild(std::string_view name, Platform::SceneObject* parent = nullptr) const;
  template <typename T>
  T* GetChild(std::string_view name, Platform::SceneObject* parent = nullptr) const {
    Platform::SceneObject* child = GetChildGo(name, parent);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
  }

  UIConfig uiCfg;
  // The instantiated layout; empty before creation and after destruction.
  // Its rectangle (the panel's screen rectangle) is RectTrans().
  Platform::Ref<Platform::SceneObject> panelGo;
  // A stamp for the panel's own use; the framework never reads it.
  int uiDataValue = -1;
  // The layout the panel was made from.
  Platform::LayoutFilePtr Handle;

 protected:
  BasePanel() = default;

  virtual void OnCreate() = 0;
  virtual void OnShow() {}
  virtual void OnClose() {}
  virtual void OnUpdate() {}
  virtual void OnDestory() {}
};

}  // namespace ClientFramework
