/*
 * Queues steps on RoutineUtils and drops what the call returns, so a queued step cannot be called
 * off from here and has to check for itself whether it still applies.
 */
#include "hall/match/match_frames.h"

#include "framework/routine_utils.h"

namespace Hall::MatchFrames {

void AfterFrames(int frames, std::function<void()> step) {
  if (ClientFramework::RoutineUtils* routines = ClientFramework::RoutineUtils::Instance())
    (void)routines->DelayFrame(frames, std::move(step));
  else
    step();
}

void AfterSeconds(double seconds, std::function<void()> step) {
  if (ClientFramework::RoutineUtils* routines = ClientFramework::RoutineUtils::Instance())
    (void)routines->Delay(seconds, std::move(step));
}

}  // namespace Hall::MatchFrames
