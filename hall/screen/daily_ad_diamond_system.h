#pragma once
// Whether today's free diamonds are still to claim: the user record's count
// of claims made this server day, reset when a new server day starts
// (GameDay). The gifts tab's red dot and the free-diamonds entry read IsFree;
// every change raises DailyAdDiamondUpdate.

namespace Hall {

class DailyAdDiamondSystem {
 public:
  static DailyAdDiamondSystem& Instance();

  // Listens for new server days; again after a log-in is harmless.
  void Init();
  bool IsFree() const;
  // A claim the server answered: counted, saved and announced.
  void Claimed();
  // A new server day brings the free claim back.
  void HandleGameDay(bool newDay);
};

}  // namespace Hall
