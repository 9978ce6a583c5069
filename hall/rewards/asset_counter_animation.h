#pragma once
// The animated counters of the hall's currency bar: credits and diamonds
// count up from what they showed to the new totals over a second, with a
// pulse, the "audio_assetsdings" sound and (when vibration is on) five
// light vibrations 0.2 s apart; the experience bar fills through every
// level on the way, behind the input blocker, and then opens the level-up
// dialog when a level was gained (UserLevelUp stored it as pending).
//
// It listens to UpdateUserAssetsUI (3040), UpdateUserDiamondUI (3041),
// UpdateUserCreditsUI (3042), UpdateUserExpUI (3043) and UserLevelUp
// (3049) while it lives, and draws through `View`, so any bar (the hall's
// top bar, the top-most copy 165) can show it. Its setters have the shape of
// the top bar's UpdateCredits / UpdateDiamond / UpdateExp.

#include <functional>
#include <string>

#include "framework/routine_utils.h"

namespace Hall {

class AssetCounterAnimation {
 public:
  static constexpr double CountSeconds = 1.0;
  static constexpr int VibrationCount = 5;
  static constexpr double VibrationSpace = 0.2;
  static constexpr const char* kDingsSound = "audio_assetsdings";

  struct View {
    std::function<void(const std::string& text)> credits;
    std::function<void(const std::string& text)> diamond;
    std::function<void(int level, float fill, int expToNext)> exp;
    // The counter's pulse animation on or off.
    std::function<void(bool on)> creditsPulse;
    std::function<void(bool on)> diamondPulse;
  };

  // Main: the bar that plays the sound and vibrations, keeps the pending
  // level-up and runs the completion. Mirror: a copy that only draws (the
  // top-most bar 165 in front of the main one during a flight).
  enum class Role { Main, Mirror };

  explicit AssetCounterAnimation(View view, Role role = Role::Main);
  ~AssetCounterAnimation();
  AssetCounterAnimation(const AssetCounterAnimation&) = delete;
  AssetCounterAnimation& operator=(const AssetCounterAnimation&) = delete;

  // With lerp: count from the shown value to the total (Credits_All);
  // without: show the total at once.
  void UpdateCredits(bool lerp);
  void UpdateDiamond(bool lerp);
  // With lerp: fill from the shown experience to the total, then the
  // completion; without: draw at once, then the completion.
  void UpdateExp(bool lerp, bool runGameRoundOverContinueEvent);
  // Everything at once, no animation and no completion.
  void UpdateAll();

  int ShownCredits() const { return _shownCredits; }
  int ShownDiamond() const { return _shownDiamond; }
  int ShownExp() const { return _shownExp; }
  bool CreditsPulsing() const { return _creditsPulsing; }
  bool DiamondPulsing() const { return _diamondPulsing; }

  // A level gained waits here until the next experience bar update.
  bool userLevelUp = false;
  int userLevelUpOld = 0;
  int userLevelUpNew = 0;

 private:
  struct Counter {
    int* shown;
    bool* pulsing;
    ClientFramework::RoutineUtils::Handle* handle;
    const std::function<void(const std::string&)>* draw;
    const std::function<void(bool)>* pulse;
    std::string (*format)(int);
  };
  void Count(const Counter& counter, int total, bool lerp);
  void DrawExp(int total);
  void UpdateExpLerpCall(bool run);
  void Listen(bool on);

  View _view;
  Role _role;
  int _shownCredits = 0;
  int _shownDiamond = 0;
  int _shownExp = 0;
  bool _creditsPulsing = false;
  bool _diamondPulsing = false;
  bool _blockerOpenedHere = false;
  ClientFramework::RoutineUtils::Handle _creditsCount{};
  ClientFramework::RoutineUtils::Handle _diamondCount{};
  ClientFramework::RoutineUtils::Handle _expCount{};
};

}  // namespace Hall
