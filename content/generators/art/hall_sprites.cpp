/*
 * Paints the hall's icons and tile backgrounds in code, each on a canvas of its own, and returns
 * them as a named list ready to be packed into a sprite set. Every drawing function uses a default
 * frame, so its coordinates are plain canvas pixels from the top left corner. Shapes are laid down
 * back to front, so the order of the calls decides what stays visible. Icons carry an empty border
 * and stretch whole, while the tile backgrounds and the panel share one recipe, one border and
 * differ only in base colour.
 */
#include "content/generators/art/hall_sprites.h"

#include "content/generators/art/painter.h"
#include "content/generators/art/shapes.h"

namespace ArtGen {
namespace {

constexpr int kIcon = 96;

Canvas Coin() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  // The darker disc goes first; the next one is 4 pixels smaller in radius and leaves it showing
  // as a rim.
  p.Circle({48, 48}, 44, Hex(0xA8741A));
  p.Circle({48, 48}, 40, Hex(0xF2C14E));
  p.Ring({48, 48}, 30, 5, Hex(0xC8922E));
  p.Circle({40, 38}, 10, Hex(0xFFFFFF, 0.35f));
  return canvas;
}

Canvas Diamond() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  p.Polygon({{48, 6}, {88, 36}, {48, 90}, {8, 36}}, Hex(0x1E88C8));
  // The three facets meet along y = 36 and stop short of the base shape, which stays visible
  // around them as an outline.
  p.Polygon({{48, 10}, {82, 36}, {48, 36}}, Hex(0x8FD8FF));
  p.Polygon({{48, 10}, {14, 36}, {48, 36}}, Hex(0x4FC3F7));
  p.Polygon({{14, 36}, {82, 36}, {48, 84}}, Hex(0x29A3E0));
  return canvas;
}

Canvas RedDot() {
  Canvas canvas(48, 48);
  Painter p(canvas, Frame{});
  p.Circle({24, 24}, 22, Hex(0xFFFFFF));
  p.Circle({24, 24}, 18, Hex(0xE53935));
  return canvas;
}

// Tab icons, white so the tab tints them for its On and Off states.
Canvas ResultsIcon() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  p.RoundRect({12, 52, 32, 88}, 4, Hex(0xFFFFFF));
  p.RoundRect({38, 24, 58, 88}, 4, Hex(0xFFFFFF));
  p.RoundRect({64, 40, 84, 88}, 4, Hex(0xFFFFFF));
  return canvas;
}

Canvas LobbyIcon() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  p.Polygon({{48, 8}, {90, 46}, {6, 46}}, Hex(0xFFFFFF));
  // The body starts at y = 44, above the roof's lower edge at 46, so no gap shows between them.
  p.RoundRect({18, 44, 78, 88}, 4, Hex(0xFFFFFF));
  return canvas;
}

Canvas GiftsIcon() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  p.RoundRect({12, 40, 84, 88}, 6, Hex(0xFFFFFF));
  p.RoundRect({8, 28, 88, 44}, 4, Hex(0xFFFFFF));
  p.RoundRect({44, 28, 52, 88}, 0, Hex(0x9AA8BC));
  p.Circle({36, 20}, 10, Hex(0xFFFFFF));
  p.Circle({60, 20}, 10, Hex(0xFFFFFF));
  return canvas;
}

Canvas ClubsIcon() {
  Canvas canvas(kIcon, kIcon);
  Painter p(canvas, Frame{});
  p.Circle({30, 34}, 14, Hex(0xFFFFFF));
  p.Circle({66, 34}, 14, Hex(0xFFFFFF));
  p.Ellipse({30, 76}, {22, 16}, Hex(0xFFFFFF));
  p.Ellipse({66, 76}, {22, 16}, Hex(0xFFFFFF));
  return canvas;
}

// A tile's background: a rounded panel lit from the top, with a rim.
Canvas TileBackground(Color base) {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  // One pixel is left free on each side so that the anti-aliased edge fits on the canvas.
  const Box outer{1, 1, 95, 95};
  p.RoundRect(outer, 22, Shade(base, 0.55f));
  // Insetting by 3 gives 4..92 on both axes. The inner radius is 22 - 3 = 19, which keeps the rim
  // equally wide round the corners, and the gradient below runs over the same 4..92.
  const Box inner = outer.Inset(3);
  const Color top = Mix(base, Hex(0xFFFFFF), 0.18f), bottom = Shade(base, 0.82f);
  p.FillShape(inner, [=](Vec q) { return Sdf::RoundBox(q, inner, 19); },
              [=](Vec q) { return Mix(top, bottom, SmoothStep(4, 92, q.y)); });
  return canvas;
}

}  // namespace

std::vector<NamedSprite> DrawHallSprites() {
  // The border must exceed the rounded corner, which ends at pixel 1 + 22 = 23, or stretching
  // would distort it.
  const NineSlice tile{32, 32, 32, 32};
  std::vector<NamedSprite> sprites;
  sprites.push_back({"coin", Coin(), {}});
  sprites.push_back({"diamond", Diamond(), {}});
  sprites.push_back({"red_dot", RedDot(), {}});
  sprites.push_back({"tab_results", ResultsIcon(), {}});
  sprites.push_back({"tab_lobby", LobbyIcon(), {}});
  sprites.push_back({"tab_gifts", GiftsIcon(), {}});
  sprites.push_back({"tab_clubs", ClubsIcon(), {}});
  sprites.push_back({"tile_orange", TileBackground(Hex(0xC9702F)), tile});
  sprites.push_back({"tile_green", TileBackground(Hex(0x2E8B57)), tile});
  sprites.push_back({"tile_blue", TileBackground(Hex(0x3066B8)), tile});
  sprites.push_back({"tile_purple", TileBackground(Hex(0x7043A6)), tile});
  sprites.push_back({"tile_onecard", TileBackground(Hex(0x00897B)), tile});
  sprites.push_back({"tile_race", TileBackground(Hex(0xB0185C)), tile});
  sprites.push_back({"tile_tripeaks", TileBackground(Hex(0x6D4C41)), tile});
  sprites.push_back({"panel", TileBackground(Hex(0x24344A)), tile});
  return sprites;
}

}  // namespace ArtGen
