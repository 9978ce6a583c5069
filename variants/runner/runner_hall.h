#pragma once
// The hall around a table the runner plays: a standalone match with the
// runner's deal and settings. The end-now panel, which a person would
// confirm, ends the match at once; leaving the table is remembered (the
// window closes on it).

#include "engine/controller/cards/table_hall.h"

namespace Tessary::Runner {

class RunnerHall final : public Controller::StandaloneHall {
 public:
  RunnerHall();
  ~RunnerHall() override;
  RunnerHall(const RunnerHall&) = delete;
  RunnerHall& operator=(const RunnerHall&) = delete;

  void ShowUI(int uiType) override;
  // The table raised BackHallFromGame.
  bool LeftTable() const { return _leftTable; }

 private:
  void OnBackHall() { _leftTable = true; }
  bool _leftTable = false;
};

}  // namespace Tessary::Runner
