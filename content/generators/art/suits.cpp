#include "content/generators/art/suits.h"

#include <array>

namespace ArtGen {
namespace {

// A heart with its point at y = +0.5 and its lobes reaching y = -0.5: two
// circles tangent to two straight sides meeting at the point.
float HeartSdf(Vec p) {
  constexpr float kHeight = 1.1036f;  // top of the lobes in the unscaled shape
  Vec q{std::abs(p.x) * kHeight, (0.5f - p.y) * kHeight};
  float d;
  if (q.y + q.x > 1.0f) {
    d = Length(q - Vec{0.25f, 0.75f}) - 0.35355f;
  } else {
    const float m = 0.5f * std::max(q.x + q.y, 0.0f);
    const float a = Dot(q - Vec{0.0f, 1.0f}, q - Vec{0.0f, 1.0f});
    const float b = Dot(q - Vec{m, m}, q - Vec{m, m});
    d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0.0f ? 1.0f : -1.0f);
  }
  return d / kHeight;
}

// The flared foot shared by spades and clubs: narrow at the top, curving out
// to a flat base at y = +0.5.
float StemSdf(Vec p) {
  static const std::array<Vec, 9> foot = {
      Vec{0.0f, 0.02f},  Vec{0.035f, 0.22f}, Vec{0.08f, 0.37f},   Vec{0.14f, 0.45f},   Vec{0.21f, 0.5f},
      Vec{-0.21f, 0.5f}, Vec{-0.14f, 0.45f}, Vec{-0.08f, 0.37f},  Vec{-0.035f, 0.22f}};
  return Sdf::Polygon(p, foot);
}

float SpadeSdf(Vec p) {
  // An upside-down heart 0.78 tall with its point at the top.
  constexpr float kBody = 0.78f;
  const Vec q{p.x / kBody, -(p.y - (-0.5f + kBody * 0.5f)) / kBody};
  return std::min(HeartSdf(q) * kBody, StemSdf(p));
}

float ClubSdf(Vec p) {
  constexpr float r = 0.215f;
  float d = Sdf::Circle(p, {0.0f, -0.285f}, r);
  d = std::min(d, Sdf::Circle(p, {-0.235f, 0.05f}, r));
  d = std::min(d, Sdf::Circle(p, {0.235f, 0.05f}, r));
  d = std::min(d, Sdf::Circle(p, {0.0f, -0.02f}, 0.13f));
  return std::min(d, StemSdf(p));
}

float DiamondSdf(Vec p) {
  // Sides bowed slightly inwards, as printed diamonds are.
  static const std::array<Vec, 8> outline = {Vec{0.0f, -0.5f}, Vec{0.175f, -0.235f}, Vec{0.375f, 0.0f},
                                             Vec{0.175f, 0.235f}, Vec{0.0f, 0.5f},    Vec{-0.175f, 0.235f},
                                             Vec{-0.375f, 0.0f}, Vec{-0.175f, -0.235f}};
  return Sdf::Polygon(p, outline);
}

}  // namespace

float SuitSdf(Suit suit, Vec p) {
  switch (suit) {
    case Suit::Spade: return SpadeSdf(p);
    case Suit::Heart: return HeartSdf(p);
    case Suit::Club: return ClubSdf(p);
    case Suit::Diamond: return DiamondSdf(p);
  }
  return 1.0f;
}

float SuitHalfWidth(Suit suit) {
  switch (suit) {
    case Suit::Spade: return 0.43f;
    case Suit::Heart: return 0.55f;
    case Suit::Club: return 0.46f;
    case Suit::Diamond: return 0.38f;
  }
  return 0.5f;
}

void DrawSuit(Painter& painter, Suit suit, Vec centre, float height, Color color, bool upsideDown) {
  const float half = height * 0.5f;
  const float halfWidth = height * SuitHalfWidth(suit);
  painter.FillShape(
      BoxAround(centre, halfWidth + 1.0f, half + 1.0f),
      [=](Vec p) {
        Vec q = (p - centre) / height;
        if (upsideDown) q = -q;
        return SuitSdf(suit, q) * height;
      },
      color);
}

}  // namespace ArtGen
