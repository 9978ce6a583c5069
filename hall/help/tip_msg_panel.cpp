/*
 * Shows a message box with an OK button and an optional Cancel button. Open shows the panel, then
 * hands message and action to SetMsg, whose shorter overloads fill in defaults and end in the
 * seven-argument one. That one stores the actions in okCall and cancelCall, which the button
 * handlers spend through Click. One box serves all messages, so each SetMsg sets every text,
 * action and flag again.
 */
#include "hall/help/tip_msg_panel.h"

#include <utility>

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "platform/core/ease.h"
#include "platform/core/log.h"
#include "platform/core/tweens.h"
#include "platform/ui/button.h"

namespace Hall {

TipMsgPanel::TipMsgPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

TipMsgPanel* TipMsgPanel::Instance() {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->ShowUI<TipMsgPanel>(ClientFramework::UIType::UITipMsg);
}

void TipMsgPanel::Open(const std::string& message, Action ok, bool isDie) {
  if (TipMsgPanel* box = Instance()) {
    box->SetMsg(message, std::move(ok), isDie);
  } else {
    Platform::Log::Error("TipMsgPanel", "no message box to show: ", message);
  }
}

void TipMsgPanel::OnCreate() {
  contentTrans = GetChildGo("Content");
  titleShow = GetChild<Platform::Text>("Content/Title_Bg/Title");
  msgShow = GetChild<Platform::Text>("Content/Msg");
  okBtnGo = GetChildGo("Content/Btns/OKBtn");
  okBtnTitleShow = GetChild<Platform::Text>("Content/Btns/OKBtn/Label");
  cancelBtnGo = GetChildGo("Content/Btns/CancelBtn");
  cancelBtnTitleShow = GetChild<Platform::Text>("Content/Btns/CancelBtn/Label");
  if (auto* ok = GetChild<Platform::Button>("Content/Btns/OKBtn")) ok->onClick().AddListener([this] { ClickOK(); });
  if (auto* cancel = GetChild<Platform::Button>("Content/Btns/CancelBtn")) {
    cancel->onClick().AddListener([this] { ClickCancel(); });
  }
}

// Stops a tween left from an earlier show, which would otherwise fight the new one over the scale.
// The content then grows from 0 to 1 in 0.2 s, and OutBack carries it slightly past full size
// before it settles.
void TipMsgPanel::OnShow() {
  if (Platform::SceneObject* content = contentTrans.Get()) {
    Platform::KillTweensOf(*content);
    content->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Platform::ScaleTo(*content, 1.0f, 0.2).SetEase(Platform::Ease::OutBack);
  }
}

void TipMsgPanel::SetMsg(const std::string& message, Action ok, bool isDie) {
  // The null cancel action is what hides the Cancel button; its default title is set all the same.
  SetMsg(kDefaultTitle, message, kDefaultOk, std::move(ok), kDefaultCancel, nullptr, isDie);
}

void TipMsgPanel::SetMsg(const std::string& title, const std::string& message, Action ok, bool isDie) {
  SetMsg(title, message, kDefaultOk, std::move(ok), kDefaultCancel, nullptr, isDie);
}

// Passing an empty cancel action hides the button, just like the overloads without one.
void TipMsgPanel::SetMsg(const std::string& message, Action ok, Action cancel, bool isDie) {
  SetMsg(kDefaultTitle, message, kDefaultOk, std::move(ok), kDefaultCancel, std::move(cancel), isDie);
}

void TipMsgPanel::SetMsg(const std::string& title, const std::string& message, Action ok, Action cancel, bool isDie) {
  SetMsg(title, message, kDefaultOk, std::move(ok), kDefaultCancel, std::move(cancel), isDie);
}

void TipMsgPanel::SetMsg(const std::string& title, const std::string& message, const std::string& okTitle, Action ok,
                         const std::string& cancelTitle, Action cancel, bool isDie) {
  SetIsDie(isDie);
  SetTitleAndMsg(title, message);
  SetBtnTitle(okTitle, cancelTitle);
  // Read before SetCall moves the action away, after which cancel no longer tells whether it held
  // anything.
  const bool withCancel = static_cast<bool>(cancel);
  SetCall(std::move(ok), std::move(cancel));
  // Set in both directions, because an earlier message in this box may have hidden the button.
  if (Platform::SceneObject* cancelGo = cancelBtnGo.Get()) cancelGo->SetActive(withCancel);
}

void TipMsgPanel::SetTitleAndMsg(const std::string& title, const std::string& message) {
  if (Platform::Text* text = titleShow.Get()) text->SetText(title);
  if (Platform::Text* text = msgShow.Get()) text->SetText(message);
}

void TipMsgPanel::SetBtnTitle(const std::string& okBtnTitle, const std::string& cancelBtnTitle) {
  if (Platform::Text* text = okBtnTitleShow.Get()) text->SetText(okBtnTitle);
  if (Platform::Text* text = cancelBtnTitleShow.Get()) text->SetText(cancelBtnTitle);
}

// Replaces what was stored without running it: a new message set before any click discards the
// previous message's actions.
void TipMsgPanel::SetCall(Action ok, Action cancel) {
  okCall = std::move(ok);
  cancelCall = std::move(cancel);
}

void TipMsgPanel::RemoveCall() {
  okCall = nullptr;
  cancelCall = nullptr;
}

// The argument is a reference to okCall or cancelCall, so the action is taken out before
// RemoveCall clears both. One click spends the pair: in a box that stays open, further clicks run
// nothing until new actions are set.
void TipMsgPanel::Click(Action& action) {
  Action run = std::exchange(action, nullptr);
  RemoveCall();
  // The action may set a new message (and its flag) in this same box.
  const bool stays = isDieMsg;
  if (!stays) Close();
  // Runs after Close, so that a message the action opens in this box isn't closed along with the
  // old one. An empty action just leaves the box closed or staying as its flag says.
  if (run) run();
}

void TipMsgPanel::ClickOK() { Click(okCall); }
void TipMsgPanel::ClickCancel() { Click(cancelCall); }

// A missing button counts as not shown. Before the first SetMsg the answer is the state the layout
// gave the button.
bool TipMsgPanel::CancelShown() const {
  const Platform::SceneObject* cancel = cancelBtnGo.Get();
  return cancel != nullptr && cancel->activeSelf();
}

std::string TipMsgPanel::Title() const { return titleShow ? titleShow->text() : std::string(); }
std::string TipMsgPanel::Message() const { return msgShow ? msgShow->text() : std::string(); }

}  // namespace Hall
