#include "platform/core/tween_manager.h"

#include <algorithm>

namespace Platform {

namespace {
// With instant completion, tweens made by completion callbacks complete in
// the same phase too, up to this many, so a self-restarting chain cannot hang
// the frame.
constexpr std::size_t kInstantChainLimit = 100'000;
}  // namespace

TweenManager::~TweenManager() = default;

Sequence& TweenManager::NewSequence() {
  Sequence* sequence = new Sequence();
  sequence->_manager = this;
  _tweens.emplace_back(sequence);
  return *sequence;
}

void TweenManager::RunFrame() {
  const std::int64_t frame = Time::frameCount();
  const std::size_t listed = _tweens.size();
  const std::size_t limit = _completeInstantly ? listed + kInstantChainLimit : listed;
  for (std::size_t i = 0; i < _tweens.size() && i < limit; ++i) {
    Tween* tween = _tweens[i].get();
    if (tween == nullptr || !tween->IsActive()) continue;
    if (tween->TargetGone()) {
      tween->Kill();
      continue;
    }
    if (tween->_paused) continue;
    if (_completeInstantly) {
      tween->Complete();
      continue;
    }
    // Made this frame: it starts now and advances from the next frame on.
    const Micros delta = tween->_madeOnFrame == frame ? 0
                         : tween->_ignoreTimeScale    ? Time::UnscaledDeltaMicros()
                                                      : Time::DeltaMicros();
    tween->Advance(delta);
  }
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(_tweens, [](const std::unique_ptr<Tween>& tween) { return tween == nullptr || !tween->IsActive(); });
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
  for (auto it = _tweens.rbegin(); it != _tweens.rend(); ++it) {
    if (it->get() == &tween) return std::move(*it);
  }
  return nullptr;
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
  int killed = 0;
  // By index: completion callbacks may add tweens.
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    Tween* tween = _tweens[i].get();
    if (tween != nullptr && tween->IsActive() && tween->_target == target.id()) {
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    if (Tween* tween = _tweens[i].get()) tween->Kill(complete);
  }
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
    return tween != nullptr && tween->IsActive();
  }));
}

}  // namespace Platform
