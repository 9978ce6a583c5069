#pragma once
// A routine that waits, then runs a step: the resends of the posting layer
// and the repeats of the request manager wait this way on the frame clock.

#include <functional>

#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace Protocol {

// Waits at least one frame, then the further frames up to `frames` and the
// given unscaled time, then runs `then`.
Platform::Routine AfterWait(int frames, Platform::Micros wait, std::function<void()> then);

}  // namespace Protocol
