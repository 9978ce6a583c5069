#pragma once
// One tile of the practice menu: a button with the table's picture and name.
//   { "kind": "Behaviour", "type": "PreviewSceneItem",
//     "fields": { "button": ".", "text": "Name", "icon": "Icon", "animator": "." } }

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/text.h"

namespace Tessary::Presentation {

class PreviewSceneItem final : public Platform::Behaviour, public Platform::CloneAware {
 public:
  Platform::Ref<Platform::Button> Btn;
  Platform::Ref<Platform::Text> Txt;
  Platform::Ref<Platform::Animator> Anim;
  Platform::Ref<Platform::Image> Icon;

  void ReadLayoutFields(const Platform::LayoutFields& fields) {
    if (auto* button = fields.ComponentAt<Platform::Button>("button")) Btn = button;
    if (auto* text = fields.ComponentAt<Platform::Text>("text")) Txt = text;
    if (auto* animator = fields.ComponentAt<Platform::Animator>("animator")) Anim = animator;
    if (auto* icon = fields.ComponentAt<Platform::Image>("icon")) Icon = icon;
  }
  void RemapReferences(const Platform::CloneMap& map) override {
    Btn = map.Remap(Btn);
    Txt = map.Remap(Txt);
    Anim = map.Remap(Anim);
    Icon = map.Remap(Icon);
  }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PreviewSceneItem>(*this); }
};

}  // namespace Tessary::Presentation
