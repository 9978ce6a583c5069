#include "content/generators/art/court_figures.h"

#include <array>
#include <vector>

namespace ArtGen {
namespace {

constexpr float kLine = 0.022f;  // outline width in panel units

// Fills a shape with a dark outline around it.
template <typename LocalSdf>
void Outlined(Painter& p, Box bounds, LocalSdf sdf, Color fill, Color outline) {
  p.FillShape(bounds.Inset(-kLine * 2), [&](Vec q) { return sdf(q) - kLine; }, outline);
  p.FillShape(bounds, sdf, fill);
}

void OutlinedPolygon(Painter& p, const std::vector<Vec>& points, Color fill, Color outline) {
  Outlined(p, Sdf::BoundsOf(points), [&points](Vec q) { return Sdf::Polygon(q, points); }, fill, outline);
}

void OutlinedEllipse(Painter& p, Vec centre, Vec radii, Color fill, Color outline) {
  Outlined(p, BoxAround(centre, radii.x, radii.y), [=](Vec q) { return Sdf::Ellipse(q, centre, radii); }, fill,
           outline);
}

void OutlinedCircle(Painter& p, Vec centre, float r, Color fill, Color outline) {
  OutlinedEllipse(p, centre, {r, r}, fill, outline);
}

// Shoulders and robe: the same cut for every court, decorated per rank.
void DrawRobe(Painter& p, int rank, const CourtPalette& c, Color robe, Color trim) {
  const std::vector<Vec> body = {{-1.2f, 0.05f}, {-1.12f, -0.46f}, {-0.86f, -0.66f}, {-0.34f, -0.78f},
                                 {0.34f, -0.78f}, {0.86f, -0.66f},  {1.12f, -0.46f},  {1.2f, 0.05f}};
  OutlinedPolygon(p, body, robe, c.outline);
  // A front panel down the middle with gold buttons.
  OutlinedPolygon(p, {{-0.2f, -0.76f}, {0.2f, -0.76f}, {0.3f, 0.05f}, {-0.3f, 0.05f}}, trim, c.outline);
  for (float y : {-0.55f, -0.33f, -0.11f}) OutlinedCircle(p, {0.0f, y}, 0.05f, c.gold, c.outline);
  // Pleats on either side.
  for (float x : {-0.62f, -0.45f, 0.45f, 0.62f}) {
    p.Line({x, -0.6f}, {x * 1.12f, 0.05f}, kLine * 1.2f, Shade(robe, 0.62f));
  }
  if (rank == 13) {
    // Ermine collar across the shoulders.
    OutlinedPolygon(p, {{-0.92f, -0.62f}, {-0.34f, -0.8f}, {0.34f, -0.8f}, {0.92f, -0.62f}, {0.8f, -0.46f},
                        {0.3f, -0.58f}, {-0.3f, -0.58f}, {-0.8f, -0.46f}},
                    c.fur, c.outline);
    for (float x : {-0.66f, -0.42f, 0.42f, 0.66f}) {
      p.Ellipse({x, -0.6f}, {0.025f, 0.045f}, c.outline);
    }
  } else if (rank == 12) {
    // A rounded neckline with a necklace.
    OutlinedEllipse(p, {0.0f, -0.74f}, {0.36f, 0.14f}, c.skin, c.outline);
    for (int i = -3; i <= 3; ++i) {
      const float x = static_cast<float>(i) * 0.085f;
      p.Circle({x, -0.67f + 0.012f * static_cast<float>(i * i)}, 0.03f, c.gold);
    }
  } else {
    // A sash from shoulder to hip.
    OutlinedPolygon(p, {{-0.86f, -0.66f}, {-0.62f, -0.72f}, {0.9f, 0.05f}, {0.56f, 0.05f}}, c.gold, c.outline);
  }
}

void DrawFace(Painter& p, int rank, const CourtPalette& c, Color hair) {
  const Vec head{0.0f, -1.12f};
  // Neck, then the hair that falls behind the head.
  OutlinedPolygon(p, {{-0.11f, -0.92f}, {0.11f, -0.92f}, {0.12f, -0.74f}, {-0.12f, -0.74f}}, c.skin, c.outline);
  if (rank == 12) {
    OutlinedPolygon(p, {{-0.3f, -1.38f}, {0.3f, -1.38f}, {0.44f, -1.0f}, {0.5f, -0.7f}, {0.22f, -0.78f},
                        {-0.22f, -0.78f}, {-0.5f, -0.7f}, {-0.44f, -1.0f}},
                    hair, c.outline);
  }
  OutlinedEllipse(p, head, {0.26f, 0.32f}, c.skin, c.outline);
  if (rank == 11) {
    // Short curls around the jaw line.
    for (float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < 3; ++i) {
        OutlinedCircle(p, {side * 0.27f, -1.2f + 0.11f * static_cast<float>(i)}, 0.07f, hair, c.outline);
      }
    }
  }
  // Eyes, brows, nose and mouth.
  for (float side : {-1.0f, 1.0f}) {
    p.Ellipse({side * 0.1f, -1.16f}, {0.035f, 0.025f}, c.outline);
    p.Line({side * 0.05f, -1.235f}, {side * 0.16f, -1.225f}, kLine * 1.1f, Shade(hair, 0.7f));
  }
  p.Line({0.0f, -1.15f}, {0.03f, -1.06f}, kLine, Shade(c.skin, 0.72f));
  p.Line({0.03f, -1.06f}, {-0.01f, -1.05f}, kLine, Shade(c.skin, 0.72f));
  p.Line({-0.07f, -0.98f}, {0.07f, -0.98f}, kLine * 1.3f, Hex(0xB0323A));
  for (float side : {-1.0f, 1.0f}) p.Circle({side * 0.16f, -1.04f}, 0.045f, Hex(0xF0A0A0, 0.55f));
  if (rank == 13) {
    // Beard and moustache.
    OutlinedPolygon(p, {{-0.26f, -1.1f}, {-0.2f, -0.9f}, {-0.08f, -0.78f}, {0.0f, -0.74f}, {0.08f, -0.78f},
                        {0.2f, -0.9f}, {0.26f, -1.1f}, {0.15f, -1.0f}, {0.0f, -0.96f}, {-0.15f, -1.0f}},
                    hair, c.outline);
    for (float side : {-1.0f, 1.0f}) {
      OutlinedEllipse(p, {side * 0.08f, -1.01f}, {0.09f, 0.03f}, hair, c.outline);
    }
  }
}

void DrawHeadwear(Painter& p, int rank, const CourtPalette& c, Color robe, Color trim, Color hair) {
  if (rank == 13) {
    // A crown with five points and jewels.
    OutlinedPolygon(p, {{-0.3f, -1.36f}, {-0.34f, -1.74f}, {-0.2f, -1.56f}, {-0.1f, -1.8f}, {0.0f, -1.58f},
                        {0.1f, -1.8f}, {0.2f, -1.56f}, {0.34f, -1.74f}, {0.3f, -1.36f}},
                    c.gold, c.outline);
    OutlinedPolygon(p, {{-0.31f, -1.44f}, {0.31f, -1.44f}, {0.3f, -1.34f}, {-0.3f, -1.34f}}, Shade(c.gold, 0.85f),
                    c.outline);
    for (float x : {-0.18f, 0.0f, 0.18f}) OutlinedCircle(p, {x, -1.39f}, 0.035f, trim, c.outline);
    for (float x : {-0.34f, -0.1f, 0.1f, 0.34f}) {
      OutlinedCircle(p, {x, x == -0.34f || x == 0.34f ? -1.74f : -1.8f}, 0.03f, c.fur, c.outline);
    }
  } else if (rank == 12) {
    // Hair parted over the brow and a small crown with rounded points.
    OutlinedPolygon(p, {{-0.27f, -1.2f}, {-0.22f, -1.38f}, {0.0f, -1.44f}, {0.22f, -1.38f}, {0.27f, -1.2f},
                        {0.1f, -1.33f}, {-0.1f, -1.33f}},
                    hair, c.outline);
    OutlinedPolygon(p, {{-0.24f, -1.4f}, {-0.27f, -1.62f}, {-0.12f, -1.5f}, {0.0f, -1.68f}, {0.12f, -1.5f},
                        {0.27f, -1.62f}, {0.24f, -1.4f}},
                    c.gold, c.outline);
    for (Vec tip : {Vec{-0.27f, -1.62f}, Vec{0.0f, -1.68f}, Vec{0.27f, -1.62f}}) {
      OutlinedCircle(p, tip, 0.04f, trim, c.outline);
    }
  } else {
    // A soft cap worn at a slant, with a feather.
    OutlinedPolygon(p, {{-0.36f, -1.3f}, {-0.3f, -1.5f}, {-0.05f, -1.6f}, {0.3f, -1.56f}, {0.42f, -1.38f},
                        {0.3f, -1.3f}},
                    robe, c.outline);
    OutlinedPolygon(p, {{-0.36f, -1.3f}, {0.3f, -1.3f}, {0.32f, -1.36f}, {-0.34f, -1.38f}}, trim, c.outline);
    Outlined(
        p, {-0.78f, -1.98f, -0.12f, -1.3f},
        [](Vec q) {
          // A curved plume: an ellipse bent along its length, leaning left.
          const Vec centre{-0.44f, -1.62f};
          Vec d = q - centre;
          d.x += 0.35f * d.y * d.y;
          const float s = 0.7071f;
          const Vec r{d.x * s + d.y * s, -d.x * s + d.y * s};
          return Sdf::Ellipse(r, {0, 0}, {0.08f, 0.3f});
        },
        Mix(trim, Hex(0xFFFFFF), 0.2f), c.outline);
  }
}

void DrawHeldItem(Painter& p, int rank, const CourtPalette& c, Color trim) {
  if (rank == 13) {
    // A sword held upright at the left shoulder.
    OutlinedPolygon(p, {{-0.76f, -1.62f}, {-0.7f, -1.72f}, {-0.64f, -1.62f}, {-0.64f, -0.7f}, {-0.76f, -0.7f}},
                    Hex(0xD8DDE3), c.outline);
    OutlinedPolygon(p, {{-0.9f, -0.72f}, {-0.5f, -0.72f}, {-0.5f, -0.64f}, {-0.9f, -0.64f}}, c.gold, c.outline);
  } else if (rank == 12) {
    // A flower held at the chest.
    p.Line({-0.52f, -0.9f}, {-0.34f, -0.46f}, kLine * 2.2f, Hex(0x2F7D4A));
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 1.2566f;
      OutlinedCircle(p, {-0.55f + 0.075f * std::cos(a), -0.95f + 0.075f * std::sin(a)}, 0.055f, trim, c.outline);
    }
    OutlinedCircle(p, {-0.55f, -0.95f}, 0.045f, c.gold, c.outline);
  } else {
    // A short sceptre held across the chest.
    Outlined(
        p, {0.5f, -1.3f, 0.8f, -0.4f}, [](Vec q) { return Sdf::Capsule(q, {0.58f, -0.46f}, {0.72f, -1.2f}, 0.035f); },
        Hex(0x8A5A2B), c.outline);
    OutlinedCircle(p, {0.73f, -1.24f}, 0.065f, c.gold, c.outline);
  }
}

}  // namespace

void DrawCourtHalf(Painter& painter, int rank, Suit suit, const CourtPalette& palette, Color suitInk) {
  const int s = static_cast<int>(suit);
  const Color robe = palette.robe[s];
  const Color trim = palette.trim[s];
  const Color hair = palette.hair[s];
  if (rank == 13) DrawHeldItem(painter, rank, palette, trim);
  DrawRobe(painter, rank, palette, robe, trim);
  DrawFace(painter, rank, palette, hair);
  DrawHeadwear(painter, rank, palette, robe, trim, hair);
  if (rank != 13) DrawHeldItem(painter, rank, palette, trim);
  // The suit in the panel's corner tells the courts apart at a glance.
  DrawSuit(painter, suit, {0.74f, -1.56f}, 0.36f, suitInk);
}

}  // namespace ArtGen
