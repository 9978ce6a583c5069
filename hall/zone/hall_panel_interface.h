#pragma once
// What the hall scene state asks of the hall panel (panel 13): start its
// bars and views for a start-sequence run, and take the player back after a
// match. The hall screen implements it; the scene state sees nothing else.

#include "hall/login/game_start_type.h"

namespace Hall {

class IHallPanel {
 public:
  virtual ~IHallPanel() = default;
  virtual void GameStart(EGameStartType startType) = 0;
  virtual void BackFromGame() = 0;
};

}  // namespace Hall
