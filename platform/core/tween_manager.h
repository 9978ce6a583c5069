#pragma once
// The frame loop's list of tweens. Every frame's tween phase steps each
// playing tween by the frame's delta (scaled, or unscaled where asked),
// kills those whose target is gone, and deletes the finished ones, so
// their Refs read empty afterwards.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/tween.h"

namespace Platform {

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Makes and lists a tween; the factories in tweens.h use it.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T* tween = new T(std::forward<Args>(args)...);
    tween->_manager = this;
    _tweens.emplace_back(tween);
    return *tween;
  }
  Sequence& NewSequence();

  // The tween phase of a frame.
  void RunFrame();

  // Top-level tweens whose target is `target`; returns how many.
  int KillTweensOf(const Object& target, bool complete = false);
  void KillAll(bool complete = false);

  // The headless runner's --instant: every tween completes in the frame it
  // starts (and at once when a routine awaits it).
  void SetCompleteInstantly(bool instant) { _completeInstantly = instant; }
  bool completeInstantly() const { return _completeInstantly; }

  // Listed tweens that are still active.
  std::size_t ActiveCount() const;

 private:
  friend class Sequence;
  // Takes a fresh tween off the list for a sequence to own.
  std::unique_ptr<Tween> Adopt(Tween& tween);
  void Sweep();

  std::vector<std::unique_ptr<Tween>> _tweens;  // null where a sequence adopted one
  bool _completeInstantly = false;
};

}  // namespace Platform
