#pragma once
// What the rules core and the table controller need from the undo stack and
// the saved game. The undo performer implements it; the default keeps no
// states and saves nothing, which is a table without undo.

#include <vector>

#include "platform/core/object.h"

namespace Tessary::Controller {

class Deck;

class IUndoPerformer {
 public:
  virtual ~IUndoPerformer() = default;

  // Once, when the table controller is created.
  virtual void Initialize() = 0;
  // A player's undo (false), or drop the newest state without restoring it
  // (true: the app came back from the background).
  virtual void Undo(bool removeOnlyState) = 0;
  // Pushes a snapshot of every pile, in `allDeckArray` order.
  virtual void AddUndoState(const std::vector<Platform::Ref<Deck>>& allDeckArray, bool isTemp) = 0;
  virtual void ActivateUndoButton() = 0;
  // Fills the save record with the clock (seconds left), steps and score and stores it.
  virtual void SaveGame(int time, int steps, int score) = 0;
  // Empties the stack and restores the undo allowance (table initialisation).
  virtual void ResetUndoStates() = 0;
  // The score of the save record (a resumed game shows it).
  virtual int SavedScore() const = 0;
  // The clock (seconds left) and the steps of the save record.
  virtual int SavedTime() const = 0;
  virtual int SavedSteps() const = 0;

  static IUndoPerformer& Default();
};

}  // namespace Tessary::Controller
