// The text form of the FreeCell save record.
#include "engine/controller/undo/saved_game_text.h"
#include "engine/controller/undo/undo_record_text.h"
#include "variants/freecell/freecell_undo_data.h"

// Provides the text support of the full save record through the shared macro, and a separate
// reader for its two settings alone. FreecellUndoPerformer::LoadGame calls that reader first, to
// set up the piles before the whole record is loaded.
TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::FreecellUndoData)

namespace Tessary::Controller {

Platform::Result<FreecellSavedSettings> ReadFreecellSavedSettings(std::string_view text) {
  using Model::Enum::FreecellAmountType;
  using Model::Enum::FreecellDifficultyType;
  Platform::Result<FreecellSavedSettings> read = ReadSavedFields<FreecellSavedSettings>(text);
  if (!read) return read;
  const FreecellAmountType amount = read.value().AmountType;
  const FreecellDifficultyType difficulty = read.value().Difficulty;
  // An enum with a fixed underlying type can hold numbers that have no name, so the values are
  // compared one by one: 1, 2 and 4 pass, 3 fails.
  if (amount != FreecellAmountType::OneFreeCell && amount != FreecellAmountType::TwoFreeCell &&
      amount != FreecellAmountType::FourFreeCell)
    return Platform::Result<FreecellSavedSettings>::Fail("the record plays with " +
                                                         std::to_string(static_cast<int>(amount)) + " free cells");
  if (difficulty != FreecellDifficultyType::Random && difficulty != FreecellDifficultyType::Easy)
    return Platform::Result<FreecellSavedSettings>::Fail("the record's difficulty " +
                                                         std::to_string(static_cast<int>(difficulty)) + " is unknown");
  return read;
}

}  // namespace Tessary::Controller
