// GameZone's screen covers and messages.

#include <utility>

#include "framework/boot/ui_patching_panel.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_entry.h"
#include "hall/help/tip_msg_panel.h"
#include "hall/help/ui_banner_tip_panel.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/ui_mask_panels.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;

constexpr std::string_view kTag = "GameZone";

// Gives null when there is no panel manager, so a caller that goes on to use the panel has to test
// the result first.
template <typename Panel>
Panel* Show(UIType type) {
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->ShowUI<Panel>(type);
}

// Does nothing without a panel manager, so a cover can be closed early or late in the program's
// life without a check by the caller.
void Close(UIType type) {
  if (UIManager::HasInstance()) UIManager::Instance()->Close(type);
}

}  // namespace

void GameZone::ShowUIMaskEmpty(bool showLoading) {
  // The sign is set for false as well as true, so a panel that still shows it from an earlier call
  // loses it.
  if (auto* mask = Show<UIMaskEmptyPanel>(UIType::UIMaskEmpty)) mask->SetLoadingVisible(showLoading);
}
void GameZone::CloseUIMaskEmpty() { Close(UIType::UIMaskEmpty); }

void GameZone::ShowUIMaskRunning() {
  if (DEBUG) Platform::Log::Info(kTag, "ShowUIMaskRunning------>");
  (void)Show<UIMaskRunningPanel>(UIType::UIMaskRunning);
}
void GameZone::CloseUIMaskRunning() { Close(UIType::UIMaskRunning); }

void GameZone::ShowUILoading() { (void)Show<UILoadingPanel>(UIType::UILoading); }
void GameZone::CloseUILoading() { Close(UIType::UILoading); }

void GameZone::ShowMaskShadows(const Platform::Color& color) {
  if (auto* shadows = Show<UIMaskShadowsPanel>(UIType::UIMaskShadows)) shadows->SetColor(color);
}
void GameZone::CloseMaskShadows() { Close(UIType::UIMaskShadows); }

bool GameZone::HallPackageLoaded() { return GameEntry::IsEntryPackageReady(); }

// The empty title and button texts become the box's defaults in PanelTips, and the empty cancel
// leaves only the OK button.
void GameZone::ShowTipMsg(const std::string& msg, bool isDieMsg) { ShowTipMsg({}, msg, {}, {}, {}, {}, isDieMsg); }

void GameZone::ShowTipMsg(const std::string& msg, std::function<void()> ok, bool isDieMsg) {
  ShowTipMsg({}, msg, std::move(ok), {}, {}, {}, isDieMsg);
}

// Tries the patching panel first while it is showing, then the hall's own box. The patching panel
// is given only the message, ok and isDieMsg, so title, cancel and both button texts have no
// effect on that route.
void GameZone::ShowTipMsg(const std::string& title, const std::string& msg, std::function<void()> ok,
                          std::function<void()> cancel, const std::string& okTitle, const std::string& cancelTitle,
                          bool isDieMsg) {
  Platform::Log::Info(kTag, "tip: ", msg);
  if (UIManager::HasInstance() && UIManager::Instance()->IsShowing(UIType::UIPatching)) {
    auto* patching = UIManager::Instance()->GetUI<ClientFramework::UIPatchingPanel>(UIType::UIPatching);
    // ok is passed without std::move because a null result falls through to the hall's box, which
    // still needs the callback.
    if (patching != nullptr && patching->ShowMessageBox(msg, ok, isDieMsg) != nullptr) return;
  }
  // A tip dropped here runs neither ok nor cancel, unlike one that PanelTips confirms when it has
  // no box.
  if (!HallPackageLoaded()) {
    Platform::Log::Warning(kTag, "the tip came before the hall package and is dropped");
    return;
  }
  // The braces fill HallTip by position, so the order here must follow its fields; swapped strings
  // would still compile.
  HallTips::Get().ShowTipMsg({title, msg, std::move(ok), std::move(cancel), okTitle, cancelTitle, isDieMsg});
}

void GameZone::ShowBannerTip(const std::string& msg) {
  if (!HallPackageLoaded()) {
    Platform::Log::Warning(kTag, "banner before the hall package is in, dropped: ", msg);
    return;
  }
  HallTips::Get().ShowBannerTip(msg);
}

namespace {

// The hall package's message box (177) and banner strip (178); without a
// panel manager a tip is confirmed at once so its flow goes on.
class PanelTips final : public IHallTips {
 public:
  void ShowTipMsg(HallTip tip) override {
    TipMsgPanel* box = TipMsgPanel::Instance();
    if (box == nullptr) {
      // Calling an empty std::function throws, hence the test. cancel is not run on this path.
      if (tip.ok) tip.ok();
      return;
    }
    box->SetMsg(tip.title.empty() ? TipMsgPanel::kDefaultTitle : tip.title, tip.msg,
                tip.okTitle.empty() ? TipMsgPanel::kDefaultOk : tip.okTitle, std::move(tip.ok),
                tip.cancelTitle.empty() ? TipMsgPanel::kDefaultCancel : tip.cancelTitle, std::move(tip.cancel),
                tip.isDieMsg);
  }
  void ShowBannerTip(const std::string& msg) override {
    Platform::Log::Info(kTag, "banner: ", msg);
    UIBannerTipPanel::Open(msg);
  }
};

}  // namespace

IHallTips& IHallTips::Fallback() {
  // Built on the first call and kept until the program ends, so the returned reference stays good.
  static PanelTips panels;
  return panels;
}

}  // namespace Hall
