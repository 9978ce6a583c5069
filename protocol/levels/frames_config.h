#pragma once
// The avatar frames' unlock tasks, shared by the profile screen (which shows
// a locked frame's progress) and the server (which takes only a frame whose
// task the player has met). Frame 1 is every player's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace GameMessage {

struct FrameTask {
  std::int32_t kind = 0;  // FramesConfig::Type_*
  std::int32_t target = 0;
};

// What the player has done, as the tasks count it.
struct FrameProgress {
  std::int32_t adGames = 0;       // advert tournaments played
  std::int32_t creditsGames = 0;  // credit tournaments played
  std::int32_t level = 0;
};

class FramesConfig {
 public:
  static constexpr std::int32_t KeyMin = 1;
  static constexpr std::int32_t KeyMax = 18;
  static constexpr std::int32_t Type_PlayAdGame = 0;
  static constexpr std::int32_t Type_PlayCreditsGame = 1;
  static constexpr std::int32_t Type_UserLevel = 2;

  // The task of frames KeyMin..KeyMax; none for any other number.
  static std::optional<FrameTask> Task(std::int32_t frameId) {
    if (frameId < KeyMin || frameId > KeyMax) return std::nullopt;
    return Tasks[static_cast<std::size_t>(frameId - KeyMin)];
  }
  // "Play Ad Tournaments {0} times", "Play Credits Tournaments {0} times", "To Level {0}".
  static const char* TasksDes(std::int32_t kind) {
    switch (kind) {
      case Type_PlayAdGame: return "Play Ad Tournaments {0} times";
      case Type_PlayCreditsGame: return "Play Credits Tournaments {0} times";
      default: return "To Level {0}";
    }
  }
  static std::int32_t ProgressOf(std::int32_t kind, const FrameProgress& progress) {
    switch (kind) {
      case Type_PlayAdGame: return progress.adGames;
      case Type_PlayCreditsGame: return progress.creditsGames;
      default: return progress.level;
    }
  }
  static bool Unlocked(std::int32_t frameId, const FrameProgress& progress) {
    const auto task = Task(frameId);
    return task && ProgressOf(task->kind, progress) >= task->target;
  }

 private:
  static constexpr std::array<FrameTask, KeyMax> Tasks = {{
      {Type_UserLevel, 0},          {Type_PlayAdGame, 10},        {Type_PlayCreditsGame, 20},
      {Type_UserLevel, 5},          {Type_PlayAdGame, 100},       {Type_PlayCreditsGame, 150},
      {Type_UserLevel, 10},         {Type_PlayAdGame, 200},       {Type_PlayCreditsGame, 300},
      {Type_UserLevel, 20},         {Type_PlayAdGame, 350},       {Type_PlayCreditsGame, 600},
      {Type_UserLevel, 35},         {Type_PlayAdGame, 500},       {Type_PlayCreditsGame, 800},
      {Type_UserLevel, 55},         {Type_PlayCreditsGame, 1000}, {Type_UserLevel, 80},
  }};
};

}  // namespace GameMessage
