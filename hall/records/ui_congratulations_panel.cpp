/*
 * Sets up a pop-layer panel and writes the totals it is handed into its labels. The totals are not
 * stored, so new figures need another SetReward call.
 */
#include "hall/records/ui_congratulations_panel.h"

#include <string>

#include "hall/boot/game_assets.h"
#include "hall/text/number_expand.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

UICongratulationsPanel::UICongratulationsPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

void UICongratulationsPanel::OnCreate() {
  if (auto* ok = GetChild<Platform::Button>("Content/OKBtn")) ok->onClick().AddListener([this] { Close(); });
}

// Zero experience blanks its label, while zero credits, bonus or diamonds still show as numbers. A
// count of 1 reads "1 match collected"; 0 takes the plural.
void UICongratulationsPanel::SetReward(int creditsT, int creditsF, int diamond, int exp, int count) {
  // A label absent from the scene is skipped and the others are still written.
  const auto set = [this](const char* path, std::string text) {
    if (auto* label = GetChild<Platform::Text>(path)) label->SetText(std::move(text));
  };
  set("Content/Credits", "Credits " + NumberExpand::ToCredits(creditsT));
  set("Content/Bonus", "Bonus " + NumberExpand::ToCredits(creditsF));
  set("Content/Diamonds", "Diamonds " + std::to_string(diamond));
  set("Content/Experience", exp > 0 ? "Experience " + std::to_string(exp) : std::string());
  set("Content/Count", std::to_string(count) + (count == 1 ? " match collected" : " matches collected"));
}

}  // namespace Hall
