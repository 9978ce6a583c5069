#pragma once
// What the rules core and the undo stack report to the match around them:
// a step was made, the table was won or dealt again, points were earned,
// and the counters a saved game records. The table controller implements
// it; the default is a table without a match, which counts nothing.

namespace Tessary::Controller {

class ITableMatch {
 public:
  virtual ~ITableMatch() = default;

  // The end-of-match test passed (or the table is stuck): end the match once.
  virtual void HasWinGame() = 0;
  // A move, stock tap or undo: one more step, and the clock starts.
  virtual void CardMove() = 0;
  virtual void AddScoreValue(int value) = 0;
  // A new deal (false) or a resumed game (true) resets the table's panels and counters.
  virtual void InitMenuView(bool isLoadGame) = 0;
  // Seconds left on the clock, steps made and the score.
  virtual int TimeCount() const = 0;
  virtual int StepCount() const = 0;
  virtual int ScoreCount() const = 0;

  static ITableMatch& Default();
};

}  // namespace Tessary::Controller
