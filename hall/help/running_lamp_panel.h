#pragma once
// The marquee (panel 179): one-line texts queued by the hall (a big win,
// an event starting) and scrolled once each across a strip at the top of
// the screen, right to left at Speed units a second, one after another.
// The panel closes when the queue is empty.

#include <deque>
#include <string>

#include "framework/ui/base_panel.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace Hall {

class RunningLampPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIRunningLamp";
  static constexpr float Speed = 300.0f;  // design units a second

  RunningLampPanel();

  // Shows the panel (made on first use); null without a panel manager.
  static RunningLampPanel* GetInstance();
  // Queues `text`; it runs after those before it.
  static void Open(const std::string& text);

  void Enqueue(const std::string& text);
  // The text scrolling now, or empty.
  std::string Current() const;
  std::size_t Waiting() const { return _queue.size(); }

 protected:
  void OnCreate() override;

 private:
  void RunNext();

  Platform::Ref<Platform::SceneObject> _bar;
  Platform::Ref<Platform::Text> _line;
  std::deque<std::string> _queue;
  bool _running = false;
};

}  // namespace Hall
