#pragma once
// The four suit symbols as signed distance functions in a unit frame: centred
// on the origin, one unit tall, y downwards, the point of a heart at the
// bottom. Suit indices follow the card numbering: 0 spade, 1 heart, 2 club,
// 3 diamond.

#include <string_view>

#include "content/generators/art/painter.h"

namespace ArtGen {

enum class Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

inline constexpr std::string_view kSuitWords[4] = {"spade", "heart", "club", "diamond"};
inline bool IsRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

float SuitSdf(Suit suit, Vec p);
// Half the width of the symbol, in units of its height.
float SuitHalfWidth(Suit suit);

// Draws the symbol `height` local units tall centred on `centre`; `upsideDown`
// turns it over, as the pips of a card's lower half are.
void DrawSuit(Painter& painter, Suit suit, Vec centre, float height, Color color, bool upsideDown = false);

}  // namespace ArtGen
