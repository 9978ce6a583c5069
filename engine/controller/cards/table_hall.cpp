/*
 * Points the defaults of all eight hall interfaces at one shared StandaloneHall, so a field
 * changed on it shows through each interface that has no service installed.
 */
#include "engine/controller/cards/table_hall.h"

namespace Tessary::Controller {

StandaloneHall& StandaloneHall::Fallback() {
  // Built on the first call and the same object afterwards, which lets callers change its fields.
  static StandaloneHall hall;
  return hall;
}

IOstrelConfig& IOstrelConfig::Default() { return StandaloneHall::Fallback(); }
IGameData& IGameData::Default() { return StandaloneHall::Fallback(); }
IGameScorePrefsSystem& IGameScorePrefsSystem::Default() { return StandaloneHall::Fallback(); }
IGameZone& IGameZone::Default() { return StandaloneHall::Fallback(); }
IUIManager& IUIManager::Default() { return StandaloneHall::Fallback(); }
IFennicEventMgr& IFennicEventMgr::Default() { return StandaloneHall::Fallback(); }
ISoundManager& ISoundManager::Default() { return StandaloneHall::Fallback(); }
ISolitaireThemeSystem& ISolitaireThemeSystem::Default() { return StandaloneHall::Fallback(); }

}  // namespace Tessary::Controller
