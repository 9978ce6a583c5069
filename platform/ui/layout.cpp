/*
 * Measures, sizes and places rectangles one axis at a time. RebuildLayout gathers the enabled
 * controllers of a subtree, parents before children, and runs both passes over that one list;
 * LayoutBehaviour::LateUpdate starts it only from an object with no enabled controller above it.
 * During a pass, controllers can ask GetLayoutSizes what an object needs, then write results back
 * with SetSizeWithCurrentAnchors or PlaceChild. Those two express a size through anchors and size
 * delta, so they depend on the parent's size or on where the anchors stand.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <vector>

#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAlong(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Appends an object's own controllers in component order, then descends. An inactive object cuts
// off its whole subtree, while a disabled controller drops out alone and the walk goes on below
// it.
void CollectControllers(SceneObject& object, std::vector<LayoutController*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour != nullptr && !behaviour->enabled()) continue;
    if (auto* controller = dynamic_cast<LayoutController*>(component.get())) out.push_back(controller);
  }
  for (int i = 0; i < object.childCount(); ++i) CollectControllers(object.GetChild(i), out);
}

}  // namespace

LayoutSizes GetLayoutSizes(const SceneObject& object, int axis) {
  const float current = Along(object.transform().size(), axis);
  // The current size is only a starting value: the first source or text replaces it rather than
  // being merged with it, so an object now 300 wide whose group needs 120 asks for 120.
  LayoutSizes sizes{0, current, 0};
  bool fromSource = false;
  // Groups and texts state what they need; a layout element then overrides it.
  for (const auto& component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour != nullptr && !behaviour->enabled()) continue;
    // An element is a LayoutSource too. Taken here, its -1 for "not set" would count as a report
    // and displace the current size.
    if (dynamic_cast<LayoutElement*>(component.get()) != nullptr) continue;
    if (auto* source = dynamic_cast<LayoutSource*>(component.get())) {
      const LayoutSizes s = source->LayoutSizesAlong(axis);
      // Several sources combine field by field: {10, 50, 0} and {20, 40, 1} give {20, 50, 1}.
      sizes = fromSource ? LayoutSizes{std::max(sizes.min, s.min), std::max(sizes.preferred, s.preferred),
                                       std::max(sizes.flexible, s.flexible)}
                         : s;
      fromSource = true;
    } else if (auto* text = dynamic_cast<Text*>(component.get()); text != nullptr && !fromSource) {
      // A text is used only if nothing before it reported; a source that follows it is still
      // merged with it by maximum.
      sizes = LayoutSizes{0, axis == 0 ? text->preferredWidth() : text->preferredHeight(), 0};
      fromSource = true;
    }
  }
  for (LayoutElement* element : object.GetComponents<LayoutElement>()) {
    if (!element->enabled()) continue;
    const LayoutSizes s = element->LayoutSizesAlong(axis);
    // Each field is overridden on its own, and with several enabled elements the later one in the
    // list wins.
    if (s.min >= 0) sizes.min = s.min;
    if (s.preferred >= 0) sizes.preferred = s.preferred;
    if (s.flexible >= 0) sizes.flexible = s.flexible;
  }
  // Keeps preferred at or above min: a min of 80 with a preferred of 50 gives 80.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

Vector2 ParentSize(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  return parent != nullptr ? parent->transform().size() : object.scene().root().transform().size();
}

void SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size) {
  RectTransform& t = object.transform();
  const float stretch = Along(t.anchorMax(), axis) - Along(t.anchorMin(), axis);
  Vector2 delta = t.sizeDelta();
  // A size is the parent's size times the anchor span, plus the delta. For 250 in a parent of 400
  // with anchors at 0.25 and 0.75, the delta is 250 - 400 * 0.5 = 50.
  SetAlong(delta, axis, size - Along(ParentSize(object), axis) * stretch);
  t.SetSizeDelta(delta);
}

void PlaceChild(RectTransform& child, int axis, float pos, const float* size) {
  // Read before the anchors move, because a stretched child's size changes with them.
  const float currentSize = Along(child.size(), axis);
  // Anchored to the parent's left (x) or top (y) edge, so `pos` is measured from there.
  const float edge = axis == 0 ? 0.0f : 1.0f;
  Vector2 anchorMin = child.anchorMin();
  Vector2 anchorMax = child.anchorMax();
  SetAlong(anchorMin, axis, edge);
  SetAlong(anchorMax, axis, edge);
  child.SetAnchorMin(anchorMin);
  child.SetAnchorMax(anchorMax);
  const float s = size != nullptr ? *size : currentSize;
  Vector2 delta = child.sizeDelta();
  // Both anchors now share one point on this axis, so nothing stretches and the delta is the size
  // itself.
  SetAlong(delta, axis, s);
  child.SetSizeDelta(delta);
  Vector2 position = child.anchoredPosition();
  const float pivot = Along(child.pivot(), axis);
  // The anchored position locates the pivot, and y grows upward. With pos 10, size 40 and pivot
  // 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
  SetAlong(position, axis, axis == 0 ? pos + s * pivot : -pos - s * (1.0f - pivot));
  child.SetAnchoredPosition(position);
}

void RebuildLayout(SceneObject& root) {
  std::vector<LayoutController*> controllers;
  // The list is made once for both passes, so its raw pointers must stay valid through them, and a
  // controller enabled meanwhile waits for the next rebuild.
  CollectControllers(root, controllers);
  // Top-down (collection order), widths before heights.
  for (LayoutController* controller : controllers) controller->SetLayoutHorizontal();
  for (LayoutController* controller : controllers) controller->SetLayoutVertical();
}

bool HasLayoutControllerAbove(const SceneObject& object) {
  for (const SceneObject* at = object.parent(); at != nullptr; at = at->parent()) {
    for (const auto& component : at->components()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (behaviour != nullptr && behaviour->enabled() && dynamic_cast<LayoutController*>(component.get())) {
        return true;
      }
    }
  }
  return false;
}

void LayoutBehaviour::LateUpdate() {
  if (HasLayoutControllerAbove(sceneObject())) return;
  // With several controllers on the top object, the first one rebuilds for all.
  for (const auto& component : sceneObject().components()) {
    auto* controller = dynamic_cast<LayoutBehaviour*>(component.get());
    if (controller == nullptr || !controller->enabled()) continue;
    if (controller == this) RebuildLayout(sceneObject());
    return;
  }
}

// Keeps the order of the children. A disabled element's ignoreLayout has no effect, so that child
// is arranged.
std::vector<SceneObject*> LayoutChildren(const SceneObject& parent) {
  std::vector<SceneObject*> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    SceneObject& child = parent.GetChild(i);
    if (!child.activeInHierarchy()) continue;
    const LayoutElement* element = child.GetComponent<LayoutElement>();
    if (element != nullptr && element->enabled() && element->ignoreLayout()) continue;
    children.push_back(&child);
  }
  return children;
}

// Negative values pass through unchanged; GetLayoutSizes relies on them to tell which fields are
// set.
LayoutSizes LayoutElement::LayoutSizesAlong(int axis) const {
  return LayoutSizes{Along(_min, axis), Along(_preferred, axis), Along(_flexible, axis)};
}

}  // namespace Platform
