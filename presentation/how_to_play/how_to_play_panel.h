#pragma once
// The how-to-play pages of a table a person plays: the pager of
// content/tables/how_to_play_panel.layout.json in front of the table, with
// the variant's manager, its pages from content/how_to_play/<variant>.json
// and their pictures from the table's art (none: text only).

#include <string_view>

#include "engine/controller/match/table_keys.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_assets.h"
#include "presentation/how_to_play/how_to_play_manager.h"

namespace Tessary::Presentation {

// Registers the pager's behaviour types (idempotent).
void RegisterHowToPlayBehaviours();

class HowToPlayPanel {
 public:
  // The pager under `canvas` for the runner's variant `variant`
  // ("klondike", "tripeaks", "pyramid", "spider", "freecell"); fails for
  // another variant or content that does not load. With the table's keys,
  // Escape closes the pages while they show.
  static Platform::Result<HowToPlayManager*> Open(Platform::SceneObject& canvas, std::string_view variant,
                                                  const Platform::UiAssets* assets,
                                                  Controller::TableKeys* keys = nullptr);
};

}  // namespace Tessary::Presentation
