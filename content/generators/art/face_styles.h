#pragma once
// The four card-face sets and what sets them apart: paper, ink colours per
// suit, the rank font, the arrangement of a face and the court palette.

#include <array>
#include <string>

#include "content/generators/art/geometry.h"

namespace ArtGen {

inline constexpr int kCardWidth = 240;
inline constexpr int kCardHeight = 336;
inline constexpr float kCardCornerRadius = 16.0f;

enum class FaceLayout {
  Classic,     // small corner indices at two corners, pips in the standard arrangements
  LargeIndex,  // one big index across the top, smaller pips below
};

struct CourtPalette {
  Color panel;         // the framed panel behind the figure
  Color outline;       // the lines around every part of a figure
  Color skin;
  Color gold;
  Color fur;           // ermine collars and beards
  std::array<Color, 4> robe;     // by suit
  std::array<Color, 4> trim;     // by suit
  std::array<Color, 4> hair;     // by suit
};

struct FaceStyle {
  std::string name;  // "front0" ... "front3"
  FaceLayout layout = FaceLayout::Classic;
  Color paper;
  Color edge;        // the thin outline of the card
  std::array<Color, 4> ink;  // suit colours by suit index
  std::string rankFont;      // a DejaVu face
  CourtPalette court;
};

// The four sets, indexed 0..3 as "front0" ... "front3".
const std::array<FaceStyle, 4>& FaceStyles();

}  // namespace ArtGen
