/*
 * Coroutine wait that reads the instant flag once, when its body starts.
 */
#include "engine/controller/table_animation.h"

namespace Tessary::Controller {

Platform::Routine TableAnimation::Wait(double seconds) {
  if (_instant) co_return;
  Platform::WaitSeconds wait(seconds);
  co_await wait;
}

}  // namespace Tessary::Controller
