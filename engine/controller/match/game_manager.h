#pragma once
// The table controller: runs one solitaire table from the moment it opens
// until the player leaves. It starts the rules object and the first deal,
// keeps the match clock (a countdown), the step count and the score, ends
// the match with the end window and its count-ups, reports the result to
// the hall over the event bus, handles the table's buttons, and keeps an
// undo state while the app is in the background. Not the hall's
// GameManager, which owns the scene state machine.
//
// A match ends when the foundations are complete, when the clock reaches 0
// or when the player ends it; all three run HasWinGame, once per deal.

#include <functional>
#include <string>

#include "engine/controller/cards/service_link.h"
#include "engine/controller/cards/table_audio.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/controller/cards/table_match.h"
#include "engine/controller/cards/table_orientation.h"
#include "engine/controller/cards/table_undo.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

namespace Platform {
class LayoutFields;
}

namespace Tessary::Controller {

class CardLogic;

class GameManager : public Platform::Behaviour, public ITableMatch {
 public:
  // The frame rate a table asks the engine for.
  static constexpr int TargetFrameRate = 300;
  // Seconds on the clock when a match starts, unless a variant sets another.
  static constexpr int DefaultTimeCount = 300;
  // The clock label turns red at this many seconds left.
  static constexpr int RedTimeThreshold = 30;

  // Seconds left on the clock.
  int TimeCount() const override { return _timeCount; }
  // Seconds on the clock when a match starts (set up by InitializeGame).
  int StartingTimeCount() const { return _startingTimeCount; }
  int StepCount() const override { return _stepCount; }
  // Never below 0.
  int ScoreCount() const override { return _scoreCount; }
  bool IsGamePaused() const { return isGamePaused; }
  bool IsTimerRunning() const { return _timeRoutine.IsRunning(); }
  // The current deal's match has ended (HasWinGame ran for it).
  bool HasMatchEnded() const;
  // The total the last end of match computed: score plus the time bonus.
  int LastTotal() const { return _lastTotal; }

  // Run when the controller is created: the frame rate, the undo stack,
  // the switches, the rules object's event hooks, the sound player.
  virtual void InitializeGame();
  // A variant's rules set-up hook.
  virtual void InitCardLogic() = 0;

  // A new match on the same table, as the table starts one when it opens:
  // the clock, steps, score and end window reset, every card object as
  // made (its marks cleared), the rules set up again and a new deal from
  // the current match record. Animations still running are stopped.
  virtual void StartNewGame();

  // Ends the match: the end window with its count-ups, the Win sound and
  // the result. Runs at most once per deal; later calls only log.
  void HasWinGame() override;
  // After every step and every undo: counts the step and starts the clock.
  void CardMove() override;
  void AddScoreValue(int value) override;
  // Starts the clock unless it runs (or the match has ended).
  void StartTimer();
  void StopGameTimer();
  // "MM:SS" of the seconds within the hour.
  void SetTimeLabel(int seconds);
  // Shows the clock, resets the score (to the save record's with
  // isLoadGame) and stops the clock.
  void InitMenuView(bool isLoadGame) override;
  // After the undo stack has put a saved game back (LoadGame): the clock,
  // steps and score of its record; the clock runs again at the next step.
  void ResumeSavedGame();
  void RestoreInitialState() { InitMenuView(false); }

  // Windows with an animator: the open sound and its "Appear" trigger.
  void AppearWindow(Platform::SceneObject* window);
  // The close sound and "Disappear"; onDisappear runs when the window's
  // animation time has passed.
  void DisappearWindow(Platform::SceneObject* window, std::function<void()> onDisappear);

  // Buttons.
  void BackToHall();
  void ClickExit();
  void ClickSettings();
  void OnClickSoundSwitch();
  void OnClickAutoCompleteEnablingSwitch();
  void OnClickHighlightDraggableSwitch();
  void OnClickOrientationSwitch();
  void OnClickOrientationStateSwitch();

  // Listener of EndGameNow: a move still gliding is made first.
  void ShowScorePanel();
  // Listener of GamePause: the clock does not count while paused, and a
  // move still gliding is made before the table stops.
  void HandlePausingGame(bool pausing);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The table's other parts; set before the controller wakes.
  void SetCardLogic(CardLogic& cardLogic);
  void SetUndoPerformer(ServiceLink<IUndoPerformer> undo) { _undoPerformComponent = undo; }
  void SetAutoComplete(ServiceLink<IAutoCompleteManager> autoComplete) { _autoCompleteComponent = autoComplete; }
  void SetOrientationManager(ServiceLink<IOrientationManager> orientation) { _orientationManager = orientation; }
  void SetLayers(Platform::SceneObject* cardLayer, Platform::SceneObject* winLayer);
  // The clock and score on the table.
  void SetTableLabels(Platform::Text* time, Platform::Text* score);
  // The end window's time bonus, score and total lines with their icons.
  void SetWinLabels(Platform::Text* time, Platform::Text* score, Platform::Text* total);
  void SetWinIcons(Platform::SceneObject* score, Platform::SceneObject* time, Platform::SceneObject* total);

 protected:
  // The table's parts from a variant's layout fields: "cardLogic",
  // "undoPerformer", "autoComplete", "orientation", "cardLayer",
  // "winLayer" (paths), "timeLabel", "scoreLabel", "timeWinLabel",
  // "scoreWinLabel", "totalScoreLabel" (objects with a Text), and
  // "winScoreIcon", "winTimeIcon", "winTotalIcon".
  void ReadTableFields(const Platform::LayoutFields& fields);

  // Score, time bonus and total on the end window, counted up; returns the total.
  int PlayWinLayerAnimation();

  Platform::Ref<CardLogic> _cardLogic;
  ServiceLink<IUndoPerformer> _undoPerformComponent;
  ServiceLink<IAutoCompleteManager> _autoCompleteComponent;
  ServiceLink<IOrientationManager> _orientationManager;
  Platform::Ref<Platform::SceneObject> _cardLayer;  // the playing surface; hidden at the end
  Platform::Ref<Platform::SceneObject> _winLayer;   // the end window; shown at the end
  Platform::Ref<Platform::Text> _timeLabel;
  Platform::Ref<Platform::Text> _scoreLabel;
  Platform::Ref<Platform::Text> _timeWinLabel;
  Platform::Ref<Platform::Text> _scoreWinLabel;
  Platform::Ref<Platform::Text> _totalScoreLabel;
  int _timeCount = DefaultTimeCount;
  int _stepCount = 0;
  int _scoreCount = 0;
  Platform::RoutineHandle _timeRoutine;
  ServiceLink<IAudioController> _audioController;
  bool _soundEnable = false;
  bool _autoCompleteEnable = false;
  std::string _appearTrigger = "Appear";
  std::string _disappearTrigger = "Disappear";
  // Seconds between a window's disappear trigger and its completion callback.
  float _windowAnimationTime = 0.42f;
  bool isGamePaused = false;
  bool isTimerTextColorChangedToRed = false;
  // 198/48/65 of 255.
  Platform::Color redTextColor{0.7764706f, 0.1882353f, 0.25490198f, 1.0f};
  Platform::Ref<Platform::SceneObject> _winLayerScoreIcon;
  Platform::Ref<Platform::SceneObject> _winLayerTimeIcon;
  Platform::Ref<Platform::SceneObject> _winTotalIcon;

 private:
  Platform::Routine TimeRoutine();
  void CountUp(const Platform::Ref<Platform::Text>& label, int target, double seconds);
  void PulseIcon(const Platform::Ref<Platform::SceneObject>& icon, double delay);
  void ClockTick();
  void ShowScore();
  // Focus lost or app paused (true), or back (false).
  void OnBackground(bool leaving);

  // The deal (CardLogic::DealCount) whose match has ended; 0 for none.
  int _endedDeal = 0;
  int _startingTimeCount = DefaultTimeCount;
  // The clock label's colour before it turned red.
  Platform::Color _timeLabelColor = Platform::Color::White();
  int _lastTotal = 0;
};

}  // namespace Tessary::Controller
