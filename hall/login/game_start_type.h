#pragma once
// Why the hall asks for the start-up payload (the request's `gameStartType`).

namespace Hall {

enum class EGameStartType : int {
  None = 0,
  Login = 1,
  DayUpdate = 2,
  Register = 3,
  OnEnterGameRequestBaseDta = 4,
  UserExchanged = 5,
};

}  // namespace Hall
