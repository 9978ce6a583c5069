/*
 * Supplies the undo stack used when no real one is attached: snapshots handed to it are dropped,
 * saving does nothing and the saved score, clock and steps read 0, so callers need no null check.
 */
#include "engine/controller/cards/table_undo.h"

namespace Tessary::Controller {
namespace {

class NoUndo final : public IUndoPerformer {
 public:
  void Initialize() override {}
  void Undo(bool) override {}
  void AddUndoState(const std::vector<Platform::Ref<Deck>>&, bool) override {}
  void ActivateUndoButton() override {}
  void SaveGame(int, int, int) override {}
  void ResetUndoStates() override {}
  int SavedScore() const override { return 0; }
  int SavedTime() const override { return 0; }
  int SavedSteps() const override { return 0; }
};

}  // namespace

IUndoPerformer& IUndoPerformer::Default() {
  static NoUndo none;
  return none;
}

}  // namespace Tessary::Controller
