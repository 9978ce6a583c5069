#pragma once
// The FreeCell save record: the shared record and the settings of the game.

#include <string_view>
#include "engine/controller/undo/undo_records.h"

#include "platform/core/json/json_fields.h"
#include "platform/core/result.h"
#include "variants/freecell/freecell_settings.h"

namespace Tessary::Controller {

struct FreecellUndoData : UndoData {
  Model::Enum::FreecellAmountType AmountType = Model::Enum::FreecellAmountType::FourFreeCell;
  Model::Enum::FreecellDifficultyType Difficulty = Model::Enum::FreecellDifficultyType::Random;

  FENNIC_JSON_FIELDS_WITH_BASE(UndoData, AmountType, Difficulty)
};

}  // namespace Tessary::Controller

namespace Tessary::Controller {

// Only the settings of a stored FreeCell record, read before the record
// itself: the piles in play, and so the record's fit, depend on them.
struct FreecellSavedSettings {
  Model::Enum::FreecellAmountType AmountType = Model::Enum::FreecellAmountType::FourFreeCell;
  Model::Enum::FreecellDifficultyType Difficulty = Model::Enum::FreecellDifficultyType::Random;

  FENNIC_JSON_FIELDS(AmountType, Difficulty)
};

// The settings of a stored record; a failure for text that is no record or
// names a free-cell count or difficulty the table does not have.
Platform::Result<FreecellSavedSettings> ReadFreecellSavedSettings(std::string_view text);

}  // namespace Tessary::Controller
