/*
 * Turns the editor's arguments into Options, or into a message for the first thing wrong. One pass
 * sorts each argument into the headless switch, the file or a flag with its value; rules that span
 * several arguments wait until the pass is over, so flags may come in any order.
 */
#include "layout_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace FennicLayout {
namespace {

// Succeeds only when the number uses up the whole text: "12x" stops at the x and is refused, as
// are empty text and a value too large for T.
template <typename T>
bool ReadWhole(std::string_view text, T& out) {
  const auto read = std::from_chars(text.data(), text.data() + text.size(), out);
  return read.ec == std::errc() && read.ptr == text.data() + text.size();
}

}  // namespace

Platform::Result<Options> ParseOptions(int argc, const char* const* argv) {
  using Out = Platform::Result<Options>;
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--headless") {
      options.headless = true;
      continue;
    }
    if (!flag.starts_with("--")) {
      if (!options.file.empty()) return Out::Fail("one layouts file at a time, not also " + std::string(flag));
      options.file = flag;
      continue;
    }
    constexpr std::string_view kValueFlags[] = {"--variant", "--data-dir", "--preview",
                                                "--frames",  "--script",   "--screenshot", "--log-level"};
    // Checked before the value is looked for, so an unknown flag at the end is reported as
    // unknown.
    if (std::find(std::begin(kValueFlags), std::end(kValueFlags), flag) == std::end(kValueFlags))
      return Out::Fail("unknown flag " + std::string(flag));
    if (i + 1 >= argc) return Out::Fail(std::string(flag) + " needs a value");
    const std::string_view value = argv[++i];
    if (flag == "--variant") {
      if (value != "tripeaks" && value != "pyramid") return Out::Fail("--variant takes tripeaks or pyramid");
      options.variant = value;
    } else if (flag == "--data-dir") {
      options.dataDir = value;
    } else if (flag == "--preview") {
      int id = 0;
      if (!ReadWhole(value, id)) return Out::Fail("--preview takes a layout id");
      options.preview = id;
    } else if (flag == "--frames") {
      if (!ReadWhole(value, options.frames) || options.frames <= 0) return Out::Fail("--frames takes a count above 0");
    } else if (flag == "--script") {
      options.script = value;
    } else if (flag == "--screenshot") {
      // The last branch stands for --log-level, so a flag added to kValueFlags needs its own
      // branch above it.
      options.screenshot = value;
    } else if (!Platform::Log::ParseLevel(value, options.logLevel)) {
      return Out::Fail("--log-level takes debug, info, warning, error or off");
    }
  }
  if (options.file.empty()) return Out::Fail("name the layouts file to edit");
  if (options.preview && !options.headless) return Out::Fail("--preview runs headless; add --headless");
  return options;
}

}  // namespace FennicLayout
