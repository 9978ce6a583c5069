/*
 * Keeps the panels in a map by id and drives them: ShowUI looks an id up with Find, then shows the
 * stored panel or hands a new one to Adopt, and OnUpdate ticks those that are showing. OnCreate
 * has to run first, because it fills the layer parents and the static screen measures. Destory
 * parks a panel in _retired instead of freeing it, so code still running inside that panel stays
 * valid.
 */
#include "framework/ui/ui_manager.h"

#include <typeinfo>
#include <utility>

#include "framework/settings/app_configs.h"
#include "framework/type_name.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace ClientFramework {

using Platform::SceneObject;

namespace {
constexpr std::string_view kTag = "UIManager";

std::string Describe(UIType uiType) {
  const std::string_view name = UITypeName(uiType);
  const std::string id = std::to_string(static_cast<int>(uiType));
  // An id 12 without a name gives "12"; with one it gives "12 (Name)".
  return name.empty() ? id : id + " (" + std::string(name) + ")";
}
}  // namespace

UIManager::UIManager(std::shared_ptr<PanelLayoutLoader> loader) : _loader(std::move(loader)) {}

UIManager::~UIManager() = default;

void UIManager::OnCreate() {
  SceneObject* root = Platform::Engine::Current().scene().Find("UIRoot");
  if (root == nullptr) {
    Platform::Log::Error(kTag, "the scene has no \"UIRoot\": no panel can be shown");
    return;
  }
  UIRootRectTrans = root;
  RootCanvasScaler = root->GetComponent<Platform::CanvasScaler>();
  uiRootViewRectTrans = root->Find("View");
  UICamera = root->Find("MainCamera");
  splashImageGo = root->Find("SplashImage");

  const Platform::Vector2 size = root->transform().size();
  Height = static_cast<int>(size.y);
  HeightHalf = Height / 2;
  // A root 2208 units high gives 1, and one of 1104 gives 0.5. The tablet test below uses the size
  // as read: 1242 by 2208 is 0.5625, a phone; 1656 by 2208 is 0.75, a tablet.
  HeightScaler = static_cast<float>(Height) / static_cast<float>(Height_Base);
  IsIPad = IsTabletScreen(size);
  ShowInternalTestingMarker(*root);

  for (UILayer layer : kUILayers) {
    SceneObject* parent = root->Find(UILayerName(layer));
    if (parent == nullptr) Platform::Log::Error(kTag, "the UI root has no layer \"", UILayerName(layer), "\"");
    // A missing layer is stored as null, and the remaining layers are still set up.
    layerParnet[layer] = parent;
  }
  panelDict.clear();
}

void UIManager::ShowInternalTestingMarker(SceneObject& root) {
  if (!AppConfigs::IsInternalTesting()) return;
  SceneObject* marker = root.Find("InternalTesting");
  if (marker == nullptr) return;
  marker->SetActive(true);
  const EUrlMode mode = AppConfigs::UrlMode();
  const std::pair<const char*, EUrlMode> modes[] = {
      {"Local", EUrlMode::Local}, {"Test", EUrlMode::Test}, {"Product", EUrlMode::Product}};
  for (const auto& [name, each] : modes) {
    if (SceneObject* label = marker->Find(name)) label->SetActive(each == mode);
  }
}

void UIManager::OnUpdate() {
  // Freed before the first tick of this pass, so a panel that destroys itself in Tick lives until
  // the next update.
  _retired.clear();
  // Stepped by id, not by iterator: a panel's tick may show or destroy panels.
  for (auto it = panelDict.begin(); it != panelDict.end();) {
    const int id = it->first;
    if (it->second->IsShowing()) it->second->Tick();
    // The next higher id is looked up afresh. With ids 3 and 7, if 3 destroys 7 the loop ends; if
    // 3 shows a new 5, that one is ticked in this pass, while a new 2 waits for the next.
    it = panelDict.upper_bound(id);
  }
}

void UIManager::OnDestroy() {
  while (!panelDict.empty()) Destory(static_cast<UIType>(panelDict.begin()->first));
}

bool UIManager::IsShowing(UIType uiType) const {
  const BasePanel* panel = Find(static_cast<int>(uiType));
  return panel != nullptr && panel->IsShowing();
}

int UIManager::UILayerShowingCount(UILayer layer) const {
  int count = 0;
  for (const auto& [id, panel] : panelDict) {
    if (panel->IsInLayer(layer) && panel->IsShowing()) ++count;
  }
  return count;
}

void UIManager::Close(UIType uiType) {
  BasePanel* panel = Find(static_cast<int>(uiType));
  if (panel != nullptr && panel->IsShowing()) panel->Close();
}

void UIManager::Destory(UIType uiType) {
  const auto it = panelDict.find(static_cast<int>(uiType));
  if (it == panelDict.end()) return;
  // The entry leaves the map before the panel's own Destory runs, so code called from there finds
  // the id free, and a repeated request does nothing.
  std::unique_ptr<BasePanel> panel = std::move(it->second);
  panelDict.erase(it);
  panel->Destory();
  _retired.push_back(std::move(panel));
}

SceneObject* UIManager::GetParentFromLayer(UILayer layer) const {
  const auto it = layerParnet.find(layer);
  return it != layerParnet.end() ? it->second.Get() : nullptr;
}

void UIManager::SetSplashImageActive(bool state) {
  if (SceneObject* splash = splashImageGo.Get()) splash->SetActive(state);
}

void UIManager::SetCanvasScalerValue(float value) {
  Platform::CanvasScaler* scaler = RootCanvasScaler.Get();
  if (scaler != nullptr && scaler->matchWidthOrHeight() != value) scaler->SetMatchWidthOrHeight(value);
}

void UIManager::SetLayoutLoader(std::shared_ptr<PanelLayoutLoader> loader) {
  // Null is ignored because LayoutLoader() dereferences the pointer.
  if (loader) _loader = std::move(loader);
}

BasePanel* UIManager::Find(int id) const {
  const auto it = panelDict.find(id);
  return it != panelDict.end() ? it->second.get() : nullptr;
}

bool UIManager::Adopt(UIType uiType, std::unique_ptr<BasePanel> panel) {
  // The panel is stored only once Create succeeds. On failure it is freed when this method
  // returns, after the log has read its config.
  const Platform::Status created = panel->Create();
  if (!created) {
    Platform::Log::Error(kTag, "ShowUI ", Describe(uiType), ": the layout \"", panel->uiCfg.location,
                         "\" of package \"", panel->uiCfg.package, "\" did not load: ", created.message());
    return false;
  }
  panelDict[static_cast<int>(uiType)] = std::move(panel);
  return true;
}

// typeid on the reference gives the stored panel's real class, not BasePanel.
void UIManager::RefuseClass(UIType uiType, const BasePanel& stored) const {
  Platform::Log::Error(kTag, "ShowUI ", Describe(uiType), ": the id already holds a panel of another class (",
                       QualifiedTypeName(typeid(stored)), ")");
}

}  // namespace ClientFramework
