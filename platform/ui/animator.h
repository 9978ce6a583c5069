#pragma once
// The animator: plays the clips of a clip set on the objects below it,
// standing in for skeletal animations and animator controllers. A trigger
// ("Appear", "Disappear", "Action") plays the clip the set maps it to; Play
// and Queue play clips by name with completion callbacks; a skin swaps the
// sprites the set names. A clip's tracks become tweens (one sequence per
// clip), so a clip started at time t completes, and its callbacks run, on
// the first frame whose time is >= t + its duration, like every tween.
// A disabled animator plays nothing and keeps a trigger set meanwhile until
// it is enabled again (or the trigger is reset).

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/tween.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class Animator final : public Behaviour {
 public:
  const ClipSetPtr& clips() const { return _clips; }
  void SetClips(ClipSetPtr clips) { _clips = std::move(clips); }

  // False (with a log line) for a trigger the clip set does not know.
  bool SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  // Plays `clip` from its start, ending the one playing (its callback does
  // not run). False (with a log line) for a clip the set does not have.
  bool Play(std::string_view clip, std::function<void()> onComplete = {});
  // Plays `clip` when the current one completes (at once when none plays).
  bool Queue(std::string_view clip, std::function<void()> onComplete = {});
  // Ends the current clip where it is and forgets the queue; no callbacks.
  void Stop();

  // The clip playing (looping clips play until stopped); empty when none.
  const std::string& currentClip() const { return _current; }
  bool isPlaying() const { return !_current.empty(); }

  // Shows the sprites of a skin of the clip set (again when the animator
  // wakes, so a skin set while a layout is built reaches every part);
  // false for an unknown skin.
  bool SetSkin(std::string_view skin);
  const std::string& skin() const { return _skin; }

  // A clip's timed events, by name; a clip's completion, by clip name.
  UiEvent<const std::string&>& onEvent() { return _onEvent; }
  UiEvent<const std::string&>& onClipComplete() { return _onClipComplete; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  std::unique_ptr<Component> Clone() const override;

 private:
  struct Queued {
    const AnimationClip* clip;
    std::function<void()> onComplete;
  };
  const AnimationClip* FindClip(std::string_view name) const;
  void Start(const AnimationClip& clip, std::function<void()> onComplete);
  void Completed(std::string clipName, std::function<void()> onComplete);
  SceneObject* TargetOf(const std::string& path) const;

  ClipSetPtr _clips;
  std::string _skin;
  std::string _pendingTrigger;
  std::string _current;
  Ref<Tween> _playing;
  std::deque<Queued> _queue;
  UiEvent<const std::string&> _onEvent;
  UiEvent<const std::string&> _onClipComplete;
};

}  // namespace Platform
