#pragma once
// The app-resume reports a match makes: going from the hall into a match
// reports nothing; coming back after an accepted result reports "HALL_BACK",
// and whatever waits for that answer (AppResumeGameToHallCall) runs once it
// arrives. A failed report is only logged: the events ask again on their
// own next resume.

#include <functional>

namespace Hall {

class GameActivityEventSystem {
 public:
  static inline bool AppResumeGameToHallSuccess = false;
  static inline std::function<void()> AppResumeGameToHallCall;

  static void PostAppResumeEventByGameToHall() {}
  static void PostAppResumeEventByGameToHallReal();
};

}  // namespace Hall
