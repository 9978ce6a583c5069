/*
 * Lets a test run a table without its real audio, hints, auto-complete, undo, orientation and deck
 * sizes. The fakes note the calls they receive in public counters and lists, and answer queries
 * from public fields or with fixed values. A test sets the fields first, drives the table, then
 * reads the records. RecordingHall differs in that it builds on StandaloneHall and replaces only
 * the calls it records. TableEvents covers the other direction, turning the events a table raises
 * into short texts in a single list, so the order between different events can be checked.
 */
#pragma once
// Recording stand-ins for the subsystems a table calls into, and a log of
// the events a table raises.

#include <optional>
#include <string>
#include <vector>

#include "engine/controller/cards/table_audio.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_hints.h"
#include "engine/controller/cards/table_orientation.h"
#include "engine/controller/cards/table_undo.h"
#include "framework/uni_event.h"
#include "platform/core/object.h"

namespace Tessary::Controller::Testing {

class FakeAudio final : public Platform::Object, public IAudioController {
 public:
  void Play(AudioType type) override { Played.push_back(type); }
  // Noted as an ordinary MoveToAce, so the list does not tell this call from
  // Play(AudioType::MoveToAce).
  void PlayMoveToAceLogic() override { Played.push_back(AudioType::MoveToAce); }
  void SetMute(bool state) override { Mutes.push_back(state); }
  std::vector<AudioType> Played;
  std::vector<bool> Mutes;
};

class FakeHints final : public Platform::Object, public IHintManager {
 public:
  // The argument is dropped; only the number of searches is kept.
  void UpdateAvailableForDragCards(bool) override { ++DragSearches; }
  void UpdateAvailableForAutoCompleteCards() override { ++AutoCompleteSearches; }
  // Counts only: Gliding and WasUsed keep their values, and a test that needs them cleared does it
  // itself.
  void ResetHint() override { ++Resets; }
  // Counts the calls only: a glide the test says runs goes on running.
  void CompleteGlide() override { ++Completions; }
  bool IsHintProcess() const override { return Gliding; }
  bool IsHintWasUsed() const override { return WasUsed; }
  void SetHintWasUsed(bool used) override { WasUsed = used; }
  // No card has a hint here, and accordingly the click handler below moves nothing.
  bool IsHasHintForCard(const Card&) const override { return false; }
  void HintAndSetByClick(Card&) override {}
  int DragSearches = 0;
  int AutoCompleteSearches = 0;
  int Resets = 0;
  int Completions = 0;
  bool Gliding = false;
  // Starts as true, so a test that depends on no hint having been used must clear it first.
  bool WasUsed = true;
};

class FakeAutoComplete final : public Platform::Object, public IAutoCompleteManager {
 public:
  bool IsAutoCompleteActive() const override { return Active; }
  // Records the request without touching Active, which changes only when the test sets it.
  void SetEnableAutoCompleteFeature(bool state) override { Switches.push_back(state); }
  bool HasCompletedTheGame() const override { return Completed; }
  // Clears only the completed state; Active and the recorded switches carry over into the new
  // game.
  void ResetForNewGame() override {
    Completed = false;
    ++NewGames;
  }
  // Does not set Completed: a test that wants a finished game sets the field.
  void FinishCompletion() override { ++Finishes; }
  int Finishes = 0;
  bool Active = false;
  bool Completed = false;
  int NewGames = 0;
  std::vector<bool> Switches;
};

// Keeps a stack of flags in place of snapshots, so an undo shortens the stack but puts no card
// back.
class FakeUndo final : public Platform::Object, public IUndoPerformer {
 public:
  struct Save {
    int time, steps, score;
  };
  void Initialize() override { ++Initialized; }
  // The call is noted before the stack is checked, so an undo on an empty stack still counts. One
  // added state followed by two undos leaves States empty and two entries in Undos.
  void Undo(bool removeOnlyState) override {
    Undos.push_back(removeOnlyState);
    if (!States.empty()) States.pop_back();
  }
  void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) override {
    States.push_back(isTemp);
    // Only the latest call's pile count is kept; the piles themselves are not.
    LastPileCount = allDeckArray.size();
  }
  void ActivateUndoButton() override { ++ButtonRefreshes; }
  void SaveGame(int time, int steps, int score) override { Saves.push_back({time, steps, score}); }
  // Empties the stack only. Undos, Saves and LastPileCount still tell what happened before the
  // reset.
  void ResetUndoStates() override {
    ++Resets;
    States.clear();
  }
  // The saved values read as 0 whatever SaveGame was given; what was saved is found in Saves.
  int SavedScore() const override { return 0; }
  int SavedTime() const override { return 0; }
  int SavedSteps() const override { return 0; }
  int Initialized = 0;
  int Resets = 0;
  int ButtonRefreshes = 0;
  std::size_t LastPileCount = 0;
  std::vector<bool> States;  // isTemp of each state on the stack
  std::vector<bool> Undos;
  std::vector<Save> Saves;
};

class FakeOrientation final : public Platform::Object, public IOrientationManager {
 public:
  std::optional<OrientationScreen> CurrentScreen() const override { return Screen; }
  Model::Enum::HandOrientation GetHandOrientation() const override { return Hand; }
  void SetHandOrientation(Model::Enum::HandOrientation hand) override { Hand = hand; }
  void SetOrientation() override { ++Applies; }
  OrientationType GetOrientationType() const override { return Type; }
  // Changes the type alone. Screen stays as it was, so a test that turns the device has to set
  // both.
  void SwitchOrientationType(OrientationType type) override { Type = type; }
  // Optional like the interface's answer, so a test can empty it to stand for no current screen.
  std::optional<OrientationScreen> Screen = OrientationScreen::Portrait;
  Model::Enum::HandOrientation Hand = Model::Enum::HandOrientation::RIGHT;
  OrientationType Type = OrientationType::Portrait;
  int Applies = 0;
};

class FakeDeckSize final : public Platform::Object, public IDeckSizeManager {
 public:
  Platform::Vector2 PortraitDeckSize() const override { return Portrait; }
  Platform::Vector2 LandscapeDeckSize() const override { return Landscape; }
  float GetOrientationScaleFactor() const override { return Scale; }
  // The two sizes differ in both width and height, so a table that picks the wrong one gets
  // different numbers. The scale of 1 leaves them as they are.
  Platform::Vector2 Portrait{200.0f, 400.0f};
  Platform::Vector2 Landscape{100.0f, 150.0f};
  float Scale = 1.0f;
};

// A hall that remembers what the table asked of it.
class RecordingHall final : public StandaloneHall {
 public:
  // The part of a LogEvent call that tests look at; its other text arguments are dropped.
  struct Summary {
    std::string eventType;
    int gameId, score;
    bool solved;
    int timeLeft;
  };
  void UpdateGameScore(int score) override { Scores.push_back(score); }
  void ShowSettingsInGame(bool isTimeTip, bool isSpecial) override {
    // The two flags are merged: false means neither was set, while true does not say which one
    // was.
    SettingsShown.push_back(isTimeTip || isSpecial);
  }
  void ShowUI(int uiType) override { Panels.push_back(uiType); }
  void LogEvent(std::string_view eventType, std::string_view, int gameId, std::string_view, int score,
                std::string_view, bool isSolve, std::string_view, int timeLeftInSeconds) override {
    // The event type arrives as a view, so it is copied into a string that stays valid after the
    // call.
    Summaries.push_back({std::string(eventType), gameId, score, isSolve, timeLeftInSeconds});
  }
  std::vector<int> Scores;
  std::vector<bool> SettingsShown;
  std::vector<int> Panels;
  std::vector<Summary> Summaries;
};

// The table's events to the hall, in the order raised: "submit 450",
// "details", "novice 20", "back", "pause true".
class TableEvents {
 public:
  TableEvents();
  ~TableEvents();
  TableEvents(const TableEvents&) = delete;
  TableEvents& operator=(const TableEvents&) = delete;

  std::vector<std::string> Raised;
  int Count(std::string_view prefix) const;

 private:
  void OnSubmit(const int& total) { Raised.push_back("submit " + std::to_string(total)); }
  void OnDetails() { Raised.push_back("details"); }
  void OnNovice(const int& score) { Raised.push_back("novice " + std::to_string(score)); }
  void OnBack() { Raised.push_back("back"); }
  // The event's word comes first and its value after it, so "pause" begins both texts and the
  // whole text tells them apart.
  void OnPause(const bool& pausing) { Raised.push_back(pausing ? "pause true" : "pause false"); }
};

}  // namespace Tessary::Controller::Testing
