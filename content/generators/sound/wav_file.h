#pragma once
// 16-bit PCM mono WAV files.

#include <string>

#include "content/generators/sound/synth.h"
#include "platform/core/result.h"

namespace SoundGen {

Platform::Status WriteWav(const std::string& path, const Samples& samples);

}  // namespace SoundGen
