#include "variants/runner/runner_hall.h"

#include "framework/uni_event.h"

namespace Tessary::Runner {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

RunnerHall::RunnerHall() {
  (void)UniEvent::AddListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&RunnerHall::OnBackHall>(this));
}

RunnerHall::~RunnerHall() {
  (void)UniEvent::RemoveListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&RunnerHall::OnBackHall>(this));
}

void RunnerHall::ShowUI(int uiType) {
  // Nobody sits at the runner's table to confirm: ending is ending.
  if (uiType == Controller::UIGameEndNow) UniEvent::Run<>(GameEventType::EndGameNow);
}

}  // namespace Tessary::Runner
