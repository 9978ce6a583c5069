// The text form of the shared save record; variants with their own record
// name it in a file like this one.
#include "engine/controller/undo/undo_record_text.h"

TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::UndoData)
