// The text form of the TriPeaks save record (see undo_record_text.h for why
// it has a file of its own).
#include "engine/controller/undo/undo_record_text.h"
#include "variants/tripeaks/tripeaks_undo_records.h"

TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::TripeaksUndoData)
