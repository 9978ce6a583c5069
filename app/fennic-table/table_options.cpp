/*
 * Turns the command line into an Options value or a single message saying what is wrong. One pass
 * over the arguments fills the fields and checks each value by itself; the rules between flags
 * come after it, so the order in which flags are given does not matter to them. The first problem
 * found ends the work, and main prints it as a usage error before it touches any content or
 * window.
 */
#include "table_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace FennicTable {

namespace {

// Succeeds when the whole text is one number: "12x" fails because reading stops at the x, and an
// empty text, a leading space or a value too large for T fails as well.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Platform::Result<Options> ParseOptions(int argc, char** argv) {
  Options options;
  auto fail = [](const std::string& what) { return Platform::Result<Options>::Fail(what); };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the following argument as it stands, even one that starts with dashes, and moves i
    // past it so the loop does not read it as a flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--menu") {
      options.menu = true;
    } else if (arg == "--frames") {
      // The order matters: the range is tested after the text has been read into the field. 0 is
      // refused, 1 passes.
      if (!value(text) || !ParseNumber(text, options.frames) || options.frames < 1)
        return fail("--frames needs a whole number of 1 or more");
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--instant") {
      options.instant = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--max-score") {
      options.maxScore = true;
    } else if (arg == "--no-settle") {
      options.noSettle = true;
    } else if (arg == "--resume") {
      options.resume = true;
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return fail("--data-dir needs a folder");
    } else if (arg == "--variant") {
      if (!value(options.variant)) return fail("--variant needs a name");
    } else if (arg == "--rule") {
      if (!value(options.rule)) return fail("--rule needs three or one");
    } else if (arg == "--deal") {
      if (!value(options.dealFile)) return fail("--deal needs a file");
    } else if (arg == "--layout") {
      if (!value(options.layoutId)) return fail("--layout needs an id");
    } else if (arg == "--cells") {
      // Read into a plain int first, so the optional stays empty unless the flag was given. The
      // set 1, 2 or 4 is not checked here.
      int cells = 0;
      if (!value(text) || !ParseNumber(text, cells)) return fail("--cells needs a whole number");
      options.cells = cells;
    } else if (arg == "--suits") {
      int suits = 0;
      if (!value(text) || !ParseNumber(text, suits)) return fail("--suits needs a whole number");
      options.suits = suits;
    } else if (arg == "--difficulty") {
      if (!value(options.difficulty)) return fail("--difficulty needs normal or easy");
    } else if (arg == "--moves") {
      if (!value(options.movesFile)) return fail("--moves needs a file");
    } else if (arg == "--size") {
      int width = 0, height = 0;
      // For "621x1104" x is 3, giving "621" and "1104". A missing value and a missing x both end
      // as npos, which is tested before the text is cut.
      const std::size_t x = value(text) ? text.find('x') : std::string::npos;
      if (x == std::string::npos || !ParseNumber(std::string_view(text).substr(0, x), width) ||
          !ParseNumber(std::string_view(text).substr(x + 1), height) || width <= 0 || height <= 0 || width > 16384 ||
          height > 16384)
        return fail("--size takes WxH, e.g. 621x1104");
      // Set as a pair, since MakeDisplay uses a size when both are present.
      options.width = width;
      options.height = height;
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return fail("--screenshot needs a file");
    } else if (arg == "--seed") {
      // Being unsigned, the type makes "-1" fail to parse.
      std::uint64_t seed = 0;
      if (!value(text) || !ParseNumber(text, seed)) return fail("--seed needs a whole number");
      options.seed = seed;
    } else if (arg == "--think") {
      // from_chars also reads "inf" and "nan", and nan < 0 is false, so the isfinite test is what
      // keeps them out.
      if (!value(text) || !ParseNumber(text, options.think) || !std::isfinite(options.think) || options.think < 0)
        return fail("--think needs a number of seconds");
    } else if (arg == "--score-per-second") {
      if (!value(text) || !ParseNumber(text, options.scorePerSecond) || options.scorePerSecond < 0)
        return fail("--score-per-second needs a whole number");
    } else {
      return fail("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  // has_value makes seed 0 count as a deal.
  const bool dealt = !options.dealFile.empty() || options.seed.has_value();
  if (options.menu) {
    if (!options.variant.empty() || dealt || options.resume || options.bot || !options.movesFile.empty())
      return fail("--menu opens the practice menu: it takes no --variant, deal, --resume, --bot or --moves");
    // Returns before the checks below, which would demand a variant that the menu does not take.
    return options;
  }
  if (options.variant.empty()) return fail("--variant is required");
  if (options.resume && dealt) return fail("--resume continues a saved game: it takes no --deal or --seed");
  if (!options.dealFile.empty() && options.seed.has_value()) return fail("give only one of --deal and --seed");
  // A window without a deal continues the saved game, or deals at random.
  if (!options.resume && !dealt && options.headless) return fail("give exactly one of --deal and --seed");
  // Here a headless run has exactly one of --resume, --deal and --seed; a window may have none.
  return options;
}

}  // namespace FennicTable
