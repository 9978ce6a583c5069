#pragma once
// The Klondike save record: the shared record and the draw rule in force.

#include "engine/controller/undo/undo_records.h"
#include "engine/model/deck_type.h"
#include "platform/core/json/json_fields.h"

namespace Tessary::Controller {

struct KlondikeUndoData : UndoData {
  Model::Enum::DeckRule Rule = Model::Enum::DeckRule::THREE_RULE;

  FENNIC_JSON_FIELDS_WITH_BASE(UndoData, Rule)
};

}  // namespace Tessary::Controller
