#pragma once
// The hall around a table the runner plays: a standalone match with the
// runner's deal and settings. The table's End button opens the end-now
// panel (without one the match ends at once); leaving the table is
// remembered (the window closes on it).

#include "engine/controller/cards/table_hall.h"
#include "engine/controller/match/ui_game_end_now_panel.h"

namespace Tessary::Runner {

class RunnerHall final : public Controller::StandaloneHall {
 public:
  RunnerHall();
  ~RunnerHall() override;
  RunnerHall(const RunnerHall&) = delete;
  RunnerHall& operator=(const RunnerHall&) = delete;

  void ShowUI(int uiType) override;
  void SetEndNowPanel(Controller::UIGameEndNowPanel* panel) { _endNowPanel = panel; }
  Controller::UIGameEndNowPanel* EndNowPanel() const { return _endNowPanel.Get(); }
  // The table raised BackHallFromGame.
  bool LeftTable() const { return _leftTable; }

 private:
  void OnBackHall() { _leftTable = true; }
  bool _leftTable = false;
  Platform::Ref<Controller::UIGameEndNowPanel> _endNowPanel;
};

}  // namespace Tessary::Runner
