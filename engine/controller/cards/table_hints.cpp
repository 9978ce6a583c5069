#include "engine/controller/cards/table_hints.h"

namespace Tessary::Controller {
namespace {

class NoHints final : public IHintManager {
 public:
  void UpdateAvailableForDragCards(bool) override {}
  void UpdateAvailableForAutoCompleteCards() override {}
  void ResetHint() override {}
  void CompleteGlide() override {}
  // False here means no glide ever blocks picking up a card.
  bool IsHintProcess() const override { return false; }
  bool IsHintWasUsed() const override { return false; }
  // The flag is not stored, so IsHintWasUsed stays false even after a call with true.
  void SetHintWasUsed(bool) override {}
  bool IsHasHintForCard(const Card&) const override { return false; }
  void HintAndSetByClick(Card&) override {}
};

// Holds no state, so there is nothing to reset between games.
class NoAutoComplete final : public IAutoCompleteManager {
 public:
  bool IsAutoCompleteActive() const override { return false; }
  void SetEnableAutoCompleteFeature(bool) override {}
  bool HasCompletedTheGame() const override { return false; }
  void ResetForNewGame() override {}
  void FinishCompletion() override {}
};

}  // namespace

IHintManager& IHintManager::Default() {
  static NoHints none;
  return none;
}

IAutoCompleteManager& IAutoCompleteManager::Default() {
  static NoAutoComplete none;
  return none;
}

}  // namespace Tessary::Controller
