#pragma once
// Automatic layout: layout groups place their children, fitters size their
// own object. Sizes flow up (a group's preferred size comes from its
// children's), positions flow down. A rebuild runs in two passes over a
// subtree, top-down: all widths first, then all heights, so a wrapped text
// knows its width before its height is asked. The top-most controller of a
// subtree rebuilds it every frame in LateUpdate; code that needs positions
// at once calls RebuildLayout.
//
// An object with no layout information (no layout element, group or text)
// asks for its current size: authored sizes are kept, not collapsed to zero.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// What a child asks of a layout group along one axis (0 = x, 1 = y).
LayoutSizes GetLayoutSizes(const SceneObject& object, int axis);

// Places `child` in its parent along `axis`: `pos` from the parent's left
// (axis 0) or top (axis 1) edge; `size` when the layout controls it, else the
// child keeps its current size. The child's anchors move to the top left.
void PlaceChild(RectTransform& child, int axis, float pos, const float* size = nullptr);

// The size of an object's parent rectangle (the scene root's at the top).
Vector2 ParentSize(const SceneObject& object);
// Sets the size along `axis` whatever the anchors stretch.
void SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size);

// Implemented by groups and fitters.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Implemented by what states its own sizes (layout elements, groups).
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSizes LayoutSizesAlong(int axis) const = 0;
};

// The children a group arranges: active ones that do not ignore layout.
std::vector<SceneObject*> LayoutChildren(const SceneObject& parent);

// Lays the subtree out now (both passes).
void RebuildLayout(SceneObject& root);
// True when an enabled layout controller sits above `object`: that one
// rebuilds the subtree, so this object's controllers do not run their own.
bool HasLayoutControllerAbove(const SceneObject& object);

// Overrides what an object asks of a group; negative values mean "not set".
class LayoutElement final : public Behaviour, public LayoutSource {
 public:
  bool ignoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool on) { _ignoreLayout = on; }
  float minWidth() const { return _min.x; }
  float minHeight() const { return _min.y; }
  float preferredWidth() const { return _preferred.x; }
  float preferredHeight() const { return _preferred.y; }
  float flexibleWidth() const { return _flexible.x; }
  float flexibleHeight() const { return _flexible.y; }
  void SetMinSize(Vector2 size) { _min = size; }
  void SetPreferredSize(Vector2 size) { _preferred = size; }
  void SetFlexibleSize(Vector2 size) { _flexible = size; }

  LayoutSizes LayoutSizesAlong(int axis) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

 private:
  bool _ignoreLayout = false;
  Vector2 _min{-1, -1};
  Vector2 _preferred{-1, -1};
  Vector2 _flexible{-1, -1};
};

// A behaviour that lays out its subtree in LateUpdate when no controller above does.
class LayoutBehaviour : public Behaviour, public LayoutController {
 public:
  void LateUpdate() override;

 protected:
  LayoutBehaviour() = default;
  LayoutBehaviour(const LayoutBehaviour&) = default;
};

}  // namespace Platform
