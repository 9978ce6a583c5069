/*
 * Works out a frame's lock state and the button that suits a selection. CurrentFrameProgress
 * gathers the player's counts, FrameEntry compares them with the frame's task, and the tip texts
 * and FrameButton read the resulting entry.
 */
#include "hall/profile/profile_frames.h"

#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"

namespace Hall {

using GameMessage::FramesConfig;

GameMessage::FrameProgress CurrentFrameProgress() {
  GameMessage::FrameProgress progress;
  progress.adGames = DataManager::Instance().AdGamesCount();
  progress.creditsGames = DataManager::Instance().CreditsGamesCount();
  progress.level = UserInfo::Instance().Level();
  return progress;
}

UIProfileFramesEntry FrameEntry(int frameId, const GameMessage::FrameProgress& progress) {
  UIProfileFramesEntry entry;
  entry.frameId = frameId;
  const auto task = FramesConfig::Task(frameId);
  if (!task) return entry;  // no such frame: locked for ever
  entry.lockType = task->kind;
  entry.lockValue = task->target;
  entry.userValue = FramesConfig::ProgressOf(task->kind, progress);
  // Reaching the target is enough: with a target of 10, progress 9 stays locked and 10 unlocks. An
  // unknown frame returned earlier, so its 0 of 0 does not count as reached.
  entry.unlocked = entry.userValue >= entry.lockValue;
  return entry;
}

std::string UIProfileTasksTipUI::ProgressText(const UIProfileFramesEntry& entry) {
  return std::to_string(entry.userValue) + "/" + std::to_string(entry.lockValue);
}

std::string UIProfileTasksTipUI::TaskText(const UIProfileFramesEntry& entry) {
  std::string text = FramesConfig::TasksDes(entry.lockType);
  // Replaces the first "{0}", three characters long, with the target; a text without it is
  // returned unchanged.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(entry.lockValue));
  return text;
}

EUIProfileBtn AvatarButton(int selectedId, bool inUse) {
  // A negative id means nothing is selected; 0 is a valid choice.
  if (selectedId < 0) return EUIProfileBtn::None;
  return inUse ? EUIProfileBtn::InUse : EUIProfileBtn::Save;
}

EUIProfileBtn FrameButton(const UIProfileFramesEntry& entry, int wornFrame) {
  // The lock is tested first, so a locked frame shows Locked even if its id equals the worn one.
  if (!entry.unlocked) return EUIProfileBtn::Locked;
  return entry.frameId == wornFrame ? EUIProfileBtn::InUse : EUIProfileBtn::Save;
}

}  // namespace Hall
