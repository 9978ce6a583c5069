#pragma once
// The table's sounds, one per kind of the sound player, named as the kinds
// are ("ButtonClick", "Error", ...). Foundation moves get a rising series
// "MoveToAce_0" ... "MoveToAce_7".

#include <string>
#include <vector>

#include "content/generators/sound/synth.h"

namespace SoundGen {

inline constexpr int kMoveToAceSteps = 8;

struct NamedSound {
  std::string name;
  Samples samples;
};

std::vector<NamedSound> TableSounds();

}  // namespace SoundGen
