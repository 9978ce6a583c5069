#pragma once
// The user's experience and the level it gives, on the level tables the
// server switch chose (GameZoneQueries::Get().LevelExpSet(), read at every
// calculation, so a later start-up payload's switch takes effect at once).

#include <cstdint>

#include "protocol/levels/user_exp_config.h"

namespace Hall {

class UserExpData {
 public:
  static constexpr int LevelLayers = GameMessage::UserExpConfig::LevelLayers;
  static constexpr int LEVEL_MAX = GameMessage::UserExpConfig::LEVEL_MAX;
  static constexpr int EXP_LEVEL_LESS_MAX = GameMessage::UserExpConfig::EXP_LEVEL_LESS_MAX;

  int Experience = 0;
  int Level = 1;
  int oldLevel = 1;  // the level before the last Change
  float Fill = 0.0f;
  int ExpToNext = 0;

  UserExpData();

  // Stores the total and recomputes; never raises the level-up event.
  void Set(int total);
  // Adds `delta` and recomputes; a level gained (however many at once)
  // raises one UserLevelUp (old level, new level).
  void Change(int delta);

  static void Calculation(int total, int& level, float& fill, int& expToNext);
  static int GetLevel(int total);
  static int GetLevelExp(int level);
  static int EXP_FILL_LEVEL_2();
  static int EXP_FILL_LEVEL_MAX();

 private:
  void Recompute();
};

}  // namespace Hall
