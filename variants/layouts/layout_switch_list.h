#pragma once
// The layout switching list of a layout variant's table: one tile per
// layout, cloned from a template, each showing the layout's preview and a
// check mark while the layout is active. Every layout starts active; a tile
// switches its layout on and off, never the last active one, and the
// choice holds from the next deal that is not a replay.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/clone.h"
#include "platform/ui/layout_fields.h"
#include "variants/layouts/layouts_container.h"
#include "variants/layouts/visualise_element.h"

namespace Tessary::Controller {

template <class Data>
class LayoutSwitchList {
 public:
  using Container = BaseLayoutsContainer<Data>;
  // What a tile's button calls: the table controller's OnLayoutClicked.
  using OnClicked = std::function<void(VisualiseElement&, const Data&)>;

  // "layoutsContent" (where the tiles go), "layoutTile" (the VisualiseElement
  // they are cloned from), "layoutTileSpacing" (the gap between tiles).
  void ReadFields(const Platform::LayoutFields& fields) {
    _content = fields.Object("layoutsContent");
    _template = fields.ComponentAt<VisualiseElement>("layoutTile");
    _spacing = fields.Float("layoutTileSpacing", _spacing);
  }
  void SetPlaces(Platform::SceneObject* content, VisualiseElement* tileTemplate) {
    _content = content;
    _template = tileTemplate;
  }
  Platform::SceneObject* Content() const { return _content.Get(); }
  void SetContainer(std::shared_ptr<Container> container) { _container = std::move(container); }
  const std::shared_ptr<Container>& LayoutContainer() const { return _container; }

  // Every layout active again, tiles included.
  void ActivateAll() {
    if (!_container) return;
    _container->GetLayoutsSettings();
    for (const auto& tile : _tiles)
      if (VisualiseElement* shown = tile.first.Get()) shown->ActivateCheckmark();
  }

  // One tile per layout, in layout order: the first where the template
  // lies, each next one a tile and a gap to the right.
  void Generate(const OnClicked& onClicked) {
    Platform::SceneObject* content = _content.Get();
    const VisualiseElement* tileTemplate = _template.Get();
    if (content == nullptr || tileTemplate == nullptr || !_container) return;
    // Placed here rather than by a layout group, which would lay the list out every frame.
    const Platform::Vector2 first = tileTemplate->transform().anchoredPosition();
    const float step = tileTemplate->transform().sizeDelta().x + _spacing;
    float x = first.x;
    for (const std::shared_ptr<Data>& layout : _container->Layouts()) {
      Platform::SceneObject& copy = Platform::CloneTree(tileTemplate->sceneObject(), content);
      copy.transform().SetAnchoredPosition({x, first.y});
      x += step;
      VisualiseElement* tile = copy.GetComponent<VisualiseElement>();
      if (tile == nullptr) continue;
      if (_container->IsActiveLayout(layout->LayoutId))
        tile->ActivateCheckmark();
      else
        tile->DeactivateCheckmark();
      if (Platform::Image* image = tile->VisualImage.Get()) image->SetSprite(layout->Preview);
      if (Platform::Button* button = tile->Btn.Get()) {
        button->onClick().AddListener([onClicked, element = Platform::Ref<VisualiseElement>(tile), layout] {
          if (VisualiseElement* pressed = element.Get()) onClicked(*pressed, *layout);
        });
      }
      copy.SetActive(true);
      _tiles.emplace_back(Platform::Ref<VisualiseElement>(tile), layout->LayoutId);
    }
  }

  // Switches a layout on or off; the last active layout stays on.
  void Switch(VisualiseElement& tile, const Data& layout) {
    if (!_container) return;
    if (_container->IsActiveLayout(layout.LayoutId)) {
      if (_container->HasOneOrLessLayout()) return;
      tile.DeactivateCheckmark();
      _container->RemoveLayout(layout.LayoutId);
    } else {
      tile.ActivateCheckmark();
      _container->AddLayout(layout.LayoutId);
    }
    _container->SaveLayouts();
  }

  // Leaves only this layout active, tiles included; nothing changes when
  // the container has no such layout.
  void KeepOnly(int layoutId) {
    if (!_container || !_container->LoadLayout(layoutId)) return;
    _container->ActiveLayouts = {layoutId};
    for (const auto& [tile, id] : _tiles) {
      if (VisualiseElement* shown = tile.Get()) {
        if (id == layoutId)
          shown->ActivateCheckmark();
        else
          shown->DeactivateCheckmark();
      }
    }
    _container->SaveLayouts();
  }

 private:
  Platform::Ref<Platform::SceneObject> _content;
  Platform::Ref<VisualiseElement> _template;
  float _spacing = 20.0f;
  std::shared_ptr<Container> _container;
  // Each tile made and the layout it switches.
  std::vector<std::pair<Platform::Ref<VisualiseElement>, int>> _tiles;
};

}  // namespace Tessary::Controller
