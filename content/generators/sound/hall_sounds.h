#pragma once
// The hall's sounds, each in the package folder it ships in: the hall
// music "bgm_hall" (a 24-second loop), the reward display's
// "audio_creditsappear", "audio_diamondsappear" and "audio_assetsdings"
// (HallPackage), and the button click "sound_click_cmn" (PrePackage).

#include <string>
#include <vector>

#include "content/generators/sound/synth.h"

namespace SoundGen {

inline constexpr float kHallMusicSeconds = 24.0f;

struct PackagedSound {
  std::string folder;  // below content/packages
  std::string name;
  Samples samples;
};

std::vector<PackagedSound> HallSounds();

}  // namespace SoundGen
