// The text form of the Klondike save record.
#include "engine/controller/undo/undo_record_text.h"
#include "variants/klondike/klondike_undo_data.h"

TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::KlondikeUndoData)
