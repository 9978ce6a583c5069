/*
 * Tracks whether the hall package is ready while the login state is active. OnEnter asks for the
 * current answer and listens for the event only if it is still no; the handler then sets the flag,
 * and OnExit takes the listener off.
 */
#include "hall/login/fsm_scene_login.h"

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/boot/game_entry.h"
#include "hall/boot/startup_clock.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Hall {

namespace {
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
}  // namespace

void FsmSceneLogin::OnEnter() {
  Platform::Log::Info(kTag, "login state entered after ", StartupClock::ElapsedMilliseconds(), " ms (frame ",
                      Platform::Time::frameCount(), ")");
  // Asked on every entry, because an event sent while this state was not listening would be
  // missed.
  entryPackageReady = GameEntry::IsEntryPackageReady();
  if (!entryPackageReady && !_listening) {
    _listening = true;
    (void)UniEvent::AddListener<>(GameEventType::EntryPackageReady,
                                  ClientFramework::Callback<>::Bind<&FsmSceneLogin::Handle_EntryPackageReady>(this));
  }
}

void FsmSceneLogin::OnExit() {
  // Nothing was added if the package was ready on entry.
  if (!_listening) return;
  _listening = false;
  (void)UniEvent::RemoveListener<>(GameEventType::EntryPackageReady,
                                   ClientFramework::Callback<>::Bind<&FsmSceneLogin::Handle_EntryPackageReady>(this));
}

void FsmSceneLogin::Handle_EntryPackageReady() {
  Platform::Log::Info(kTag, "Entry Package Ready!!!");
  entryPackageReady = true;
}

}  // namespace Hall
