#include "hall/screen/hall_gifts_panel_drop_game_standalone.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/screen/e_hall_views.h"
#include "hall/userdata/game_data.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

}  // namespace

HallGiftsPanelDropGameStandalone::~HallGiftsPanelDropGameStandalone() {
  if (_listening) {
    (void)UniEvent::RemoveListener<int>(
        GameEventType::HallViewScroll, Callback<int>::Bind<&HallGiftsPanelDropGameStandalone::HandleHallViewScroll>(this));
  }
}

void HallGiftsPanelDropGameStandalone::OnCreate() {
  if (Platform::SceneObject* mark = Find("UsageMark")) mark->SetActive(false);
  (void)UniEvent::AddListener<int>(GameEventType::HallViewScroll,
                                   Callback<int>::Bind<&HallGiftsPanelDropGameStandalone::HandleHallViewScroll>(this));
  _listening = true;
}

void HallGiftsPanelDropGameStandalone::HandleHallViewScroll(int type) {
  if (type != static_cast<int>(EHallViews::Gifts)) return;
  // The game's own data for the option is fetched by the game's scene state.
  GameData::BouncingBallGameIdx = fixedOptionId;
  GameData::BouncingBallGameId = fixedOptionId;
  UniEvent::Run<>(GameEventType::GoBouncingBallGame);
}

}  // namespace Hall
