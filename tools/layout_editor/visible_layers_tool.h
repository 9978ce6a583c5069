#pragma once
// The layer panel: one ticked item per layer in use, so the author can hide
// the front layers to reach the slots behind. A layer shows while ticked; a
// layer newly in use starts ticked.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

struct VisibleLayerData {
  int Layer = 0;
  bool Active = true;
};

// One item of the layer panel: the layer number, its tick and the button
// that flips it.
class VisibleLayerItem final : public Platform::Behaviour, public Platform::CloneAware {
 public:
  Platform::Ref<Platform::Text> Label;
  Platform::Ref<Platform::Image> Checkmark;
  Platform::Ref<Platform::Button> Btn;
  Platform::UiEvent<> OnClick;
  // The layer this item stands for.
  int Layer = 0;

  // Shows the layer and its flag and passes the button's clicks on.
  void Init(const VisibleLayerData& data);
  void SetTicked(bool on) {
    if (Checkmark) Checkmark->sceneObject().SetActive(on);
  }

  void RemapReferences(const Platform::CloneMap& map) override {
    Label = map.Remap(Label);
    Checkmark = map.Remap(Checkmark);
    Btn = map.Remap(Btn);
  }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<VisibleLayerItem>(*this); }
};

class VisibleLayersTool {
 public:
  using LayersEvent = Platform::UiEvent<const std::vector<int>&>;

  Platform::Ref<Platform::SceneObject> _layersContainer;
  Platform::Ref<VisibleLayerItem> _layerItem;
  Platform::Ref<Platform::Button> _showLayersBtn;
  Platform::Ref<Platform::Text> _showLayersBtnTxt;
  // Layer number -> shown; ordered by layer number.
  std::map<int, bool> _layers;
  std::vector<Platform::Ref<VisibleLayerItem>> _items;
  LayersEvent OnVisibleLayersChanged;
  LayersEvent OnRegenerateLayers;
  const std::string _showLayersLabel = "SHOW LAYERS";
  const std::string _hideLayersLabel = "HIDE LAYERS";

  void Initialize();
  void OnShowLayersBtnClicked();
  void RegenerateLayers(const std::vector<Platform::Ref<LayoutCard>>* cards, bool isNewLayout);
  void GenerateLayers();
  std::vector<int> VisibleLayers() const;
  bool PanelShown() const { return _layersContainer && _layersContainer->activeSelf(); }

 private:
  void OnItemClicked(int layer);
};

}  // namespace Tessary::Controller
