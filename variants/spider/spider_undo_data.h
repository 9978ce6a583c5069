#pragma once
// The Spider save record: the shared record and the suits of the game.

#include <string_view>

#include "engine/controller/undo/undo_records.h"
#include "platform/core/json/json_fields.h"
#include "platform/core/result.h"
#include "variants/spider/spider_settings.h"

namespace Tessary::Controller {

struct SpiderUndoData : UndoData {
  // The suit setting when the record was last updated.
  Model::Enum::SpiderSuitsType SuitsType = Model::Enum::SpiderSuitsType::OneSuit;

  FENNIC_JSON_FIELDS_WITH_BASE(UndoData, SuitsType)
};

// Only the suit setting of a stored Spider record, read before the record
// itself: the faces its cards must show, and so the record's fit, depend
// on it.
struct SpiderSavedSettings {
  Model::Enum::SpiderSuitsType SuitsType = Model::Enum::SpiderSuitsType::OneSuit;

  FENNIC_JSON_FIELDS(SuitsType)
};

// The setting of a stored record; a failure for text that is no record or
// names a suit setting the table does not have.
Platform::Result<SpiderSavedSettings> ReadSpiderSavedSettings(std::string_view text);

}  // namespace Tessary::Controller
