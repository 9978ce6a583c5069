#pragma once
// The match flow's waits on the hall's tick utility: a step some frames or
// seconds from now. Without a tick utility (a bare test) a frame wait runs
// at once and a seconds wait never comes.

#include <functional>

namespace Hall::MatchFrames {

void AfterFrames(int frames, std::function<void()> step);
void AfterSeconds(double seconds, std::function<void()> step);

}  // namespace Hall::MatchFrames
