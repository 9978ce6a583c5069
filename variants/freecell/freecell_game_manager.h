#pragma once
// The FreeCell table controller: the match controller of every table; its
// rules take their settings toggles from the current settings when the
// table starts.

#include "engine/controller/match/game_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class FreecellCardLogic;

class FreecellGameManager final : public GameManager {
 public:
  void InitCardLogic() override;
  // The table's rules object as a FreecellCardLogic, or null.
  FreecellCardLogic* GetFreecellCardLogic() const;
  // The highest total any play of a deal can report: every card paid once
  // to a foundation, each allowed undo replaying one such payment (an undo
  // keeps the score), and the whole starting clock as time bonus.
  static int ScoreBound(int startingTimeCount, int scorePerSecondLeft, int undoAllowance);

  // The base fields (GameManager::ReadTableFields).
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadTableFields(fields); }
};

}  // namespace Tessary::Controller
