/*
 * Listens for BackHallFromGame as long as the hall lives, and answers a request for the end-now
 * window with the panel or an immediate EndGameNow.
 */
#include "variants/runner/runner_hall.h"

#include "framework/uni_event.h"

namespace Tessary::Runner {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

RunnerHall::RunnerHall() {
  (void)UniEvent::AddListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&RunnerHall::OnBackHall>(this));
}

// The listener is bound to this object, so it must not outlast it.
RunnerHall::~RunnerHall() {
  (void)UniEvent::RemoveListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&RunnerHall::OnBackHall>(this));
}

void RunnerHall::ShowUI(int uiType) {
  if (uiType != Controller::UIGameEndNow) return;
  if (Controller::UIGameEndNowPanel* panel = _endNowPanel.Get())
    panel->Show();
  else
    UniEvent::Run<>(GameEventType::EndGameNow);
}

}  // namespace Tessary::Runner
