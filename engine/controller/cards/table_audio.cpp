/*
 * Supplies the silent player behind TableAudio while none is installed; a single instance, built
 * on first use, takes the calls.
 */
#include "engine/controller/cards/table_audio.h"

namespace Tessary::Controller {
namespace {

class Silence final : public IAudioController {
 public:
  void Play(AudioType) override {}
  void PlayMoveToAceLogic() override {}
  void SetMute(bool) override {}
};

}  // namespace

IAudioController& IAudioController::Default() {
  static Silence silence;
  return silence;
}

}  // namespace Tessary::Controller
