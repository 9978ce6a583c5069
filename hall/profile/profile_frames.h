#pragma once
// What the profile screen shows of the frames and its bottom button: each
// frame's task and the player's progress on it (the tip of a locked frame:
// "9/10" and "Play Ad Tournaments 10 times"), and which of the three
// buttons a selection calls for.

#include <string>

#include "protocol/levels/frames_config.h"

namespace Hall {

// Which bottom button shows.
enum class EUIProfileBtn : int { InUse = 0, Locked = 1, Save = 2, None = 3 };

struct UIProfileFramesEntry {
  int frameId = 0;
  int lockType = 0;
  int lockValue = 0;
  int userValue = 0;
  bool unlocked = false;
};

// The player's progress from the user data record and the level.
GameMessage::FrameProgress CurrentFrameProgress();

UIProfileFramesEntry FrameEntry(int frameId, const GameMessage::FrameProgress& progress);

// The locked frame's tip: the progress ("9/10") and the task ("Play Ad Tournaments 10 times").
class UIProfileTasksTipUI {
 public:
  static std::string ProgressText(const UIProfileFramesEntry& entry);
  static std::string TaskText(const UIProfileFramesEntry& entry);
};

// The avatar tab: nothing chosen, the avatar worn, or one to save.
EUIProfileBtn AvatarButton(int selectedId, bool inUse);
// The frame tab: a locked frame, the frame worn, or one to save.
EUIProfileBtn FrameButton(const UIProfileFramesEntry& entry, int wornFrame);

}  // namespace Hall
