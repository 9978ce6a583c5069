// libFuzzer target for saved games, the Klondike and TriPeaks save records
// a player's device keeps: any text is read or refused with a message; a
// record that reads writes back out as text that reads the same. Built and
// run by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/json/json_record.h"
#include "variants/klondike/klondike_undo_data.h"
#include "variants/tripeaks/tripeaks_undo_records.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <class Record>
void RoundTrip(std::string_view text) {
  auto record = Platform::Json::Read<Record>(text);
  if (!record) {
    Check(!record.error().empty());
    return;
  }
  const std::string written = Platform::Json::Write(*record);
  auto again = Platform::Json::Read<Record>(written);
  Check(again.ok());
  Check(Platform::Json::Write(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<Tessary::Controller::KlondikeUndoData>(text);
  RoundTrip<Tessary::Controller::TripeaksUndoData>(text);
  return 0;
}
