#pragma once
// Screen objects that react to the table's orientation: each subscribes to
// the orientation manager when it wakes, acts for the record in force each
// time it is shown, and acts again on every apply. The table is locked to
// portrait, so in practice they act once for portrait; their landscape pairs
// are authored for tables that turn.
//
// Every one reads "orientationManager" (a path) and its pairs from the layout:
//   "pairs": [ { "screen": "Portrait", ... }, { "screen": "Landscape", ... } ]

#include <optional>
#include <vector>

#include "engine/controller/orientation/orientation_manager.h"
#include "engine/controller/orientation/orientation_records.h"
#include "engine/controller/cards/orientation_screen.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/layout_group.h"

namespace Tessary::Controller {

class OrientationObject : public Platform::Behaviour {
 public:
  virtual void DoAction(OrientationScreen screen) = 0;

  // Subscribes to `manager` (and leaves any earlier one).
  void SetOrientationManager(OrientationManager* manager);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  // "orientationManager"; subclasses read their own fields after it.
  void ReadManagerField(const Platform::LayoutFields& fields);

  Platform::Ref<OrientationManager> _orientationManager;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnOrientationChanged(DeviceScreenOrientation orientation);

  OrientationManager::ListenerId _subscription = 0;
};

struct OrientationActivePair {
  OrientationScreen Screen = OrientationScreen::Portrait;
  bool IsActive = true;
};

struct OrientationScalePair {
  OrientationScreen Screen = OrientationScreen::Portrait;
  Platform::Vector3 Scale = Platform::Vector3::One();
};

struct OrientationRectPair {
  OrientationScreen Screen = OrientationScreen::Portrait;
  OrientationPosition Position;
  OrientationAnchor Anchor;
  OrientationPivot Pivot;
  OrientationSize Size;
};

struct OrientationPaddingPair {
  OrientationScreen Screen = OrientationScreen::Portrait;
  Platform::RectOffset Padding;
};

// Enables or disables a component by the first pair for the screen.
// Fields: "target" (path to the object), "component" (its index among the
// object's behaviours, default 0), "pairs" with "isActive".
class OrientationComponentActivator final : public OrientationObject {
 public:
  std::vector<OrientationActivePair> _activePairs;
  Platform::Ref<Platform::Behaviour> _targetComponent;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

// Shows or hides its own object by the first pair for the screen.
class OrientationObjectActivator final : public OrientationObject {
 public:
  std::vector<OrientationActivePair> _activePairs;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

// Scales a layer by the manager's layer scale for the screen, or by the
// custom pair when custom scaling is on. Fields: "rect" (default itself),
// "useCustomScale", "pairs" with "scale" ([x, y]).
class OrientationLayerScaler final : public OrientationObject {
 public:
  Platform::Ref<Platform::SceneObject> _rect;
  bool _useCustomScale = false;
  std::vector<OrientationScalePair> _customScalePairs;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

// Puts a rectangle where the first pair for the screen says. Fields: "rect"
// (default itself), "pairs" with "anchorMin", "anchorMax", "pivot",
// "position", "size".
class OrientationObjectRectSetter final : public OrientationObject {
 public:
  Platform::Ref<Platform::SceneObject> _rect;
  std::vector<OrientationRectPair> _pairs;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

// Scales a rectangle by the first pair for the screen, else to 1. Fields:
// "rect" (default itself), "pairs" with "scale".
class OrientationObjectScaler final : public OrientationObject {
 public:
  Platform::Ref<Platform::SceneObject> _rect;
  std::vector<OrientationScalePair> _scalePairs;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

// Sets a layout group's padding from the first pair for the screen.
// Fields: "group" (path to an object with a layout group), "pairs" with
// "padding" ({left, right, top, bottom}).
class OrientationTableLayoutGroup final : public OrientationObject {
 public:
  Platform::Ref<Platform::LayoutGroup> _group;
  std::vector<OrientationPaddingPair> _pairs;

  void DoAction(OrientationScreen screen) override;
  void ReadLayoutFields(const Platform::LayoutFields& fields);
};

}  // namespace Tessary::Controller
