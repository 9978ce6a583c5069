#pragma once
// The picture downscaler that makes the small square copy of a phone photo
// before it is uploaded as an avatar. The boot runs its start-up routine
// after the language table; the capture itself comes with the profile screens.

#include "platform/core/routine.h"

namespace Hall {

class CompressT2dManager {
 public:
  static constexpr int DEFULT_SIZE = 128;  // edge of the captured square, layout units

  // Created on first use.
  static CompressT2dManager& Instance();

  // Runs its work once; finishes without waiting a frame.
  Platform::Routine Init();
  bool IsInit() const { return isInit; }

 private:
  bool isInit = false;
};

}  // namespace Hall
