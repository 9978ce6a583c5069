#pragma once
// The Spider table controller: the match controller of every table; its
// rules take their suit toggles from the current setting when the table
// starts.

#include "engine/controller/match/game_manager.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class SpiderCardLogic;

class SpiderGameManager final : public GameManager {
 public:
  void InitCardLogic() override;
  // The table's rules object as a SpiderCardLogic, or null.
  SpiderCardLogic* GetSpiderCardLogic() const;

  // The base fields (GameManager::ReadTableFields).
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadTableFields(fields); }
};

}  // namespace Tessary::Controller
