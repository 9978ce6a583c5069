/*
 * Works out a graphic's opacity afresh on each call, caching nothing.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas_group.h"

namespace Platform {

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::AlphaAt(sceneObject()); }

}  // namespace Platform
