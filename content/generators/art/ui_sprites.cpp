/*
 * Paints the buttons, the panel and the card slot and hands them over as named sprites with their
 * nine-slice borders. Each helper draws on a canvas of its own, and within it the order of the
 * fills matters, because later ones cover or tint the earlier.
 */
#include "content/generators/art/ui_sprites.h"

#include "content/generators/art/face_styles.h"
#include "content/generators/art/painter.h"

namespace ArtGen {
namespace {

// A rounded, lit-from-above button face; `base` is its middle colour.
Canvas Button(Color base) {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  const Box outer{2, 2, 94, 94};
  p.RoundRect(outer.Inset(-1), 26, Shade(base, 0.45f).WithAlpha(0.9f));  // dark rim
  const Color top = Mix(base, Hex(0xFFFFFF), 0.35f), bottom = Shade(base, 0.78f);
  // The gradient eases from the lightened colour at y = 10 to the darkened one at y = 86, so the
  // even mix of both falls at y = 48, the middle of the face.
  p.FillShape(outer, [=](Vec q) { return Sdf::RoundBox(q, outer.Inset(1.5f), 24); },
              [=](Vec q) { return Mix(top, bottom, SmoothStep(10, 86, q.y)); });
  // A soft highlight across the upper half.
  const Box shine{10, 8, 86, 46};
  p.FillShape(shine, [=](Vec q) { return Sdf::RoundBox(q, shine, 18); }, Hex(0xFFFFFF, 0.18f));
  return canvas;
}

Canvas Panel() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  const Box box{2, 2, 94, 94};
  p.RoundRect(box, 24, Hex(0x10141C, 0.82f));
  // The radius shrinks with the inset, 24 - 1.5 = 22.5, so the outline follows the curve of the
  // panel's corners.
  p.RoundRectOutline(box.Inset(1.5f), 22.5f, 2.0f, Hex(0xFFFFFF, 0.25f));
  return canvas;
}

// Where a pile's cards go when it is empty: a faint rounded outline.
Canvas CardSlot() {
  Canvas canvas(kCardWidth, kCardHeight);
  Painter p(canvas, Frame{});
  const Box card{3, 3, kCardWidth - 3.0f, kCardHeight - 3.0f};
  p.RoundRect(card, kCardCornerRadius, Hex(0x000000, 0.16f));
  p.RoundRectOutline(card, kCardCornerRadius, 3.0f, Hex(0xFFFFFF, 0.45f));
  return canvas;
}

}  // namespace

std::vector<NamedSprite> DrawUiSprites() {
  std::vector<NamedSprite> sprites;
  // Borders of 32 leave a 32-wide middle to stretch (96 - 2 * 32) and hold the whole corner curve.
  sprites.push_back({"button_green", Button(Hex(0x2E9E4F)), {32, 32, 32, 32}});
  sprites.push_back({"button_blue", Button(Hex(0x2F6FC4)), {32, 32, 32, 32}});
  sprites.push_back({"button_red", Button(Hex(0xC8363D)), {32, 32, 32, 32}});
  sprites.push_back({"panel", Panel(), {32, 32, 32, 32}});
  sprites.push_back({"card_slot", CardSlot(), {}});
  return sprites;
}

}  // namespace ArtGen
