#include "variants/runner/table_presentation.h"

#include "engine/controller/services/audio_controller.h"
#include "engine/controller/services/card_shirt_manager.h"
#include "platform/core/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_assets.h"

namespace Tessary::Runner {

namespace {

// The drawn icons of a table's plain places, by the place's path below the
// table: the end window's lines, the layout tiles' tick, and what an empty
// stock shows (the waste turns back, or, where the stock is never refilled,
// no more passes).
struct TableIcon {
  const char* path;
  const char* sprite;
};
constexpr TableIcon kIcons[] = {
    {"WinLayer/Panel/ScoreLine/ScoreIcon", "ui/icon_score"},
    {"WinLayer/Panel/TimeLine/TimeIcon", "ui/icon_time"},
    {"WinLayer/Panel/TotalLine/TotalIcon", "ui/icon_total"},
    {"LayoutsBar/Tile/CheckMark", "ui/icon_check"},
    {"CardLayer/Stock/Switch", "ui/icon_recycle"},
    {"CardLayer/Stock/NoMorePasses", "ui/icon_no_passes"},
};

}  // namespace

TablePresentation::TablePresentation(Platform::SceneObject& parent, const Platform::UiAssets& assets) : _assets(&assets) {
  Platform::SceneObject& services = Platform::SceneObject::Create("TableServices", &parent);
  Platform::AudioSource& main = services.AddComponent<Platform::AudioSource>();
  Platform::AudioSource& clicks = services.AddComponent<Platform::AudioSource>();
  Controller::AudioController& audio = services.AddComponent<Controller::AudioController>();
  audio.SetSources(&main, &clicks);
  audio.LoadClips(assets);
  services.AddComponent<Controller::CardShirtManager>().LoadSprites(assets);
  _services = services;
}

void TablePresentation::ShowTable(const TableParts& table) {
  Platform::SceneObject* services = _services.Get();
  if (services == nullptr || table.root == nullptr) return;
  // Dereferenced without a check because the constructor added this component. A later call with
  // another table replaces all three references.
  Controller::CardShirtManager& art = *services->GetComponent<Controller::CardShirtManager>();
  art.CLComponent = table.logic;
  art.GameBG = table.root->GetComponent<Platform::Image>();
  art.Center = table.root->Find("CardLayer");
}

void TablePresentation::DrawIcons(const TableParts& table, std::string_view variant) {
  if (table.root == nullptr) return;
  auto draw = [this](Platform::SceneObject* place, const char* spriteName) {
    Platform::Image* image = place != nullptr ? place->GetComponent<Platform::Image>() : nullptr;
    Platform::SpritePtr sprite = _assets->FindSprite(spriteName);
    if (image == nullptr || sprite == nullptr) return;
    image->SetSprite(std::move(sprite));
    image->SetColor(Platform::Color::White());
  };
  for (const TableIcon& icon : kIcons) draw(table.root->Find(icon.path), icon.sprite);
  // The layout tiles made from the template already, in layout order: each
  // shows its layout drawn small.
  if (Platform::SceneObject* tiles = table.root->Find("LayoutsBar/Content"))
    for (int i = 0; i < tiles->childCount(); ++i) {
      Platform::SceneObject& tile = tiles->GetChild(i);
      draw(tile.Find("CheckMark"), "ui/icon_check");
      const std::string preview = "layouts_" + std::string(variant) + "/layout" + std::to_string(i + 1);
      draw(&tile, preview.c_str());
    }
}

}  // namespace Tessary::Runner
