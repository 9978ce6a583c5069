// libFuzzer target for layout files (scene trees): any text is read or
// refused with a message naming the file, never half-read. Built and run by
// scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Platform::UiAssets assets;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto layout = Platform::LayoutFile::Parse("fuzz.layout.json", text, assets);
  if (!layout) Check(layout.error().find("fuzz.layout.json") != std::string::npos);
  return 0;
}
