/*
 * Keeps the level fields in step with the experience total: construction, Set and Change each end
 * in Recompute, which derives Level, Fill and ExpToNext from Experience. The table math itself is
 * left to UserExpConfig.
 */
#include "hall/userdata/user_exp_data.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/userdata/game_zone_queries.h"

namespace Hall {
namespace {
GameMessage::ELevelExpSet CurrentSet() { return GameZoneQueries::Get().LevelExpSet(); }
}  // namespace

// Reads the level set through GameZoneQueries already here, so creating a UserInfo, which holds
// one of these, does so too.
UserExpData::UserExpData() { Recompute(); }

void UserExpData::Set(int total) {
  Experience = total;
  Recompute();
}

void UserExpData::Change(int delta) {
  // Must be saved before Recompute overwrites Level, or the comparison below could never see a
  // gain.
  oldLevel = Level;
  Experience += delta;
  Recompute();
  // A negative delta can lower the level; the fields then follow without an event.
  if (Level > oldLevel) {
    ClientFramework::UniEvent::Run<int, int>(ClientFramework::GameEventType::UserLevelUp, oldLevel, Level);
  }
}

void UserExpData::Calculation(int total, int& level, float& fill, int& expToNext) {
  const GameMessage::LevelProgress progress = GameMessage::UserExpConfig::Calculation(CurrentSet(), total);
  level = progress.level;
  fill = progress.fill;
  expToNext = progress.expToNext;
}

int UserExpData::GetLevel(int total) { return GameMessage::UserExpConfig::Calculation(CurrentSet(), total).level; }

int UserExpData::GetLevelExp(int level) { return GameMessage::UserExpConfig::GetLevelExp(CurrentSet(), level); }

int UserExpData::EXP_FILL_LEVEL_2() { return GameMessage::UserExpConfig::EXP_FILL_LEVEL_2(CurrentSet()); }

int UserExpData::EXP_FILL_LEVEL_MAX() { return GameMessage::UserExpConfig::EXP_FILL_LEVEL_MAX(CurrentSet()); }

void UserExpData::Recompute() { Calculation(Experience, Level, Fill, ExpToNext); }

}  // namespace Hall
