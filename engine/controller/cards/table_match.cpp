/*
 * Supplies the match used when no real one is attached: reports are swallowed and the counters
 * read 0, so callers need no null check.
 */
#include "engine/controller/cards/table_match.h"

namespace Tessary::Controller {
namespace {

class NoMatch final : public ITableMatch {
 public:
  void HasWinGame() override {}
  void CardMove() override {}
  void AddScoreValue(int) override {}
  void InitMenuView(bool) override {}
  int TimeCount() const override { return 0; }
  int StepCount() const override { return 0; }
  int ScoreCount() const override { return 0; }
};

}  // namespace

ITableMatch& ITableMatch::Default() {
  // One shared instance is enough because it holds no state.
  static NoMatch none;
  return none;
}

}  // namespace Tessary::Controller
