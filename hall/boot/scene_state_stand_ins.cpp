#include "hall/boot/scene_state_stand_ins.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/ui_hall_stand_in_panel.h"
#include "hall/sound/sound_manager.h"
#include "hall/text/number_expand.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/tutorial_game.h"
#include "platform/core/log.h"

namespace Hall {

void LoggingSceneState::OnEnter() { Platform::Log::Info(_tag, "OnEnter"); }

void LoggingSceneState::OnExit() { Platform::Log::Info(_tag, "OnExit"); }

void FsmSceneHall::OnEnter() {
  LoggingSceneState::OnEnter();
  Platform::Log::Info("Fsm Scene Hall", "hall for ", PlayerLine());
  using ClientFramework::UIManager;
  using ClientFramework::UIType;
  GameZone::GameState = GameScene::Hall;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayHallBGM();
  if (GameData::BaseData && GameData::BaseData->advancedGameData) {
    GameDataListSystem::Instance().Init(GameData::BaseData->advancedGameData->msg_game_datas);
  }
  if (UIManager::HasInstance()) {
    UIManager::Instance()->Close(UIType::UIPatching);
    (void)UIManager::Instance()->ShowUI<UIHallStandInPanel>(UIType::UIHall);
  }
  if (DataManager::Instance().NoviceGuide()) TutorialGame::Get().GoGame();
}

void FsmSceneHall::OnExit() {
  LoggingSceneState::OnExit();
  if (ClientFramework::UIManager::HasInstance()) ClientFramework::UIManager::Instance()->Close(ClientFramework::UIType::UIHall);
}

std::string FsmSceneHall::PlayerLine() {
  const UserInfo& user = UserInfo::Instance();
  return user.UserName() + " (id " + std::to_string(user.UserId()) + "), level " + std::to_string(user.Level()) +
         ", credits " + NumberExpand::ToCredits(user.Credits_T()) + ", bonus credits " +
         NumberExpand::ToCredits(user.Credits_F()) + ", diamonds " + std::to_string(user.Diamond());
}

}  // namespace Hall
