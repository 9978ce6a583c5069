/*
 * Feeds an AssetCounterAnimation in the Mirror role with the labels and experience bar of the
 * top-most currency bar. OnCreate looks up the widgets and wraps them in setter callbacks, OnShow
 * refreshes the counters, and OnDestory drops them.
 */
#include "hall/rewards/ui_hall_top_last_panel.h"

#include <string>

#include "hall/boot/game_assets.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Hall {

UIHallTopLastPanel::UIHallTopLastPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

void UIHallTopLastPanel::OnCreate() {
  // A missing label becomes an empty reference, so the setters can be built whatever the layout
  // contains.
  const auto text = [this](const char* path) {
    Platform::Text* label = GetChild<Platform::Text>(path);
    return label != nullptr ? Platform::Ref<Platform::Text>(*label) : Platform::Ref<Platform::Text>();
  };
  // The returned function holds its own copy of the reference and resolves it at each write,
  // skipping the write when the label is null.
  const auto setter = [](Platform::Ref<Platform::Text> label) {
    return [label](const std::string& value) {
      if (Platform::Text* shown = label.Get()) shown->SetText(value);
    };
  };
  AssetCounterAnimation::View view;
  view.credits = setter(text("Content/Credits/Value"));
  view.diamond = setter(text("Content/Diamond/Value"));
  Platform::Ref<Platform::Text> level = text("Content/Exp/Level");
  Platform::Image* barImage = GetChild<Platform::Image>("Content/Exp/Fill");
  Platform::Ref<Platform::Image> bar = barImage != nullptr ? Platform::Ref<Platform::Image>(*barImage)
                                                           : Platform::Ref<Platform::Image>();
  // Level and bar are checked separately, so one still updates without the other; the third
  // argument is not used here.
  view.exp = [level, bar](int shownLevel, float fill, int) {
    if (Platform::Text* label = level.Get()) label->SetText(std::to_string(shownLevel));
    if (Platform::Image* image = bar.Get()) image->SetFillAmount(fill);
  };
  _counters = std::make_unique<AssetCounterAnimation>(std::move(view), AssetCounterAnimation::Role::Mirror);
}

void UIHallTopLastPanel::OnShow() {
  // Brings the counters up to date each time the bar is shown; the check covers a call while no
  // counters exist.
  if (_counters) _counters->UpdateAll();
}

void UIHallTopLastPanel::OnDestory() { _counters.reset(); }

}  // namespace Hall
