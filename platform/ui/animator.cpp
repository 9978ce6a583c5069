/*
 * Turns clips into tween sequences that write key values straight onto scene objects. SetTrigger,
 * Play, Queue and the default clip all end in Start, which applies each track's first key and then
 * builds one sequence from the clip's tracks and events. For a clip that does not loop, a callback
 * at its duration leads to Completed, which clears the playing state, runs the callbacks and
 * starts the next queued clip. _current decides whether the animator counts as playing and
 * _playing is the handle used to kill the sequence, so the two must be set and cleared together.
 */
#include "platform/ui/animator.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace Platform {
namespace {

// These values have nothing in between, so Start switches them with callbacks at key times instead
// of tweening them.
bool IsStep(ClipProperty property) { return property == ClipProperty::Active || property == ClipProperty::Sprite; }

// Sets one key's value on the target now.
void ApplyKey(SceneObject& target, ClipProperty property, const ClipKey& key) {
  RectTransform& t = target.transform();
  switch (property) {
    case ClipProperty::Position:
      t.SetAnchoredPosition({key.value[0], key.value[1]});
      return;
    case ClipProperty::Scale:
      // A key carries only x and y here, so the target's own z scale is read back and kept.
      t.SetLocalScale({key.value[0], key.value[1], t.localScale().z});
      return;
    case ClipProperty::Rotation: {
      // Only the z angle is animated; x and y are read back so that a tilt set elsewhere survives.
      const Vector3 angles = t.localEulerAngles();
      t.SetLocalEulerAngles({angles.x, angles.y, key.value[0]});
      return;
    }
    case ClipProperty::Alpha:
      // A canvas group wins over a graphic on the same object, so the fade reaches the whole
      // subtree. With neither present the key has no effect.
      if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->SetAlpha(key.value[0]);
      } else if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->SetAlpha(key.value[0]);
      }
      return;
    case ClipProperty::Color:
      if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->SetColor(Color(key.value[0], key.value[1], key.value[2], key.value[3]));
      }
      return;
    case ClipProperty::Fill:
      if (auto* image = target.GetComponent<Image>()) image->SetFillAmount(key.value[0]);
      return;
    case ClipProperty::Active:
      target.SetActive(key.flag);
      return;
    case ClipProperty::Sprite:
      if (auto* image = target.GetComponent<Image>()) image->SetSprite(key.sprite);
      return;
  }
}

// The tween of one segment between two keys of a tweened property.
Tween& SegmentTween(Ref<SceneObject> target, ClipProperty property, const ClipKey& from, const ClipKey& to) {
  // Keys at 0.5 and 1.25 give a tween of 0.75 seconds, which Start inserts at 0.5.
  const double seconds = static_cast<double>(to.time - from.time);
  Tween* tween = nullptr;
  // Holds a Ref and looks the object up on every update, so a target destroyed in mid-clip is
  // skipped instead of being written through a dangling pointer.
  auto apply = [target, property](const std::array<float, 4>& value) {
    if (SceneObject* object = target.Get()) {
      ClipKey key;
      key.value = value;
      ApplyKey(*object, property, key);
    }
  };
  // Position and scale use two of the four values and colour all four. The default case covers the
  // single-number properties: rotation, alpha and fill. Step properties do not reach this
  // function, because Start filters them out with IsStep.
  switch (property) {
    case ClipProperty::Position:
    case ClipProperty::Scale:
      tween = &ValueTo(Vector2{from.value[0], from.value[1]}, Vector2{to.value[0], to.value[1]}, seconds,
                       [apply](Vector2 v) { apply({v.x, v.y, 0, 0}); });
      break;
    case ClipProperty::Color:
      tween = &ValueTo(Color(from.value[0], from.value[1], from.value[2], from.value[3]),
                       Color(to.value[0], to.value[1], to.value[2], to.value[3]), seconds,
                       [apply](Color c) { apply({c.r, c.g, c.b, c.a}); });
      break;
    default:
      tween = &ValueTo(from.value[0], to.value[0], seconds, [apply](float v) { apply({v, 0, 0, 0}); });
      break;
  }
  // The ease of a segment belongs to the key it arrives at; the ease of a track's first key is
  // therefore not used.
  tween->SetEase(to.ease);
  if (SceneObject* object = target.Get()) tween->SetTarget(*object);
  return *tween;
}

}  // namespace

const AnimationClip* Animator::FindClip(std::string_view name) const {
  const AnimationClip* clip = _clips ? _clips->FindClip(name) : nullptr;
  if (clip == nullptr) {
    Log::Warning("Animator", sceneObject().Path(), ": no clip \"", name, "\" in clip set \"",
                 _clips ? _clips->Name() : std::string("(none)"), "\"");
  }
  return clip;
}

// An empty path means the animator's own object. Callers must handle null for a path that finds
// nothing.
SceneObject* Animator::TargetOf(const std::string& path) const {
  return path.empty() ? &sceneObject() : sceneObject().Find(path);
}

// The trigger is checked against the clip set before anything else, so an unknown one is never
// kept for later. On a disabled animator true means "remembered", not "playing", and a second
// trigger overwrites the first.
bool Animator::SetTrigger(std::string_view trigger) {
  const AnimationClip* clip = _clips ? _clips->ClipForTrigger(trigger) : nullptr;
  if (clip == nullptr) {
    Log::Warning("Animator", sceneObject().Path(), ": no clip for trigger \"", trigger, "\"");
    return false;
  }
  if (!isActiveAndEnabled()) {
    _pendingTrigger = std::string(trigger);
    return true;
  }
  _pendingTrigger.clear();
  // The queue is emptied here and in Play, not in Start, because Completed also calls Start and
  // must keep the clips still waiting.
  _queue.clear();
  Start(*clip, {});
  return true;
}

// Affects only a trigger still waiting for the animator to be enabled; a clip already started by
// it plays on.
void Animator::ResetTrigger(std::string_view trigger) {
  if (_pendingTrigger == trigger) _pendingTrigger.clear();
}

bool Animator::Play(std::string_view clipName, std::function<void()> onComplete) {
  const AnimationClip* clip = FindClip(clipName);
  if (clip == nullptr) return false;
  _queue.clear();
  Start(*clip, std::move(onComplete));
  return true;
}

// The clip is looked up now, so an unknown name fails here and not when its turn comes. Behind a
// looping clip the entry waits until Play, SetTrigger or Stop drops it, since a loop never reaches
// Completed.
bool Animator::Queue(std::string_view clipName, std::function<void()> onComplete) {
  const AnimationClip* clip = FindClip(clipName);
  if (clip == nullptr) return false;
  if (!isPlaying()) {
    Start(*clip, std::move(onComplete));
  } else {
    _queue.push_back(Queued{clip, std::move(onComplete)});
  }
  return true;
}

void Animator::Stop() {
  _queue.clear();
  _current.clear();
  if (Tween* playing = _playing.Get()) playing->Kill();
  _playing.Reset();
}

void Animator::Start(const AnimationClip& clip, std::function<void()> onComplete) {
  // Without this the old sequence would go on writing to the same objects alongside the new one.
  if (Tween* playing = _playing.Get()) playing->Kill();
  _current = clip.name;
  Sequence& sequence = NewSequence();
  // The segments carry their own eases; a linear sequence keeps its clock even, so those eases and
  // the key times are not bent a second time.
  sequence.SetEase(Ease::Linear);
  sequence.SetTarget(*this);
  for (const ClipTrack& track : clip.tracks) {
    SceneObject* target = TargetOf(track.target);
    if (target == nullptr) {
      Log::Warning("Animator", sceneObject().Path(), ": clip \"", clip.name, "\" animates \"", track.target,
                   "\", which is not there");
      // A missing target costs only its own track; the other tracks, the events and the completion
      // still run.
      continue;
    }
    // The first key shows at once, and again at the start of every loop.
    ApplyKey(*target, track.property, track.keys.front());
    Ref<SceneObject> ref(target);
    const ClipProperty property = track.property;
    // The callbacks run long after this loop, so they hold copies of the key and property and a
    // Ref to the target.
    const ClipKey first = track.keys.front();
    sequence.InsertCallback(first.time, [ref, property, first] {
      if (SceneObject* object = ref.Get()) ApplyKey(*object, property, first);
    });
    // Each pass joins a key to the one before it: keys at 0, 0.5 and 1 give segments 0 to 0.5 and
    // 0.5 to 1. A track with one key adds nothing here and just holds its value.
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
      const ClipKey& from = track.keys[i - 1];
      const ClipKey& to = track.keys[i];
      if (IsStep(property)) {
        // A step value changes at the later key's own time, so the earlier value holds for the
        // whole gap.
        sequence.InsertCallback(to.time, [ref, property, to] {
          if (SceneObject* object = ref.Get()) ApplyKey(*object, property, to);
        });
      } else {
        sequence.Insert(from.time, SegmentTween(ref, property, from, to));
      }
    }
  }
  for (const ClipEvent& event : clip.events) {
    const std::string name = event.name;
    sequence.InsertCallback(event.time, [this, name] { _onEvent.Invoke(name); });
  }
  if (clip.loop) {
    sequence.InsertCallback(clip.duration, [] {});  // each pass lasts the whole clip
    sequence.SetLoops(-1);
  } else {
    const std::string name = clip.name;
    // Added only for clips that end, so an onComplete passed with a looping clip is never called.
    sequence.InsertCallback(clip.duration, [this, name, onComplete = std::move(onComplete)] {
      Completed(name, onComplete);
    });
  }
  _playing = Ref<Tween>(&sequence);
}

// Both arguments are taken by value because a callback may call Play or Stop, which can end the
// sequence whose callback holds the originals.
void Animator::Completed(std::string clipName, std::function<void()> onComplete) {
  // The state is cleared before any callback runs, so code called from here sees the animator as
  // idle and can start another clip.
  _current.clear();
  _playing.Reset();
  if (onComplete) onComplete();
  _onClipComplete.Invoke(clipName);
  // If a callback has already started a clip, that clip stays and the queue waits for its
  // completion.
  if (!_queue.empty() && !isPlaying()) {
    // The entry leaves the queue before it starts, so it cannot be played twice.
    Queued next = std::move(_queue.front());
    _queue.pop_front();
    Start(*next.clip, std::move(next.onComplete));
  }
}

bool Animator::SetSkin(std::string_view skinName) {
  const ClipSkin* skin = _clips ? _clips->FindSkin(skinName) : nullptr;
  if (skin == nullptr) {
    Log::Warning("Animator", sceneObject().Path(), ": no skin \"", skinName, "\"");
    return false;
  }
  // Stored only once the skin is found, so an unknown name leaves the previous skin in force.
  _skin = std::string(skinName);
  for (const auto& [path, sprite] : *skin) {
    SceneObject* target = TargetOf(path);
    Image* image = target != nullptr ? target->GetComponent<Image>() : nullptr;
    if (image != nullptr) image->SetSprite(sprite);
  }
  return true;
}

void Animator::Awake() {
  if (!_skin.empty()) SetSkin(std::string(_skin));
}

void Animator::OnEnable() {
  if (!_pendingTrigger.empty()) {
    // Moved into a local first, because SetTrigger clears _pendingTrigger while still holding a
    // view of the name it was given.
    const std::string trigger = std::move(_pendingTrigger);
    _pendingTrigger.clear();
    SetTrigger(trigger);
  } else if (_clips && _clips->DefaultClip() != nullptr) {
    // OnDisable stops everything, so the default clip starts afresh each time the animator is
    // enabled without a waiting trigger.
    Start(*_clips->DefaultClip(), {});
  }
}

// The copy constructor also copies the handle of the original's sequence, and stopping the copy
// would then kill the original's clip. Playing state and queued callbacks are dropped; the skin
// and a waiting trigger are kept and take effect when the copy wakes and is enabled.
std::unique_ptr<Component> Animator::Clone() const {
  auto copy = std::make_unique<Animator>(*this);
  copy->_current.clear();
  copy->_playing.Reset();
  copy->_queue.clear();
  return copy;
}

}  // namespace Platform
