#pragma once
// One tile of the layout switching list: the layout's preview, a check mark
// while the layout is active, and a button that switches it. The tiles are
// clones of one template, so the tile remaps its references when cloned.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class VisualiseElement final : public Platform::Behaviour, public Platform::CloneAware {
 public:
  Platform::Ref<Platform::Image> VisualImage;
  Platform::Ref<Platform::Image> CheckMark;
  // May be absent.
  Platform::Ref<Platform::Animator> Anim;
  Platform::Ref<Platform::Button> Btn;

  void ActivateCheckmark();
  void DeactivateCheckmark();
  bool IsActive() const { return _isActive; }

  // An active tile plays its "Action" animation whenever it is shown.
  void OnEnable() override;
  // "visualImage", "checkMark" (objects with an Image), "anim" (an
  // Animator), "button" (a Button).
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<VisualiseElement>(*this); }
  void RemapReferences(const Platform::CloneMap& map) override;

 private:
  std::string _animationActionTrigger = "Action";
  bool _isActive = false;
};

}  // namespace Tessary::Controller
