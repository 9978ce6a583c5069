#pragma once
// A pile area of a table: the rectangle that the orientation record in force
// places (anchors, pivot, position, size) and the aspect-ratio fitter whose
// mode the record sets. Deck-size reference areas are elements as well.

#include "engine/controller/orientation/orientation_records.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/layout_fitters.h"

namespace Tessary::Controller {

class HandOrientationElement : public Platform::Behaviour {
 public:
  OrientationElementKey Key = OrientationElementKey::Unknown;
  // The area's rectangle; the element's own object unless authored otherwise.
  Platform::Ref<Platform::SceneObject> RectRoot;
  // May be absent.
  Platform::Ref<Platform::AspectRatioFitter> Fitter;

  // The rectangle the element places: RectRoot, or its own object.
  Platform::SceneObject& Area() const { return RectRoot ? *RectRoot : sceneObject(); }
  // Puts the area where `element` says, with the record's aspect mode.
  void Apply(const OrientationElement& element, Platform::AspectMode mode) const;

  // "key" (an OrientationElementKey name), "rect" and "fitter" (object paths).
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

}  // namespace Tessary::Controller
