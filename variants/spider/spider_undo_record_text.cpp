// The text form of the Spider save record.
#include "engine/controller/undo/saved_game_text.h"
#include "engine/controller/undo/undo_record_text.h"
#include "variants/spider/spider_undo_data.h"

TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::SpiderUndoData)

namespace Tessary::Controller {

// A failed read goes back unchanged, and a successful read with an unknown suit setting becomes a
// failure, so a caller that gets a value can rely on one of the three settings.
Platform::Result<SpiderSavedSettings> ReadSpiderSavedSettings(std::string_view text) {
  using Model::Enum::SpiderSuitsType;
  Platform::Result<SpiderSavedSettings> read = ReadSavedFields<SpiderSavedSettings>(text);
  if (!read) return read;
  const SpiderSuitsType suits = read.value().SuitsType;
  // The number comes from text and may match no enumerator, so it is compared with each.
  if (suits != SpiderSuitsType::OneSuit && suits != SpiderSuitsType::TwoSuits && suits != SpiderSuitsType::FourSuits)
    return Platform::Result<SpiderSavedSettings>::Fail("the record's suit setting " +
                                                       std::to_string(static_cast<int>(suits)) + " is unknown");
  return read;
}

}  // namespace Tessary::Controller
