#pragma once
// What the rules core and the cards need from the hint search and from
// auto-complete. The hint manager and the auto-complete manager implement
// these; the defaults find no move and never complete, which is a table
// without hints.

namespace Tessary::Controller {

class Card;

class IHintManager {
 public:
  virtual ~IHintManager() = default;

  // Rebuilds the move list for normal play (after a deal, a step, an undo).
  virtual void UpdateAvailableForDragCards(bool isAutoComplete) = 0;
  // Rebuilds it for auto-complete (after a step while completion runs).
  virtual void UpdateAvailableForAutoCompleteCards() = 0;
  // Stops a running glide.
  virtual void ResetHint() = 0;
  // A running glide jumps to its end as it would have ended: a tap-to-place
  // or completion glide drops its card, a hint glide puts its card back and
  // the hint cycle starts again at the first move. Input that changes the
  // table calls it first, so it never acts on a table a glide is crossing.
  virtual void CompleteGlide() = 0;
  // A glide is running; cards cannot be picked up meanwhile.
  virtual bool IsHintProcess() const = 0;
  virtual bool IsHintWasUsed() const = 0;
  virtual void SetHintWasUsed(bool used) = 0;
  // Some move of the current list starts with this card.
  virtual bool IsHasHintForCard(const Card& card) const = 0;
  // Tap-to-place: glide the card to its first destination and drop it there.
  virtual void HintAndSetByClick(Card& card) = 0;

  static IHintManager& Default();
};

class IAutoCompleteManager {
 public:
  virtual ~IAutoCompleteManager() = default;

  // Completion is running; cards cannot be dragged meanwhile.
  virtual bool IsAutoCompleteActive() const = 0;
  // The player's auto-complete switch.
  virtual void SetEnableAutoCompleteFeature(bool state) = 0;
  // Completion was started or offered in this game (end-of-match analytics).
  virtual bool HasCompletedTheGame() const = 0;
  // A new game on the same table: completion stopped and possible again,
  // and its once-per-game start not yet used.
  virtual void ResetForNewGame() = 0;
  // A running completion makes all its remaining moves at once, each glide
  // jumping to its end. Input that changes the table calls it first, so
  // what the input does never depends on how far completion had got.
  virtual void FinishCompletion() = 0;

  static IAutoCompleteManager& Default();
};

}  // namespace Tessary::Controller
