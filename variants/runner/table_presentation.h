#pragma once
// What a table needs when a person sees and hears it: the sound player
// with the table sounds and the card and table art service with the face
// sets, backs and tables. Both register themselves as the table's services
// when they wake, so they are made before the table and told about it once
// it is built. Headless runs leave them out and the table stays silent and
// plain.

#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_assets.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

class TablePresentation {
 public:
  // The services below `parent`, with the art and sounds of `assets`.
  TablePresentation(Platform::SceneObject& parent, const Platform::UiAssets& assets);
  // Points the services at the table: its cards, its background and its
  // card area.
  void ShowTable(const TableParts& table);
  // Draws the generated icons into the table's plain places, once the table
  // has made its tiles (after its first frame). `variant` is the runner's
  // name of the table's variant ("tripeaks").
  void DrawIcons(const TableParts& table, std::string_view variant);

 private:
  Platform::Ref<Platform::SceneObject> _services;
  const Platform::UiAssets* _assets;
};

}  // namespace Tessary::Runner
