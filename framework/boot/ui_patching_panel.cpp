/*
 * Shows patch progress by listening to the event bus. OnCreate looks up the widgets, prepares the
 * message boxes and subscribes last, so handlers find everything in place; OnDestory unsubscribes.
 * Every widget is held weakly and checked before use, so an incomplete layout loses parts of the
 * display but not the boot. The version event ends the panel's own work by creating the game entry
 * object.
 */
#include "framework/boot/ui_patching_panel.h"

#include "framework/boot/splash_image_scaler.h"
#include "framework/event_ids_patch.h"
#include "framework/settings/client_framework_config.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace ClientFramework {

namespace {

constexpr const char* kTag = "UIPatchingPanel";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Returns a reference, so a missing label needs a string that outlives the call. Otherwise the
// reference is to the label's own text and is good only while the label exists.
const std::string& TextOf(const Platform::Ref<Platform::Text>& text) {
  static const std::string empty;
  const Platform::Text* label = text.Get();
  return label != nullptr ? label->text() : empty;
}

}  // namespace

UIPatchingPanel::UIPatchingPanel() {
  uiCfg = UIConfig{ClientFrameworkConfig::Package_Pre(), kLocation, UILayer::PopLayer, false};
}

void UIPatchingPanel::OnCreate() {
  if (Platform::SceneObject* splash = GetChildGo("SplashImage")) SplashImageScaler::RegisterImage(*splash);
  _progress = GetChildGo("Progress");
  _title = GetChild<Platform::Text>("Progress/Title");
  _fill = GetChild<Platform::Image>("Progress/Fill");
  _tips = GetChild<Platform::Text>("Progress/Tips");
  // Reported once here; the accessors and handlers then skip whatever is missing.
  if (!_progress || !_title || !_fill || !_tips) {
    Platform::Log::Error(kTag, "the layout lacks Progress, Progress/Title, Progress/Fill or Progress/Tips");
  }
  if (Platform::Text* tips = _tips.Get()) tips->SetText(kInitializingTip);
  if (Platform::SceneObject* box = GetChildGo("MessgeBox")) {
    // The box in the layout serves as the template for messages, so it is hidden until one is
    // shown.
    box->SetActive(false);
    _messages = std::make_unique<MessageBoxList>(*box);
  } else {
    Platform::Log::Error(kTag, "the layout has no \"MessgeBox\" template: messages go to the log");
  }
  // Moves the logo and the progress group to fixed positions for the iPad's screen shape.
  if (UIManager::IsIPad) {
    if (Platform::RectTransform* logo = GetChild("Logo")) logo->SetAnchoredPosition({0.0f, 540.0f});
    if (Platform::SceneObject* progress = _progress.Get()) progress->transform().SetAnchoredPosition({0.0f, -660.0f});
  }
  Subscribe(true);
}

void UIPatchingPanel::OnDestory() { Subscribe(false); }

// The flag makes a repeated call harmless: a second subscribe doesn't add the handlers twice, and
// an unsubscribe without a subscribe does nothing.
void UIPatchingPanel::Subscribe(bool on) {
  if (on == _subscribed) return;
  _subscribed = on;
  // Built the same way for both directions, so that removal names the same object and method that
  // were added. A new event needs a line in both branches below.
  const auto visible = Callback<bool>::Bind<&UIPatchingPanel::Handle_PatchingProgressVisible>(this);
  const auto title = Callback<std::string>::Bind<&UIPatchingPanel::Handle_UpdatePatchingTitle>(this);
  const auto progress = Callback<std::string, float>::Bind<&UIPatchingPanel::Handle_UpdatePatchingProgress>(this);
  const auto versions = Callback<>::Bind<&UIPatchingPanel::Handle_LastestVersionInfo>(this);
  if (on) {
    (void)UniEvent::AddListener<bool>(PatchEventType::PatchingProgressVisible, visible);
    (void)UniEvent::AddListener<std::string>(PatchEventType::UpdatePatchingTitle, title);
    (void)UniEvent::AddListener<std::string, float>(PatchEventType::UpdatePatchingProgress, progress);
    (void)UniEvent::AddListener<>(PatchEventType::LastestVersionInfo, versions);
  } else {
    (void)UniEvent::RemoveListener<bool>(PatchEventType::PatchingProgressVisible, visible);
    (void)UniEvent::RemoveListener<std::string>(PatchEventType::UpdatePatchingTitle, title);
    (void)UniEvent::RemoveListener<std::string, float>(PatchEventType::UpdatePatchingProgress, progress);
    (void)UniEvent::RemoveListener<>(PatchEventType::LastestVersionInfo, versions);
  }
}

// Without a template the text is only logged and `call` is not run, so a caller that relies on OK
// to continue must check for null.
MessageBox* UIPatchingPanel::ShowMessageBox(std::string msg, std::function<void()> call, bool isDieMsg) {
  if (!_messages) {
    Platform::Log::Error(kTag, "message without a box: ", msg);
    return nullptr;
  }
  return _messages->Show(std::move(msg), std::move(call), isDieMsg);
}

const std::string& UIPatchingPanel::TitleText() const { return TextOf(_title); }

const std::string& UIPatchingPanel::TipsText() const { return TextOf(_tips); }

// Reads 0 when the layout has no fill image, the same as an empty bar.
float UIPatchingPanel::FillAmount() const {
  const Platform::Image* fill = _fill.Get();
  return fill != nullptr ? fill->fillAmount() : 0.0f;
}

// Looks at the object's own active flag, so it can be true while a parent is hidden.
bool UIPatchingPanel::ProgressVisible() const {
  const Platform::SceneObject* progress = _progress.Get();
  return progress != nullptr && progress->activeSelf();
}

void UIPatchingPanel::Handle_PatchingProgressVisible(const bool& visible) {
  Platform::SceneObject* progress = _progress.Get();
  // Switches only on a real change, so repeated events with the same value leave the object alone.
  if (progress != nullptr && progress->activeSelf() != visible) progress->SetActive(visible);
}

void UIPatchingPanel::Handle_UpdatePatchingTitle(const std::string& title) {
  // The patcher's titles name "Code" packages; the player reads them as audio.
  if (Platform::Text* label = _title.Get()) label->SetText(ReplaceAll(title, "Code", "Audio"));
}

// The bar and the tip are updated independently; `progress` goes to the image unchanged, without
// clamping here.
void UIPatchingPanel::Handle_UpdatePatchingProgress(const std::string& text, const float& progress) {
  if (Platform::Image* fill = _fill.Get()) fill->SetFillAmount(progress);
  if (Platform::Text* tips = _tips.Get()) tips->SetText(text);
}

// Sets the tip before loading, so it is already in place if the load fails and the panel stays as
// it is.
void UIPatchingPanel::Handle_LastestVersionInfo() {
  if (Platform::Text* tips = _tips.Get()) tips->SetText(kComparingTip);
  LoadGameEntry();
}

// Goes through the UI manager's layout loader, so the manager must exist; the launcher creates it
// before showing this panel. Loading and instantiating can each fail, and either failure is logged
// with the location and its cause, without a retry.
void UIPatchingPanel::LoadGameEntry() {
  const std::string location(ClientFrameworkConfig::GameEntry);
  auto layout = UIManager::Instance()->LayoutLoader().Load(ClientFrameworkConfig::Package_Pre(), location);
  if (!layout) {
    Platform::Log::Error(kTag, "Can not load game entry : [", location, "] (", layout.error(), ")");
    return;
  }
  // At the top of the scene, beside the launcher: it lives for the whole run.
  if (auto entry = (*layout)->Instantiate(); !entry) {
    Platform::Log::Error(kTag, "Can not load game entry : [", location, "] (", entry.error(), ")");
  }
}

}  // namespace ClientFramework
