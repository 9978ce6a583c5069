/*
 * Keeps a map from layer number to shown flag and builds one clickable item for each entry.
 * RegenerateLayers brings the map in line with the cards, then GenerateLayers makes the items and
 * announces the visible layers. A click flips the flag in the map, updates the tick and raises
 * OnVisibleLayersChanged. The map is the source of truth; the items only mirror it.
 */
#include "tools/layout_editor/visible_layers_tool.h"

#include <set>

#include "platform/core/log.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {
namespace {

constexpr float kItemSpacing = 72.0f;

}  // namespace

void VisibleLayerItem::Init(const VisibleLayerData& data) {
  Layer = data.Layer;
  if (Label) Label->SetText(std::to_string(data.Layer));
  SetTicked(data.Active);
  if (Btn) Btn->onClick().AddListener([this] { OnClick.Invoke(); });
}

void VisibleLayersTool::Initialize() {
  if (_layersContainer) _layersContainer->SetActive(false);
  if (_showLayersBtnTxt) _showLayersBtnTxt->SetText(_showLayersLabel);
  if (_showLayersBtn) {
    // The button stays disabled until RegenerateLayers is given cards.
    _showLayersBtn->SetInteractable(false);
    _showLayersBtn->onClick().AddListener([this] { OnShowLayersBtnClicked(); });
  }
}

void VisibleLayersTool::OnShowLayersBtnClicked() {
  if (!_layersContainer) return;
  const bool shown = !_layersContainer->activeSelf();
  _layersContainer->SetActive(shown);
  if (_showLayersBtnTxt) _showLayersBtnTxt->SetText(shown ? _hideLayersLabel : _showLayersLabel);
}

void VisibleLayersTool::RegenerateLayers(const std::vector<Platform::Ref<LayoutCard>>* cards, bool isNewLayout) {
  if (cards == nullptr) {
    Platform::Log::Error(kLayoutEditorTag, "Has no card for change layer. Select first.");
    if (_showLayersBtn) _showLayersBtn->SetInteractable(false);
    return;
  }
  if (_showLayersBtn) _showLayersBtn->SetInteractable(true);
  for (const Platform::Ref<VisibleLayerItem>& item : _items)
    if (item) Platform::Destroy(&item->sceneObject());
  _items.clear();
  // A new layout forgets the old flags, so all its layers start shown.
  if (isNewLayout) _layers.clear();
  std::set<int> inUse;
  for (const Platform::Ref<LayoutCard>& card : *cards)
    if (card && card->CardInfo) inUse.insert(card->CardInfo->Layer);
  // Unused layers go first; emplace then adds missing ones without touching flags already there.
  // With layer 0 shown and 1 hidden, cards on layers 1 and 2 leave 1 hidden and 2 shown.
  std::erase_if(_layers, [&inUse](const auto& entry) { return !inUse.contains(entry.first); });
  for (int layer : inUse) _layers.emplace(layer, true);
  GenerateLayers();
}

void VisibleLayersTool::GenerateLayers() {
  if (_layerItem && _layersContainer) {
    int index = 0;
    for (const auto& [layer, active] : _layers) {
      Platform::SceneObject& copy = Platform::CloneTree(_layerItem->sceneObject(), _layersContainer.Get());
      copy.SetName("Layer " + std::to_string(layer));
      // Items run downwards in ascending layer order, at y 0, -72, -144 and so on.
      copy.transform().SetAnchoredPosition({0.0f, -kItemSpacing * static_cast<float>(index++)});
      copy.SetActive(true);
      auto* item = copy.GetComponent<VisibleLayerItem>();
      if (item == nullptr) continue;
      item->Init({layer, active});
      // The listener holds the number by value, so it does not depend on a map entry that a later
      // regeneration may erase.
      const int itemLayer = layer;
      item->OnClick.AddListener([this, itemLayer] { OnItemClicked(itemLayer); });
      _items.push_back(item);
    }
  }
  // Raised even when no items could be built, so listeners still learn the current layers.
  OnRegenerateLayers.Invoke(VisibleLayers());
}

std::vector<int> VisibleLayersTool::VisibleLayers() const {
  std::vector<int> visible;
  for (const auto& [layer, active] : _layers)
    if (active) visible.push_back(layer);
  return visible;
}

void VisibleLayersTool::OnItemClicked(int layer) {
  auto found = _layers.find(layer);
  if (found == _layers.end()) return;
  found->second = !found->second;
  for (const Platform::Ref<VisibleLayerItem>& item : _items)
    if (item && item->Layer == layer) item->SetTicked(found->second);
  OnVisibleLayersChanged.Invoke(VisibleLayers());
}

}  // namespace Tessary::Controller
