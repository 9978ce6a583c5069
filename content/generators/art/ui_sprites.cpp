#include "content/generators/art/ui_sprites.h"

#include <cmath>
#include <vector>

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

// Icons are drawn on a 96 x 96 canvas, in their own colours.
constexpr float kIcon = 96;
const Color kGold = Hex(0xF2C14E);
const Color kIconWhite = Hex(0xFFFFFF, 0.85f);

// The score: a five-pointed star.
Canvas ScoreIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  std::vector<Vec> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
    const float radius = i % 2 == 0 ? 44.0f : 18.0f;
    points.push_back({kIcon / 2 + radius * std::cos(angle), kIcon / 2 + 3 + radius * std::sin(angle)});
  }
  p.Polygon(points, kGold);
  return canvas;
}

// Time: a clock face at ten past ten.
Canvas TimeIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  const Vec centre{48, 48};
  p.Circle(centre, 42, kGold);
  p.Circle(centre, 34, Hex(0x1E3A2A));
  p.Line(centre, {48, 24}, 7, kGold);
  p.Line(centre, {66, 56}, 7, kGold);
  p.Circle(centre, 6, kGold);
  return canvas;
}

// The total: a cup on a foot.
Canvas TotalIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  p.Polygon({{20, 12}, {76, 12}, {70, 44}, {56, 56}, {40, 56}, {26, 44}}, kGold);
  p.Ring({20, 26}, 11, 5, kGold);
  p.Ring({76, 26}, 11, 5, kGold);
  p.RoundRect({42, 54, 54, 74}, 2, kGold);
  p.RoundRect({26, 72, 70, 86}, 4, kGold);
  return canvas;
}

// The current choice's tick.
Canvas CheckIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  p.Circle({48, 48}, 44, kGold);
  p.Line({26, 50}, {42, 66}, 11, Hex(0x1E3A2A));
  p.Line({42, 66}, {72, 32}, 11, Hex(0x1E3A2A));
  return canvas;
}

// An empty stock that turns the waste back: a circular arrow.
Canvas RecycleIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  const Vec centre{48, 50};
  // Three quarters of a ring, open at the top right, with the arrow head there.
  for (int i = 0; i < 48; ++i) {
    const float a0 = -0.6f + static_cast<float>(i) * 0.1f, a1 = a0 + 0.11f;
    p.Line({centre.x + 32 * std::cos(a0), centre.y + 32 * std::sin(a0)},
           {centre.x + 32 * std::cos(a1), centre.y + 32 * std::sin(a1)}, 9, kIconWhite);
  }
  const Vec tip{centre.x + 32 * std::cos(-0.6f), centre.y + 32 * std::sin(-0.6f)};
  p.Polygon({{tip.x - 16, tip.y - 8}, {tip.x + 14, tip.y - 14}, {tip.x + 4, tip.y + 16}}, kIconWhite);
  return canvas;
}

// An empty stock that is never refilled: a barred circle.
Canvas NoPassesIcon() {
  Canvas canvas(96, 96);
  Painter p(canvas, Frame{});
  p.Ring({48, 48}, 36, 9, kIconWhite);
  p.Line({23, 73}, {73, 23}, 9, kIconWhite);
  return canvas;
}

}  // namespace

std::vector<NamedSprite> DrawUiSprites() {
  std::vector<NamedSprite> sprites;
  sprites.push_back({"button_green", Button(Hex(0x2E9E4F)), {32, 32, 32, 32}});
  sprites.push_back({"button_blue", Button(Hex(0x2F6FC4)), {32, 32, 32, 32}});
  sprites.push_back({"button_red", Button(Hex(0xC8363D)), {32, 32, 32, 32}});
  sprites.push_back({"panel", Panel(), {32, 32, 32, 32}});
  sprites.push_back({"card_slot", CardSlot(), {}});
  sprites.push_back({"icon_score", ScoreIcon(), {}});
  sprites.push_back({"icon_time", TimeIcon(), {}});
  sprites.push_back({"icon_total", TotalIcon(), {}});
  sprites.push_back({"icon_check", CheckIcon(), {}});
  sprites.push_back({"icon_recycle", RecycleIcon(), {}});
  sprites.push_back({"icon_no_passes", NoPassesIcon(), {}});
  return sprites;
}

}  // namespace ArtGen
