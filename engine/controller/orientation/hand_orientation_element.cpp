/*
 * Writes an orientation record's placement onto a pile area's rectangle and reads the element's
 * key and references from the layout.
 */
#include "engine/controller/orientation/hand_orientation_element.h"

#include <string>

#include "platform/core/scene_object.h"

namespace Tessary::Controller {

void HandOrientationElement::Apply(const OrientationElement& element, Platform::AspectMode mode) const {
  // The fitter is optional; the rectangle gets its values with or without one.
  if (Platform::AspectRatioFitter* fitter = Fitter.Get()) fitter->SetAspectMode(mode);
  Platform::RectTransform& rect = Area().transform();
  rect.SetAnchorMin(element.Anchor.Min);
  rect.SetAnchorMax(element.Anchor.Max);
  rect.SetPivot(element.Pivot.Value);
  rect.SetAnchoredPosition(element.Position.Value);
  rect.SetSizeDelta(element.Size.Value);
}

void HandOrientationElement::ReadLayoutFields(const Platform::LayoutFields& fields) {
  // An absent key leaves Key as Unknown, while a key that is present must name a known pile area
  // or the field is reported as failed.
  if (fields.Has("key")) {
    const std::string name = fields.String("key");
    if (const std::optional<OrientationElementKey> key = OrientationElementKeyFromName(name))
      Key = *key;
    else
      fields.Fail("key", "\"" + name + "\" is not a pile area key");
  }
  // If "rect" is absent, RectRoot stays as it was, and while it is unset Area() uses the element's
  // own object.
  if (Platform::SceneObject* rect = fields.Object("rect")) RectRoot = rect;
  if (auto* fitter = fields.ComponentAt<Platform::AspectRatioFitter>("fitter")) Fitter = fitter;
}

}  // namespace Tessary::Controller
