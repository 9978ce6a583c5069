#pragma once
// The highest total any play of a match's deal can reach, by the table's own
// scoring in the variants library, so a submitted score above it is known
// to be false. Worked out once when the match is made and stored with it.

#include <cstdint>
#include <filesystem>

#include "protocol/messages/game_list_records.h"

namespace Server {

class ScoreBound {
 public:
  // `tripeaksLayouts` is the layouts file TriPeaks deals into; the bound
  // allows its largest layout, whichever the deal picks.
  ScoreBound(const std::filesystem::path& tripeaksLayouts, std::int32_t scorePerSecond);

  std::int32_t Of(GameMessage::ESolitaireGameItemType kind) const;

 private:
  std::int32_t _klondike = 0;
  std::int32_t _tripeaks = 0;
};

}  // namespace Server
