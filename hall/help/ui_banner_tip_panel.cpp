/*
 * Turns each text into one row that slides up, waits and returns to a pool. SetTip takes a row
 * from _idle or clones the hidden template, fills and sizes it, then starts a move whose end
 * starts a wait whose end calls Recycle. showingCount joins both ends: it goes up when a row
 * starts and down when it is recycled, and at zero the panel closes itself.
 */
#include "hall/help/ui_banner_tip_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/tweens.h"
#include "platform/ui/text.h"

namespace Hall {

UIBannerTipPanel::UIBannerTipPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

UIBannerTipPanel* UIBannerTipPanel::GetInstance() {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->ShowUI<UIBannerTipPanel>(ClientFramework::UIType::UIBannerTip);
}

void UIBannerTipPanel::Open(const std::string& text) {
  if (UIBannerTipPanel* panel = GetInstance()) {
    panel->SetTip(text);
  } else {
    Platform::Log::Error("UIBannerTipPanel", "no banner to show: ", text);
  }
}

void UIBannerTipPanel::OnCreate() {
  showParent = GetChildGo("Parent");
  tipTemplate = GetChildGo("TipItem");
  if (Platform::SceneObject* tip = tipTemplate.Get()) tip->SetActive(false);
}

// Pops pooled rows until one is still alive, and clones the template only when none is left.
Platform::SceneObject* UIBannerTipPanel::TakeRow() {
  while (!_idle.empty()) {
    Platform::SceneObject* row = _idle.back().Get();
    _idle.pop_back();
    if (row != nullptr) return row;
  }
  const Platform::SceneObject* tip = tipTemplate.Get();
  if (tip == nullptr || !showParent) return nullptr;
  return &Platform::Instantiate(*tip, showParent.Get());
}

void UIBannerTipPanel::SetTip(const std::string& text) {
  Platform::SceneObject* row = TakeRow();
  if (row == nullptr) {
    Platform::Log::Error("UIBannerTipPanel", "the layout has no TipItem; tip: ", text);
    return;
  }
  ++showingCount;
  // A reused row still stands where its last move ended.
  row->transform().SetAnchoredPosition({0.0f, 0.0f});
  Platform::SceneObject* title = row->Find("Title");
  if (title != nullptr) {
    if (auto* label = title->GetComponent<Platform::Text>()) label->SetText(text);
  }
  row->SetActive(true);
  row->SetAsLastSibling();
  // The background fits the text, which may wrap to several lines.
  if (Platform::SceneObject* bg = row->Find("Bg"); bg != nullptr && title != nullptr) {
    if (auto* label = title->GetComponent<Platform::Text>()) {
      const Platform::Vector2 size = bg->transform().sizeDelta();
      // Needs the text set first: a preferred height of 40 makes the background 56 high, at its
      // old width.
      bg->transform().SetSizeDelta({size.x, label->preferredHeight() + HeightMore});
    }
  }
  Platform::KillTweensOf(*row);
  const Platform::Ref<Platform::SceneObject> ref(row);
  Platform::AnchorMoveTo(*row, ShowPos, MoveTime).OnComplete([this, ref] {
    if (Platform::SceneObject* moved = ref.Get()) {
      // The empty setter makes this tween a plain timer, so a row leaves about 1.3 s after it
      // started.
      Platform::ValueTo(0.0f, 1.0f, StayTime, [](float) {}).SetTarget(*moved).OnComplete([this, ref] {
        if (Platform::SceneObject* done = ref.Get()) Recycle(*done);
      });
    }
  });
}

void UIBannerTipPanel::Recycle(Platform::SceneObject& row) {
  row.SetActive(false);
  _idle.emplace_back(row);
  // With two rows up, the first to finish leaves 1 and the panel stays; the second closes it.
  if (--showingCount <= 0) {
    showingCount = 0;
    Close();
  }
}

}  // namespace Hall
