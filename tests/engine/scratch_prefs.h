#pragma once
// Stored preferences in a fresh folder for the length of a test, so saved
// games written by a table never reach the real data folder.

#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/support/temp_folder.h"

namespace Tessary::Controller::Testing {

class ScratchPrefs {
 public:
  ScratchPrefs() {
    Platform::PlayerPrefs::Close();
    Platform::Paths::SetPersistentDataPath(_folder.path());
  }
  ~ScratchPrefs() {
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
  }
  ScratchPrefs(const ScratchPrefs&) = delete;
  ScratchPrefs& operator=(const ScratchPrefs&) = delete;

 private:
  TestSupport::TempFolder _folder;
};

}  // namespace Tessary::Controller::Testing
