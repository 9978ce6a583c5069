#include "protocol/transport/after_wait.h"

#include <utility>

namespace Protocol {

Platform::Routine AfterWait(int frames, Platform::Micros wait, std::function<void()> then) {
  co_await Platform::NextFrame();
  for (int i = 1; i < frames; ++i) co_await Platform::NextFrame();
  if (wait > 0) co_await Platform::WaitSecondsRealtime(Platform::MicrosToSeconds(wait));
  then();
}

}  // namespace Protocol
