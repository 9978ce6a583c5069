#pragma once
// One page of the how-to-play pager: its picture and its text.
//   { "kind": "Behaviour", "type": "HowToPlayItem", "fields": { "image": "Picture", "text": "Text" } }

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/text.h"
#include "presentation/how_to_play/how_to_play_data.h"

namespace Tessary::Presentation {

class HowToPlayItem final : public Platform::Behaviour, public Platform::CloneAware {
 public:
  Platform::Ref<Platform::Image> Img;
  Platform::Ref<Platform::Text> Txt;

  void ReadLayoutFields(const Platform::LayoutFields& fields);
  // Shows the page's picture and text; null leaves the page as it is.
  void Initialize(const HowToPlayData* data);
  void Activate(bool active) { sceneObject().SetActive(active); }
  void RemapReferences(const Platform::CloneMap& map) override {
    Img = map.Remap(Img);
    Txt = map.Remap(Txt);
  }

  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HowToPlayItem>(*this); }
};

}  // namespace Tessary::Presentation
