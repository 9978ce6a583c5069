#pragma once
// The table's sounds. The audio controller implements IAudioController and
// installs itself as the table's single instance when it is created; until
// one does, the table is silent.

#include <cstdint>

#include "engine/controller/cards/service_link.h"

namespace Tessary::Controller {

enum class AudioType : std::int32_t {
  ButtonClick = 0,
  Error = 1,
  Move = 2,
  MoveToWaste = 3,
  MoveToPack = 4,
  MoveToAce = 5,
  Win = 6,
  Hint = 7,
  WindowClose = 8,
  WindowOpen = 9,
};

class IAudioController {
 public:
  virtual ~IAudioController() = default;

  virtual void Play(AudioType type) = 0;
  // A foundation move: the rising series of clips.
  virtual void PlayMoveToAceLogic() = 0;
  // The table's own sound switch: mutes or unmutes every table sound.
  virtual void SetMute(bool state) = 0;

  static IAudioController& Default();
};

// The table's sound player: `TableAudio::Get().Play(AudioType::Win)`.
using TableAudio = ServiceInstance<IAudioController>;

}  // namespace Tessary::Controller
