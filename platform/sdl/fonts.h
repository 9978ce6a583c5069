#pragma once
// Fonts come from the system at run time: the DejaVu families that Debian's
// fonts-dejavu packages install. A face is named by its file stem
// ("DejaVuSans", "DejaVuSans-Bold", "DejaVuSerif-Bold", ...).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace Platform {

inline constexpr std::string_view kDefaultFontFace = "DejaVuSans";
inline constexpr std::string_view kDefaultBoldFontFace = "DejaVuSans-Bold";

// The folders searched, in order: each entry of FENNIC_FONT_DIR (':'
// separated), then Debian's DejaVu folder.
std::vector<std::string> FontSearchFolders();
// The file of a face, or nothing when no folder has it.
std::optional<std::string> FindFontFile(std::string_view face);

// One line of text as an 8-bit coverage mask, its left edge at the pen origin
// and `ascent` rows above the baseline.
struct CoverageMask {
  int width = 0;
  int height = 0;
  int ascent = 0;
  std::vector<std::uint8_t> alpha;  // width * height

  std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
};

Result<CoverageMask> RasterizeText(std::string_view face, int pixelSize, std::string_view utf8);

}  // namespace Platform
