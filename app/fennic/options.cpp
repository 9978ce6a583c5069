/*
 * Turns the command line into an Options value or a one-line error, in a single pass from left to
 * right. Each value is checked as it is read, while the rule that ties two flags together waits
 * until the pass is over. The first problem ends the parse, so a caller never sees half-filled
 * options.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace FennicApp {

namespace {

// True when the number fills the whole text: from_chars stops at the first character it cannot
// use, so "60s" reads 60 but leaves the end pointer short. Empty text and values too large for T
// fail through the error code.
template <typename T>
bool ReadWhole(std::string_view text, T& out) {
  const auto read = std::from_chars(text.data(), text.data() + text.size(), out);
  return read.ec == std::errc() && read.ptr == text.data() + text.size();
}

// "621x1104" splits at index 3 into 621 and 1104. "621x" fails on its empty height and "1x2x3" on
// the "x3" left over. Both sides must lie in 1 to 16384.
bool ReadSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ReadWhole(text.substr(0, x), width) && ReadWhole(text.substr(x + 1), height) && width > 0 && height > 0 &&
         width <= 16384 && height <= 16384;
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
    constexpr std::string_view kValueFlags[] = {"--server", "--content", "--data-dir", "--size",
                                                "--frames", "--screenshot", "--script", "--log-level", "--open",
                                                "--autoplay"};
    // Looking the flag up first reports a misspelt one as unknown rather than as lacking a value.
    // It also leaves --log-level as the one flag that can reach the last branch below, so a new
    // entry in the table needs its own branch.
    if (std::find(std::begin(kValueFlags), std::end(kValueFlags), flag) == std::end(kValueFlags)) {
      return Out::Fail("unknown flag " + std::string(flag));
    }
    // The desktop's launcher drops the link from "--open %u" when started
    // from its menu, so a last --open with nothing after it opens nothing.
    if (flag == "--open" && i + 1 == argc) break;
    if (i + 1 >= argc) return Out::Fail(std::string(flag) + " needs a value");
    const std::string_view value = argv[++i];
    if (flag == "--server") {
      options.server = value;
    } else if (flag == "--content") {
      options.content = value;
    } else if (flag == "--data-dir") {
      options.dataDir = value;
    } else if (flag == "--size") {
      if (!ReadSize(value, options.width, options.height)) return Out::Fail("--size takes WxH, e.g. 621x1104");
      options.sized = true;
    } else if (flag == "--frames") {
      // Zero is refused because in Options it stands for no limit.
      if (!ReadWhole(value, options.frames) || options.frames <= 0) return Out::Fail("--frames takes a count above 0");
    } else if (flag == "--screenshot") {
      options.screenshot = value;
    } else if (flag == "--script") {
      options.script = value;
    } else if (flag == "--open") {
      options.open = value;
    } else if (flag == "--autoplay") {
      if (!ReadWhole(value, options.autoplay) || options.autoplay <= 0)
        return Out::Fail("--autoplay takes a lobby entry id above 0");
    } else if (!Platform::Log::ParseLevel(value, options.logLevel)) {
      return Out::Fail("--log-level takes debug, info, warning, error or off");
    }
  }
  // Checked after the loop, since --headless may come after --autoplay.
  if (options.autoplay != 0 && !options.headless) return Out::Fail("--autoplay runs with --headless");
  return options;
}

}  // namespace FennicApp
