#pragma once
// One slot on the editor's canvas: a card outline that shows its slot record
// and takes the pointer (tap selects, a drag of the selected card moves it).
// The card edits the layout's own slot record, never a copy.

#include <memory>
#include <string>

#include "platform/core/event_system.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "variants/layouts/card_position_info.h"

namespace Tessary::Controller {

class LayoutCard final : public Platform::Behaviour,
                         public Platform::IBeginDragHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler,
                         public Platform::IPointerClickHandler,
                         public Platform::CloneAware {
 public:
  // Its rectangle on the canvas.
  Platform::RectTransform* Rect() const { return &sceneObject().transform(); }
  // The card picture (overlapped or not).
  Platform::Ref<Platform::Image> Img;
  // Holds the text; its opacity drops to 0 while a preview is taken.
  Platform::Ref<Platform::CanvasGroup> ContentGroup;
  // The selection marker.
  Platform::Ref<Platform::SceneObject> Selected;
  // The slot's ToInterpolatedFormat.
  Platform::Ref<Platform::Text> Info;
  // The layout's slot record this card edits.
  std::shared_ptr<CardPositionInfo> CardInfo;

  Platform::Vector2 AnchoredPos() const { return Rect()->anchoredPosition(); }
  bool IsSelected() const { return Selected && Selected->activeSelf(); }
  bool IsDragging() const { return _isDragging; }

  void Init(std::shared_ptr<CardPositionInfo> info);
  void UpdateInfo();
  void Select();
  void Deselect();
  // Text opacity 0 while set, 1 otherwise.
  void SetPreviewMode(bool state);
  void SetVisible(bool state) { sceneObject().SetActive(state); }

  void OnBeginDrag(Platform::PointerEventData& event) override;
  void OnDrag(Platform::PointerEventData&) override {}
  void OnEndDrag(Platform::PointerEventData& event) override;
  void OnPointerClick(Platform::PointerEventData& event) override;

  void RemapReferences(const Platform::CloneMap& map) override;
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<LayoutCard>(*this); }

 private:
  bool _isDragging = false;
};

}  // namespace Tessary::Controller
