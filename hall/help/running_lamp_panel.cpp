/*
 * Scrolls queued texts across a strip one at a time. Open shows the panel and passes the text to
 * Enqueue, which calls RunNext only when nothing is scrolling. From then on each tween's
 * completion calls RunNext, until the queue is empty and the panel closes.
 */
#include "hall/help/running_lamp_panel.h"

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "platform/core/ease.h"
#include "platform/core/log.h"
#include "platform/core/tweens.h"

namespace Hall {

RunningLampPanel::RunningLampPanel() {
  uiCfg.package = GameAssets::Package_Hall();
  uiCfg.location = kLocation;
  uiCfg.uiLayer = ClientFramework::UILayer::TipLayer;
}

RunningLampPanel* RunningLampPanel::GetInstance() {
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->ShowUI<RunningLampPanel>(ClientFramework::UIType::UIRunningLamp);
}

void RunningLampPanel::Open(const std::string& text) {
  if (RunningLampPanel* panel = GetInstance()) {
    panel->Enqueue(text);
  } else {
    Platform::Log::Error("RunningLampPanel", "no marquee to show: ", text);
  }
}

void RunningLampPanel::OnCreate() {
  _bar = GetChildGo("Bar");
  _line = GetChild<Platform::Text>("Bar/Text");
}

void RunningLampPanel::Enqueue(const std::string& text) {
  // One line: line breaks would scroll as a block taller than the strip.
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  // Checked after the replacement, so a text of line breaks alone has become spaces and is still
  // queued.
  if (line.empty()) return;
  _queue.push_back(std::move(line));
  // A running text picks up the next one when it ends; calling RunNext now would cut it short.
  if (!_running) RunNext();
}

std::string RunningLampPanel::Current() const { return _running && _line ? _line->text() : std::string(); }

void RunningLampPanel::RunNext() {
  Platform::Text* line = _line.Get();
  const Platform::SceneObject* bar = _bar.Get();
  // A layout without the bar or its text ends the run as well, and the waiting texts are dropped.
  // Clearing _running lets the next Enqueue start afresh.
  if (_queue.empty() || line == nullptr || bar == nullptr) {
    _running = false;
    _queue.clear();
    if (line != nullptr) line->SetText("");
    Close();
    return;
  }
  _running = true;
  line->SetText(_queue.front());
  _queue.pop_front();
  Platform::SceneObject& text = line->sceneObject();
  // Measured after SetText, as the width depends on the new text.
  const float width = std::max(1.0f, line->preferredWidth());
  const Platform::Vector2 size = text.transform().sizeDelta();
  text.transform().SetSizeDelta({width, size.y});
  // From just past the strip's right edge to just past its left edge.
  const float half = bar->transform().rect().width * 0.5f + width * 0.5f;
  text.transform().SetAnchoredPosition({half, 0.0f});
  Platform::KillTweensOf(text);
  // With a strip 600 wide and a text of 200, half is 400: the text travels 800 units at 300 a
  // second, about 2.67 s. Longer texts take longer at the same speed.
  Platform::AnchorMoveTo(text, {-half, 0.0f}, 2.0 * half / Speed).SetEase(Platform::Ease::Linear).OnComplete([this] {
    RunNext();
  });
}

}  // namespace Hall
