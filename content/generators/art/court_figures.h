#pragma once
// Stylised court figures (jack, queen, king) drawn from simple shapes.

#include "content/generators/art/face_styles.h"
#include "content/generators/art/suits.h"

namespace ArtGen {

// Draws the upper half of a double-ended court figure. The painter's unit is
// the panel's half-width; the figure is cut at y = 0 (the panel's middle) and
// its head sits near y = -1.1.
void DrawCourtHalf(Painter& painter, int rank, Suit suit, const CourtPalette& palette, Color suitInk);

}  // namespace ArtGen
