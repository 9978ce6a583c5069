// libFuzzer target for the JSON record reader: any input either reads or is
// refused with a message; what reads writes back out as text that reads the
// same. Built and run by scripts/fuzz (a clang build with FENNIC_BUILD_FUZZERS).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json/json_record.h"

namespace {

using namespace Platform;

struct FuzzItem {
  std::string unit;
  std::int64_t amount = 0;
  std::uint8_t small = 0;
  FENNIC_JSON_FIELDS(unit, amount, small)
};

enum class FuzzState : std::int16_t { Zero = 0 };

struct FuzzRecord {
  int code = 0;
  std::optional<std::string> message;
  Json::Raw data;
  bool flag = false;
  double ratio = 0;
  float speed = 0;
  std::uint64_t big = 0;
  FuzzState state = FuzzState::Zero;
  std::vector<FuzzItem> items;
  std::vector<std::vector<int>> grid;
  std::map<std::string, std::optional<std::string>> names;
  std::optional<FuzzItem> extra;
  FENNIC_JSON_FIELDS(code, message, data, flag, ratio, speed, big, state, items, grid, names, extra)
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Result<FuzzRecord> record = Json::Read<FuzzRecord>(text);
  if (record) {
    const std::string written = Json::Write(*record);
    Result<FuzzRecord> again = Json::Read<FuzzRecord>(written);
    Check(again.ok());
    Check(Json::Write(*again) == written);
  } else {
    Check(!record.error().empty());
  }

  Result<Json::Raw> raw = Json::Read<Json::Raw>(text);
  // An empty raw text stands for null, which has no text to read back.
  if (raw && !raw->text.empty()) {
    Result<Json::Raw> again = Json::Read<Json::Raw>(raw->text);
    Check(again.ok() && again->text == raw->text);
  }
  return 0;
}
