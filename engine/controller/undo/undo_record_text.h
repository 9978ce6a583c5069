#pragma once
// The text form of save records: JSON through the platform's record layer.
// Include this only in a source file that includes no widget header (the
// widgets call their JSON document type Platform::Json, which this layer
// uses as its namespace), and name each record type there once:
//
//   #include "engine/controller/undo/undo_record_text.h"
//   #include "variants/klondike/klondike_undo_data.h"
//   TESSARY_UNDO_RECORD_TEXT(Tessary::Controller::KlondikeUndoData)

#include <string>
#include <string_view>

#include "engine/controller/undo/saved_game_text.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/json/json_record.h"

namespace Tessary::Controller {

template <class Data>
std::string UndoPerformer::SerializeData(const Data& record) {
  return Platform::Json::Write(record);
}

template <class Data>
std::string UndoPerformer::SerializeSave(Data& record) {
  return WritePackedSave(record);
}

template <class Data>
Platform::Result<Data> UndoPerformer::DeserializeData(std::string_view text) const {
  Platform::Result<Data> read =
      ReadSavedGame<Data>(text, [this](int number) { return FaceOfNumber(number); });
  const Platform::Status fits = read ? CheckRecord(read.value()) : read.status();
  if (!fits) {
    Platform::Log::Error("UndoPerformer", "the saved game under \"", LastGameKey(), "\" is refused: ", fits.message());
    return fits;
  }
  return read;
}

}  // namespace Tessary::Controller

// The serializer and the reader of one save record type.
#define TESSARY_UNDO_RECORD_TEXT(Data)                                                         \
  template std::string Tessary::Controller::UndoPerformer::SerializeData<Data>(const Data&); \
  template std::string Tessary::Controller::UndoPerformer::SerializeSave<Data>(Data&);       \
  template Platform::Result<Data> Tessary::Controller::UndoPerformer::DeserializeData<Data>(std::string_view) const;
