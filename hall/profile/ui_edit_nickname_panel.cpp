/*
 * Edits the player's name and sends it to the server. AppliedName alone decides whether a text can
 * be sent; Refresh uses it to switch the two Apply buttons, and ClickApply uses it again for the
 * name it sends. While a request is out, _sending blocks another, and the reply either closes the
 * panel or leaves it open for a new try.
 */
#include "hall/profile/ui_edit_nickname_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/help/ui_banner_tip_panel.h"
#include "hall/userdata/user_info.h"
#include "platform/ui/button.h"
#include "protocol/messages/profile_name.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

UIEditNicknamePanel::UIEditNicknamePanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::PopLayer;
}

UIEditNicknamePanel* UIEditNicknamePanel::Open() {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->ShowUI<UIEditNicknamePanel>(ClientFramework::UIType::UIEditNickname);
}

// The cleaned text is what gets compared, so "Ann" with spaces around it gives none when the
// current name is "Ann".
std::optional<std::string> UIEditNicknamePanel::AppliedName(const std::string& text, const std::string& current) {
  auto clean = GameMessage::CleanProfileName(text);
  if (!clean || *clean == current) return std::nullopt;
  return clean;
}

void UIEditNicknamePanel::OnCreate() {
  _input = GetChild<Platform::InputField>("Content/NameInput");
  _apply = GetChildGo("Content/ApplyBtn");
  _applyGrey = GetChildGo("Content/ApplyGreyBtn");
  if (Platform::InputField* input = _input.Get()) {
    input->onValueChanged().AddListener([this](const std::string&) { Refresh(); });
    input->onEndEdit().AddListener([this](const std::string&) { Refresh(); });
  }
  if (auto* apply = GetChild<Platform::Button>("Content/ApplyBtn")) apply->onClick().AddListener([this] { ClickApply(); });
  if (auto* close = GetChild<Platform::Button>("Content/CloseBtn")) close->onClick().AddListener([this] { Close(); });
}

void UIEditNicknamePanel::OnShow() {
  // Cleared on each show, so a request from an earlier showing does not block Apply.
  _sending = false;
  SetText(UserInfo::Instance().UserName());
}

void UIEditNicknamePanel::SetText(const std::string& text) {
  if (Platform::InputField* input = _input.Get()) input->SetText(text);
  // Called directly so that the buttons are right even when there is no input field; the grey one
  // then shows.
  Refresh();
}

bool UIEditNicknamePanel::ApplyActive() const {
  const Platform::SceneObject* apply = _apply.Get();
  return apply != nullptr && apply->activeSelf();
}

void UIEditNicknamePanel::Refresh() {
  const Platform::InputField* input = _input.Get();
  const bool active = input != nullptr && AppliedName(input->text(), UserInfo::Instance().UserName()).has_value();
  if (Platform::SceneObject* apply = _apply.Get()) apply->SetActive(active);
  if (Platform::SceneObject* grey = _applyGrey.Get()) grey->SetActive(!active);
}

void UIEditNicknamePanel::ClickApply() {
  const Platform::InputField* input = _input.Get();
  // A second click before the reply is ignored, so one edit is sent once.
  if (_sending || input == nullptr) return;
  const auto name = AppliedName(input->text(), UserInfo::Instance().UserName());
  if (!name) return;
  _sending = true;
  Protocol::FennicMessageMgr& manager = Protocol::FennicMessageMgr::Instance();
  manager.ShowLoading();
  // The reply may come after the panel is gone. This reference turns empty then, which tells the
  // callback not to touch any member.
  const Platform::Ref<Platform::SceneObject> page = panelGo;
  manager.ProfileUserInfo("", *name, UserInfo::Instance().UserFrameId(), [this, page](bool edited) {
    // Done before the page check, so the loading display closes even if the panel no longer
    // exists.
    Protocol::FennicMessageMgr::Instance().CloseLoading();
    if (!page) return;
    // Cleared for a refusal too, or Apply would stay blocked.
    _sending = false;
    if (!edited) return;  // the editor stays for another try
    Close();
    UIBannerTipPanel::Open(kSuccess);
  });
}

}  // namespace Hall
