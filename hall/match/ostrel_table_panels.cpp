#include "hall/match/ostrel_table_panels.h"

#include "hall/boot/game_assets.h"
#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/match/match_autoplay.h"
#include "hall/match/match_frames.h"
#include "hall/match/ostrel_config.h"
#include "variants/klondike/klondike_game_manager.h"
#include "platform/core/log.h"

namespace Hall {

OstrelTablePanel::OstrelTablePanel(const char* location, const char* variant) : _variant(variant) {
  uiCfg.package = GameAssets::Package_Ostrel;
  uiCfg.location = location;
  uiCfg.uiLayer = ClientFramework::UILayer::SceneLayer;
}

void OstrelTablePanel::OnCreate() {
  auto built = MatchTable::Build(*panelGo, _variant);
  if (!built) {
    // Nothing to play on: the player goes back to the hall rather than
    // facing an empty screen.
    Platform::Log::Error("OstrelTablePanel", "the ", _variant, " table does not build: ", built.error());
    MatchFrames::AfterFrames(1, [] { ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::BackHallFromGame); });
    return;
  }
  _table = std::move(*built);
  if (MatchAutoplay::Active()) _bot = std::make_unique<MatchTableBot>(*_table, MatchAutoplay::ThinkSeconds());
}

void OstrelTablePanel::OnUpdate() {
  if (_bot) _bot->Tick();
  // A tutorial ended early leaves its guide over the end window: it goes,
  // so the player can leave the table.
  if (_table && OstrelConfig::NoviceGuide && _table->MatchEnded() && !_guideHidden) {
    _guideHidden = true;
    if (auto* klondike = dynamic_cast<Tessary::Controller::KlondikeGameManager*>(_table->parts().manager))
      klondike->ToggleNoviceGuideVisibility(false);
  }
}

}  // namespace Hall
