/*
 * Defines the demo's panels and the one function that opens them by id. Buttons call that function
 * or close a panel through the UIManager, so panels refer to each other by id and hold no pointers
 * to one another. Each looks up its widgets in OnCreate, puts its per-show state back in OnShow
 * and advances it in OnUpdate. The patching panel leads to the hall, whose buttons reach the page,
 * a dialog, the tip and patching again.
 */
#include "demo_panels.h"

#include <cmath>
#include <cstdio>

#include "framework/ui/my_button.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace Demo {

using ClientFramework::UIConfig;
using ClientFramework::UILayer;
using ClientFramework::UIManager;
using ClientFramework::UIType;

namespace {

constexpr const char* kTag = "Demo";

// Usable only while the UIManager singleton exists; PanelsScene::Build creates it before it opens
// the first panel.
UIManager& Manager() { return *UIManager::Instance(); }

// A path missing from the layout is logged with the panel's location and the panel carries on
// without that button.
void OnClick(ClientFramework::BasePanel& panel, std::string_view path, std::function<void()> action) {
  if (auto* button = panel.GetChild<ClientFramework::MyButton>(path)) {
    button->onClick().AddListener(std::move(action));
  } else {
    Platform::Log::Error(kTag, "no button \"", path, "\" in ", panel.uiCfg.location);
  }
}

Platform::Text* TextAt(const ClientFramework::BasePanel& panel, std::string_view path) {
  return panel.GetChild<Platform::Text>(path);
}

}  // namespace

// ShowUI takes the panel class as a template argument, so an id known only at run time has to be
// mapped here. A new panel needs its own case; an id without one is logged and opens nothing.
void OpenDemoPanel(UIType id) {
  Platform::Log::Info(kTag, "open ", ClientFramework::UITypeName(id));
  switch (id) {
    case UIType::UIPatching: Manager().ShowUI<DemoPatchingPanel>(id); break;
    case UIType::UIHall: Manager().ShowUI<DemoHallPanel>(id); break;
    case UIType::UIProfile: Manager().ShowUI<DemoPagePanel>(id); break;
    case UIType::UISettings: Manager().ShowUI<DemoSettingsPanel>(id); break;
    case UIType::UIGameEndNow: Manager().ShowUI<DemoEndNowPanel>(id); break;
    case UIType::UITipMsg: Manager().ShowUI<DemoTipPanel>(id); break;
    default: Platform::Log::Error(kTag, "the demo has no panel ", static_cast<int>(id)); break;
  }
}

// ---- patching -------------------------------------------------------------

DemoPatchingPanel::DemoPatchingPanel() { uiCfg = UIConfig{kPrePackage, "UIPatching", UILayer::PopLayer, false}; }

void DemoPatchingPanel::OnCreate() {
  _fill = GetChild<Platform::Image>("Progress/Fill");
  _title = TextAt(*this, "Progress/Title");
  _tips = TextAt(*this, "Progress/Tips");
  if (Platform::SceneObject* box = GetChildGo("MessgeBox")) {
    // This box is the pattern for the messages, so it stays hidden itself. The tour also tells it
    // from a shown box by its inactive state.
    box->SetActive(false);
    _messages = std::make_unique<ClientFramework::MessageBoxList>(*box);
  }
  if (_title) _title->SetText("Checking the packages");
}

// Clears the finished state of an earlier show, so that a reopened panel fills its bar and asks
// again.
void DemoPatchingPanel::OnShow() {
  _progress = 0;
  _checked = false;
}

void DemoPatchingPanel::OnUpdate() {
  // Without this latch a full bar would put up another message box on every later frame.
  if (_checked) return;
  // The share of FillSeconds that this frame took: 0.25 s of 1 s adds a quarter. The clamp keeps a
  // long last frame from passing 100%.
  _progress = std::min(1.0f, _progress + Platform::Time::deltaTime() / FillSeconds);
  if (_fill) _fill->SetFillAmount(_progress);
  if (_tips) {
    char line[32];
    // Rounded to the nearest whole, so 0.256 reads 26% and 0.996 already reads 100% a little
    // before the message comes.
    std::snprintf(line, sizeof line, "%d%%", static_cast<int>(std::lround(_progress * 100)));
    _tips->SetText(line);
  }
  if (_progress < 1.0f) return;
  _checked = true;
  // The callback captures nothing, so it doesn't depend on this panel still existing once it has
  // closed it.
  ShowMessage("Every package is up to date.", [] {
    Platform::Log::Info(kTag, "message box OK: entering the hall");
    Manager().Close(UIType::UIPatching);
    OpenDemoPanel(UIType::UIHall);
  });
}

// Returns null, and onOK is never called, when the layout had no "MessgeBox" to build the list
// from.
ClientFramework::MessageBox* DemoPatchingPanel::ShowMessage(std::string text, std::function<void()> onOK) {
  if (!_messages) return nullptr;
  Platform::Log::Info(kTag, "message box: ", text);
  return _messages->Show(std::move(text), std::move(onOK), false);
}

// ---- hall -----------------------------------------------------------------

DemoHallPanel::DemoHallPanel() { uiCfg = UIConfig{kDemoPackage, "DemoHall", UILayer::SceneLayer, false}; }

void DemoHallPanel::OnCreate() {
  _status = TextAt(*this, "Status");
  OnClick(*this, "Buttons/Page", [] { OpenDemoPanel(UIType::UIProfile); });
  OnClick(*this, "Buttons/Dialog", [] { OpenDemoPanel(UIType::UISettings); });
  OnClick(*this, "Buttons/Tip", [] { OpenDemoPanel(UIType::UITipMsg); });
  OnClick(*this, "Buttons/Updates", [] {
    OpenDemoPanel(UIType::UIPatching);
  });
}

void DemoHallPanel::OnUpdate() {
  Platform::Text* status = _status.Get();
  if (status == nullptr) return;
  const UIManager& manager = Manager();
  // Built anew each frame but written only when it differs, so the text is left alone while the
  // counts stand still.
  std::string line;
  for (UILayer layer : ClientFramework::kUILayers) {
    line += std::string(line.empty() ? "" : "   ") + std::string(ClientFramework::UILayerName(layer)) + " " +
            std::to_string(manager.UILayerShowingCount(layer));
  }
  if (line != status->text()) status->SetText(line);
}

// ---- page -----------------------------------------------------------------

DemoPagePanel::DemoPagePanel() { uiCfg = UIConfig{kDemoPackage, "DemoPage", UILayer::UILayer, false}; }

void DemoPagePanel::OnCreate() {
  _ticks = TextAt(*this, "Ticks");
  OnClick(*this, "Dialog", [] { OpenDemoPanel(UIType::UISettings); });
  OnClick(*this, "Close", [] { Manager().Close(UIType::UIProfile); });
}

// Restarts the count, so the page reports the frames of the current show and not of its whole
// life.
void DemoPagePanel::OnShow() { _ticksThisShow = 0; }

void DemoPagePanel::OnUpdate() {
  ++_ticksThisShow;
  if (Platform::Text* ticks = _ticks.Get()) ticks->SetText("Ticked " + std::to_string(_ticksThisShow) + " frames");
}

// ---- dialogs --------------------------------------------------------------

DemoDialogPanel::DemoDialogPanel(UIType self, UIType stacks, std::string title)
    : _self(self), _stacks(stacks), _title(std::move(title)) {
  // Both dialogs use this one layout and layer; the ids and the title passed by the subclass are
  // what set them apart.
  uiCfg = UIConfig{kDemoPackage, "DemoDialog", UILayer::PopLayer, true};
}

void DemoDialogPanel::OnCreate() {
  // The animation gets its mask and body here because OnShow and the Close button both use it
  // later.
  visibleAnimation.UIInit(GetChild<Platform::Image>("Mask"), GetChildGo("Body"));
  if (Platform::Text* title = TextAt(*this, "Body/Title")) title->SetText(_title);
  if (Platform::Text* message = TextAt(*this, "Body/Message")) {
    message->SetText("Stack opens " + std::string(ClientFramework::UITypeName(_stacks)) + " in front.");
  }
  OnClick(*this, "Body/Stack", [this] { OpenDemoPanel(_stacks); });
  OnClick(*this, "Body/Close", [this] {
    // Closing is handed over as the animation's callback instead of being called at once, so the
    // panel is still there to be animated.
    visibleAnimation.CloseAnimation([this] { Manager().Close(_self); });
  });
}

void DemoDialogPanel::OnShow() { visibleAnimation.ShowAnimation(); }

// The two dialogs name each other, so Stack in either one opens the other, including one that is
// already open behind it.
DemoSettingsPanel::DemoSettingsPanel() : DemoDialogPanel(UIType::UISettings, UIType::UIGameEndNow, "Settings") {}

DemoEndNowPanel::DemoEndNowPanel() : DemoDialogPanel(UIType::UIGameEndNow, UIType::UISettings, "End now?") {}

// ---- tip ------------------------------------------------------------------

DemoTipPanel::DemoTipPanel() { uiCfg = UIConfig{kDemoPackage, "DemoTip", UILayer::TipLayer, false}; }

void DemoTipPanel::OnCreate() { _text = TextAt(*this, "Banner/Text"); }

// Each show starts the full StaySeconds again, whatever was left from the last one.
void DemoTipPanel::OnShow() { _left = StaySeconds; }

void DemoTipPanel::OnUpdate() {
  _left -= Platform::Time::deltaTime();
  // Returns straight after closing, so no text is written for a time that has run out.
  if (_left <= 0) {
    Manager().Close(UIType::UITipMsg);
    return;
  }
  if (Platform::Text* text = _text.Get()) {
    char line[48];
    std::snprintf(line, sizeof line, "A tip: it goes in %.1f s", _left);
    text->SetText(line);
  }
}

}  // namespace Demo
