/*
 * Supplies the default client-wide reactions for a client without a hall: most only log, while
 * dropping the account data raises an event and quitting goes to the engine.
 */
#include "protocol/transport/client_wide_actions.h"

#include <utility>

#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Protocol {

namespace {
constexpr const char* kTag = "FennicMsg";
}

void ClientWideActions::ShowTipMsg(const std::string& message, std::function<void()> onConfirm) {
  Platform::Log::Info(kTag, "message for the player: ", message);
  // The confirmation runs before this call returns, so a caller must have its state ready before
  // showing a message.
  if (onConfirm) onConfirm();
}

void ClientWideActions::DeleteEmailPwd() {
  Platform::Log::Info(kTag, "the stored account e-mail and password are to be forgotten");
}

void ClientWideActions::DeleteFennicBaseUserData() {
  ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::DeleteFennicBaseUserData);
}

void ClientWideActions::ContactUs() { Platform::Log::Info(kTag, "contact us"); }

void ClientWideActions::QuitApp() {
  Platform::Log::Info(kTag, "quitting the app");
  // Without an engine there is no frame loop to end, and only the log line remains.
  if (Platform::Engine::Exists()) Platform::Engine::Current().RequestQuit();
}

}  // namespace Protocol
