#pragma once
// What the hall state asks of the hall screen: its start after the start-up
// payload, and the return from a match.

#include "hall/login/game_start_type.h"

namespace Hall {

class IHallPanel {
 public:
  virtual ~IHallPanel() = default;
  virtual void GameStart(EGameStartType startType) = 0;
  virtual void BackFromGame() = 0;
};

}  // namespace Hall
