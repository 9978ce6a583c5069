#pragma once
// The modal message box every hall feature uses for errors and
// confirmations (panel 177, "UITipMsg", tip layer): a title, a message and
// OK, with Cancel only when the caller gives a cancel action. A "die"
// message cannot be dismissed: OK still runs its action once, and the box
// stays.

#include <functional>
#include <string>

#include "framework/ui/base_panel.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace Hall {

class TipMsgPanel final : public ClientFramework::BasePanel {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kLocation = "UITipMsg";
  static constexpr const char* kDefaultTitle = "Tip";
  static constexpr const char* kDefaultOk = "OK";
  static constexpr const char* kDefaultCancel = "Cancel";

  TipMsgPanel();

  // Shows the box (made on first use) and returns it; null without a panel
  // manager or when its layout does not load.
  static TipMsgPanel* Instance();
  // The usual entry: the message with OK (and its action).
  static void Open(const std::string& message, Action ok = {}, bool isDie = false);

  void SetMsg(const std::string& message, Action ok, bool isDie);
  void SetMsg(const std::string& title, const std::string& message, Action ok, bool isDie);
  void SetMsg(const std::string& message, Action ok, Action cancel, bool isDie);
  void SetMsg(const std::string& title, const std::string& message, Action ok, Action cancel, bool isDie);
  void SetMsg(const std::string& title, const std::string& message, const std::string& okTitle, Action ok,
              const std::string& cancelTitle, Action cancel, bool isDie);

  void SetIsDie(bool isDie) { isDieMsg = isDie; }
  void SetTitleAndMsg(const std::string& title, const std::string& message);
  void SetBtnTitle(const std::string& okBtnTitle, const std::string& cancelBtnTitle);
  void SetCall(Action ok, Action cancel);
  void ClickOK();
  void ClickCancel();
  void RemoveCall();

  bool IsDieMsg() const { return isDieMsg; }
  bool CancelShown() const;
  std::string Title() const;
  std::string Message() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Click(Action& action);

  Platform::Ref<Platform::SceneObject> contentTrans;
  Platform::Ref<Platform::Text> titleShow;
  Platform::Ref<Platform::Text> msgShow;
  Platform::Ref<Platform::SceneObject> okBtnGo;
  Platform::Ref<Platform::Text> okBtnTitleShow;
  Platform::Ref<Platform::SceneObject> cancelBtnGo;
  Platform::Ref<Platform::Text> cancelBtnTitleShow;
  bool isDieMsg = false;
  Action okCall;
  Action cancelCall;
};

}  // namespace Hall
