#pragma once
// Card faces and suit symbols of one face set.

#include <string>

#include "content/generators/art/canvas.h"
#include "content/generators/art/face_styles.h"
#include "content/generators/art/suits.h"
#include "platform/core/result.h"

namespace ArtGen {

// "A", "2" ... "10", "J", "Q", "K" for ranks 1..13.
std::string RankText(int rank);

// The face of the card of `suit` and `rank` (1 ace ... 13 king), kCardWidth x
// kCardHeight pixels with transparent corners. Fails when the rank font is missing.
Platform::Result<Canvas> DrawCardFace(const FaceStyle& style, Suit suit, int rank);

// A suit symbol on its own ("spade", "heart", ...), in the set's ink colour.
Canvas DrawSuitSymbol(const FaceStyle& style, Suit suit, int size);

// The blank card the faces and backs are printed on.
void DrawCardPaper(Canvas& canvas, Color paper, Color edge);

}  // namespace ArtGen
