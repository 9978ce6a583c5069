/*
 * Carries a panel through its life, from loading a layout to destroying it. Create asks the
 * UIManager for the layer and the loader, places the instance and runs the first hooks; Show and
 * Close then only switch and reorder that instance. The other methods reach the layout through
 * panelGo and check it for null first.
 */
#include "framework/ui/base_panel.h"

#include "framework/ui/ui_manager.h"

namespace ClientFramework {

using Platform::SceneObject;
using Platform::Status;

Status BasePanel::Create() {
  // Handle marks that a layout was loaded, and nothing here clears it. A repeated Create therefore
  // succeeds while the layout exists and fails once it is gone, without building a second one. A
  // failed load leaves Handle empty, so Create can be tried again.
  if (Handle) {
    return panelGo ? Status::Ok() : Status::Fail(uiCfg.location + ": the layout did not instantiate");
  }
  UIManager* manager = UIManager::Instance();
  if (manager == nullptr) return Status::Fail(uiCfg.location + ": no UIManager to create the panel in");
  SceneObject* layerParent = manager->GetParentFromLayer(uiCfg.uiLayer);
  if (layerParent == nullptr) {
    return Status::Fail(uiCfg.location + ": the UI root has no layer \"" + std::string(UILayerName(uiCfg.uiLayer)) +
                        "\"");
  }

  auto loaded = manager->LayoutLoader().Load(uiCfg.package, uiCfg.location);
  if (!loaded) return loaded.status();
  Handle = std::move(loaded.value());

  // The layout is built as the last child of the layer, so a new panel is in front.
  auto instance = Handle->Instantiate(layerParent);
  if (!instance) return instance.status();
  SceneObject& go = *instance.value();
  // Set before the hooks run, so that OnCreate can already find its controls through GetChild.
  panelGo = go;

  Platform::RectTransform& rect = go.transform();
  rect.SetLocalEulerAngles({});
  rect.SetLocalScale(Platform::Vector3::One());
  if (uiCfg.adaptionPad) {
    // Centred at the phone design size on a tablet, the whole root on a phone.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    const SceneObject* root = manager->UIRootRectTrans.Get();
    // The design size also serves when the root is gone, as there is then no size to read.
    rect.SetSizeDelta(UIManager::IsIPad || root == nullptr ? UIManager::BaseSizeDelta : root->transform().size());
  } else {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
  }
  rect.SetLocalPosition({});

  OnCreate();
  OnShow();
  return Status::Ok();
}

void BasePanel::Show(bool last) {
  SceneObject* go = panelGo.Get();
  if (go == nullptr) return;
  if (!go->activeSelf()) go->SetActive(true);
  if (last) {
    go->SetAsLastSibling();
  } else {
    go->SetAsFirstSibling();
  }
  OnShow();
}

void BasePanel::Close() {
  SceneObject* go = panelGo.Get();
  if (go == nullptr) return;
  if (go->activeSelf()) go->SetActive(false);
  OnClose();
}

bool BasePanel::IsShowing() const {
  const SceneObject* go = panelGo.Get();
  return go != nullptr && go->activeSelf();
}

void BasePanel::Destory() {
  // Both hooks run while panelGo is still set, so they can reach the controls one last time.
  OnClose();
  OnDestory();
  if (SceneObject* go = panelGo.Get()) Platform::Destroy(go);
  // Destruction waits for the end of the frame, but clearing the reference makes IsShowing false
  // at once.
  panelGo.Reset();
}

Platform::RectTransform* BasePanel::RectTrans() const {
  SceneObject* go = panelGo.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

void BasePanel::SetFirstSibling() {
  if (SceneObject* go = panelGo.Get()) go->SetAsFirstSibling();
}

void BasePanel::SetLastSibling() {
  if (SceneObject* go = panelGo.Get()) go->SetAsLastSibling();
}

SceneObject* BasePanel::GetChildGo(std::string_view name, SceneObject* parent) const {
  SceneObject* from = parent != nullptr ? parent : panelGo.Get();
  return from != nullptr ? from->Find(name) : nullptr;
}

Platform::RectTransform* BasePanel::GetChild(std::string_view name, SceneObject* parent) const {
  SceneObject* child = GetChildGo(name, parent);
  return child != nullptr ? &child->transform() : nullptr;
}

}  // namespace ClientFramework
