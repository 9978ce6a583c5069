/*
 * Turns orientation changes into actions on scene objects. The base class holds one subscription
 * to the manager; each notice is reduced to portrait or landscape and handed to the subclass's
 * DoAction, which looks up the first authored pair for that screen and applies it. Being enabled
 * runs the same action from the record already in force, so an object shown late catches up.
 * ReadLayoutFields only stores the manager, and Awake subscribes, so the fields have to be read
 * first.
 */
#include "engine/controller/orientation/orientation_objects.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/layout_decoders.h"

namespace Tessary::Controller {

using Platform::ContentObject;
using Platform::ContentValue;

namespace {

constexpr std::string_view kTag = "Orientation";

constexpr Platform::NameTable<OrientationScreen, 2> kScreens{{"Portrait", OrientationScreen::Portrait},
                                                             {"Landscape", OrientationScreen::Landscape}};

// With duplicate screens the earliest pair wins and later ones are not reached. The pointer refers
// into `pairs`, so it holds only while that vector is unchanged.
template <typename Pair>
const Pair* FirstPairFor(const std::vector<Pair>& pairs, OrientationScreen screen) {
  for (const Pair& pair : pairs)
    if (pair.Screen == screen) return &pair;
  return nullptr;
}

// The "pairs" list: each entry's "screen", then what `read` takes from it.
template <typename Pair, typename Read>
std::vector<Pair> ReadPairs(const Platform::LayoutFields& fields, Read read) {
  std::vector<Pair> out;
  const ContentObject& raw = fields.raw();
  for (const ContentValue& item : raw.List("pairs", false)) {
    const ContentObject entry(raw.Reader(), item);
    Pair pair;
    // One bad entry discards the whole list, including pairs already read, so a component gets its
    // full set or none. `read` runs only once the screen name was accepted.
    if (!entry.Valid() || !entry.OptionalName("screen", pair.Screen, kScreens) || !read(entry, pair)) return {};
    entry.WarnUnknownFields();
    out.push_back(pair);
  }
  return out;
}

bool ReadActive(const ContentObject& entry, OrientationActivePair& pair) {
  return entry.Optional("isActive", pair.IsActive);
}

// The layout gives x and y only, and z is fixed at 1: [0.5, 0.5] becomes (0.5, 0.5, 1).
bool ReadScale(const ContentObject& entry, OrientationScalePair& pair) {
  Platform::Vector2 scale{pair.Scale.x, pair.Scale.y};
  if (!entry.Optional("scale", scale)) return false;
  pair.Scale = {scale.x, scale.y, 1.0f};
  return true;
}

void SetScale(const Platform::Ref<Platform::SceneObject>& rect, Platform::Vector3 scale) {
  if (Platform::SceneObject* object = rect.Get()) object->transform().SetLocalScale(scale);
}

Platform::SceneObject* RectOrSelf(const Platform::LayoutFields& fields, Platform::SceneObject& self) {
  Platform::SceneObject* rect = fields.Object("rect");
  return rect != nullptr ? rect : &self;
}

}  // namespace

void OrientationObject::SetOrientationManager(OrientationManager* manager) {
  // Must come before the manager is replaced: the id belongs to the old manager, and the new one
  // may have given the same number to another listener.
  Unsubscribe();
  _orientationManager = manager;
  Subscribe();
}

// Stores the reference without subscribing; Awake does that.
void OrientationObject::ReadManagerField(const Platform::LayoutFields& fields) {
  _orientationManager = fields.ComponentAt<OrientationManager>("orientationManager");
}

void OrientationObject::Awake() { Subscribe(); }

void OrientationObject::OnDestroy() { Unsubscribe(); }

// Does nothing before the first apply or when no record matched; the manager's notice then
// triggers the action instead.
void OrientationObject::OnEnable() {
  const OrientationManager* manager = _orientationManager.Get();
  if (manager == nullptr) return;
  if (const Orientation* current = manager->OrientationContainer().CurrentOrientation())
    DoAction(current->ScrOrientation);
}

void OrientationObject::Subscribe() {
  OrientationManager* manager = _orientationManager.Get();
  // A non-zero id means already subscribed, so a repeated call cannot register the object twice.
  if (manager == nullptr || _subscription != 0) return;
  // The callback holds a Ref, not a bare `this`, and checks it on each call before using the
  // object.
  Platform::Ref<OrientationObject> self(this);
  _subscription = manager->SubscribeOrientationChanged([self](DeviceScreenOrientation orientation) {
    if (OrientationObject* object = self.Get()) object->OnOrientationChanged(orientation);
  });
}

void OrientationObject::Unsubscribe() {
  if (_subscription == 0) return;
  if (OrientationManager* manager = _orientationManager.Get()) manager->UnsubscribeOrientationChanged(_subscription);
  // Cleared even if the manager is gone, so that a later Subscribe is not blocked by an old id.
  _subscription = 0;
}

void OrientationObject::OnOrientationChanged(DeviceScreenOrientation orientation) {
  const bool landscape = orientation == DeviceScreenOrientation::LandscapeLeft ||
                         orientation == DeviceScreenOrientation::LandscapeRight;
  DoAction(landscape ? OrientationScreen::Landscape : OrientationScreen::Portrait);
}

void OrientationComponentActivator::DoAction(OrientationScreen screen) {
  const OrientationActivePair* pair = FirstPairFor(_activePairs, screen);
  if (pair == nullptr) {
    Platform::Log::Error(kTag, "no active pair for orientation ", static_cast<int>(screen));
    return;
  }
  // The pair is looked up first, so a missing pair is logged even when no target is set.
  if (Platform::Behaviour* target = _targetComponent.Get()) target->SetEnabled(pair->IsActive);
}

void OrientationComponentActivator::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _activePairs = ReadPairs<OrientationActivePair>(fields, ReadActive);
  Platform::SceneObject* target = fields.Object("target");
  // Without a target the pairs are still kept, but DoAction has nothing to switch.
  if (target == nullptr) return;
  const std::vector<Platform::Behaviour*> behaviours = target->GetComponents<Platform::Behaviour>();
  const int index = fields.Int("component", 0);
  // Checked before the cast to size_t, where a negative index would turn into a huge one. With two
  // behaviours, 0 and 1 are accepted and 2 fails the field.
  if (index < 0 || index >= static_cast<int>(behaviours.size()))
    fields.Fail("component", "object \"" + target->name() + "\" has no behaviour at this index");
  else
    _targetComponent = behaviours[static_cast<std::size_t>(index)];
}

void OrientationObjectActivator::DoAction(OrientationScreen screen) {
  const OrientationActivePair* pair = FirstPairFor(_activePairs, screen);
  if (pair == nullptr) {
    Platform::Log::Error(kTag, "no active pair for orientation ", static_cast<int>(screen));
    return;
  }
  // Hiding the object does not end its subscription, which lasts until OnDestroy or a change of
  // manager, so a later notice can show it again.
  sceneObject().SetActive(pair->IsActive);
}

void OrientationObjectActivator::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _activePairs = ReadPairs<OrientationActivePair>(fields, ReadActive);
}

// A custom pair wins when custom scaling is on. If none exists for this screen, the manager's
// layer scale is used without an error.
void OrientationLayerScaler::DoAction(OrientationScreen screen) {
  if (!_rect) return;
  if (_useCustomScale) {
    if (const OrientationScalePair* pair = FirstPairFor(_customScalePairs, screen)) {
      SetScale(_rect, pair->Scale);
      return;
    }
  }
  const OrientationManager* manager = _orientationManager.Get();
  if (manager == nullptr) return;
  const float scale = screen == OrientationScreen::Landscape ? manager->LandscapeLayerScale()
                                                               : manager->PortraitLayerScale();
  // Scales all three axes, unlike a custom pair, whose z stays 1. With the manager's defaults,
  // landscape gives 0.5 on each axis and portrait gives 1.
  SetScale(_rect, {scale, scale, scale});
}

void OrientationLayerScaler::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _rect = RectOrSelf(fields, sceneObject());
  _useCustomScale = fields.Bool("useCustomScale", _useCustomScale);
  _customScalePairs = ReadPairs<OrientationScalePair>(fields, ReadScale);
}

void OrientationObjectRectSetter::DoAction(OrientationScreen screen) {
  Platform::SceneObject* object = _rect.Get();
  if (object == nullptr) return;
  const OrientationRectPair* pair = FirstPairFor(_pairs, screen);
  if (pair == nullptr) {
    Platform::Log::Error(kTag, "Can't set rect pair for orientation ", static_cast<int>(screen));
    return;
  }
  Platform::RectTransform& rect = object->transform();
  // All five values are written each time, so nothing carries over from the other screen's pair.
  // Anchors and pivot start at 0.5 in a new pair, which centres the rectangle unless the layout
  // says otherwise.
  rect.SetAnchorMin(pair->Anchor.Min);
  rect.SetAnchorMax(pair->Anchor.Max);
  rect.SetPivot(pair->Pivot.Value);
  rect.SetAnchoredPosition(pair->Position.Value);
  rect.SetSizeDelta(pair->Size.Value);
}

void OrientationObjectRectSetter::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _rect = RectOrSelf(fields, sceneObject());
  _pairs = ReadPairs<OrientationRectPair>(fields, [](const ContentObject& entry, OrientationRectPair& pair) {
    // The chain stops at the first field that fails, and ReadPairs then drops the list.
    return entry.Optional("anchorMin", pair.Anchor.Min) && entry.Optional("anchorMax", pair.Anchor.Max) &&
           entry.Optional("pivot", pair.Pivot.Value) && entry.Optional("position", pair.Position.Value) &&
           entry.Optional("size", pair.Size.Value);
  });
}

void OrientationObjectScaler::DoAction(OrientationScreen screen) {
  if (!_rect) return;
  const OrientationScalePair* pair = FirstPairFor(_scalePairs, screen);
  // A missing pair resets the scale to 1 and logs nothing, so pairs are needed only for screens
  // that differ from full size.
  SetScale(_rect, pair != nullptr ? pair->Scale : Platform::Vector3::One());
}

void OrientationObjectScaler::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _rect = RectOrSelf(fields, sceneObject());
  _scalePairs = ReadPairs<OrientationScalePair>(fields, ReadScale);
}

void OrientationTableLayoutGroup::DoAction(OrientationScreen screen) {
  Platform::LayoutGroup* group = _group.Get();
  if (group == nullptr) return;
  // Without a pair the group keeps its present padding and an error is logged.
  const OrientationPaddingPair* pair = FirstPairFor(_pairs, screen);
  if (pair == nullptr) {
    Platform::Log::Error(kTag, "Can't set pair for orientation ", static_cast<int>(screen));
    return;
  }
  group->SetPadding(pair->Padding);
}

void OrientationTableLayoutGroup::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadManagerField(fields);
  _group = fields.ComponentAt<Platform::LayoutGroup>("group");
  _pairs = ReadPairs<OrientationPaddingPair>(fields, [](const ContentObject& entry, OrientationPaddingPair& pair) {
    const std::optional<ContentObject> padding = entry.OptionalObject("padding");
    // No padding object can mean absent or malformed. The reader's failed state tells them apart:
    // absent keeps the default padding, malformed rejects the entry.
    if (!padding) return !entry.Reader().Failed();
    return padding->Optional("left", pair.Padding.left) && padding->Optional("right", pair.Padding.right) &&
           padding->Optional("top", pair.Padding.top) && padding->Optional("bottom", pair.Padding.bottom);
  });
}

}  // namespace Tessary::Controller
