#include "content/generators/art/card_faces.h"

#include <map>
#include <tuple>
#include <vector>

#include "content/generators/art/court_figures.h"

namespace ArtGen {
namespace {

// Where the pips of the number cards sit: x in -1 (left column) .. 1 (right),
// y in 0 (top row) .. 1 (bottom row). The standard arrangements.
const std::vector<Vec>& PipPositions(int rank) {
  static const std::vector<Vec> table[11] = {
      {},
      {{0, 0.5f}},
      {{0, 0}, {0, 1}},
      {{0, 0}, {0, 0.5f}, {0, 1}},
      {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {0, 0.75f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 1 / 3.0f}, {1, 1 / 3.0f}, {0, 0.5f}, {-1, 2 / 3.0f}, {1, 2 / 3.0f}, {-1, 1}, {1, 1}},
      {{-1, 0},
       {1, 0},
       {0, 1 / 6.0f},
       {-1, 1 / 3.0f},
       {1, 1 / 3.0f},
       {-1, 2 / 3.0f},
       {1, 2 / 3.0f},
       {0, 5 / 6.0f},
       {-1, 1},
       {1, 1}},
  };
  return table[rank];
}

// Glyphs are rasterised once per font, size and text.
Platform::Result<const Platform::CoverageMask*> Glyphs(const std::string& font, int pixelSize,
                                                       const std::string& text) {
  static std::map<std::tuple<std::string, int, std::string>, Platform::CoverageMask> cache;
  auto key = std::make_tuple(font, pixelSize, text);
  if (auto it = cache.find(key); it != cache.end()) return &it->second;
  auto mask = Platform::RasterizeText(font, pixelSize, text);
  if (!mask) return mask.status();
  return &cache.emplace(std::move(key), std::move(mask.value())).first->second;
}

// Rasterises at about the drawn size so the glyph keeps its hinting; digits
// of DejaVu are about 0.73 of the em tall.
Platform::Status DrawRank(Painter& painter, const FaceStyle& style, int rank, Vec centre, float inkHeight,
                          float maxWidth, Color color) {
  const int pixelSize = static_cast<int>(std::lround(inkHeight / 0.73f * painter.GetFrame().scale));
  auto glyphs = Glyphs(style.rankFont, std::max(pixelSize, 8), RankText(rank));
  if (!glyphs) return glyphs.status();
  painter.Text(*glyphs.value(), centre, inkHeight, maxWidth, color);
  return Platform::Status::Ok();
}

void DrawPips(Painter& painter, Suit suit, int rank, Box area, float pipHeight, Color ink) {
  for (const Vec& slot : PipPositions(rank)) {
    const Vec centre{area.Centre().x + slot.x * area.Width() * 0.5f, area.y0 + slot.y * area.Height()};
    // Pips below the middle are printed upside down, as on a real card.
    DrawSuit(painter, suit, centre, pipHeight, ink, slot.y > 0.5f);
  }
}

void DrawAce(Painter& painter, Suit suit, Vec centre, float height, Color ink, Color paper) {
  if (suit == Suit::Spade) {
    // The ace of spades is the deck's showpiece: a large spade with an inlaid outline.
    DrawSuit(painter, suit, centre, height * 1.25f, ink);
    painter.FillShape(
        BoxAround(centre, height, height),
        [=](Vec p) {
          const float h = height * 1.25f;
          const float outer = SuitSdf(suit, (p - centre) / h) * h;
          return std::abs(outer + height * 0.07f) - height * 0.012f;
        },
        paper);
    return;
  }
  DrawSuit(painter, suit, centre, height, ink);
}

Platform::Status DrawCourtPanel(Canvas& canvas, const FaceStyle& style, Suit suit, int rank, Box panel,
                                bool doubleEnded) {
  const Color ink = style.ink[static_cast<int>(suit)];
  const CourtPalette& c = style.court;
  Painter base(canvas, Frame{});
  base.RoundRect(panel, 6.0f, c.panel);
  const float unit = panel.Width() * 0.5f;
  if (doubleEnded) {
    const Vec middle = panel.Centre();
    Painter upper(canvas, Frame{middle, unit, false, false});
    upper.ClipTo({panel.x0 + 2, panel.y0 + 2, panel.x1 - 2, middle.y});
    DrawCourtHalf(upper, rank, suit, c, ink);
    Painter lower(canvas, Frame{middle, unit, true, false});
    lower.ClipTo({panel.x0 + 2, middle.y, panel.x1 - 2, panel.y1 - 2});
    DrawCourtHalf(lower, rank, suit, c, ink);
    base.Line({panel.x0 + 4, middle.y}, {panel.x1 - 4, middle.y}, 1.6f, ink);
  } else {
    // One figure standing on the panel's bottom edge, head and shoulders,
    // small enough that its crown and the suit beside it stay inside.
    const float scale = std::min(panel.Height() / 1.9f, panel.Width() / 1.9f);
    Painter single(canvas, Frame{{panel.Centre().x, panel.y1}, scale, false, false});
    single.ClipTo(panel.Inset(2));
    DrawCourtHalf(single, rank, suit, c, ink);
  }
  base.RoundRectOutline(panel, 6.0f, 2.4f, ink);
  base.RoundRectOutline(panel.Inset(4.5f), 3.0f, 0.9f, ink.WithAlpha(0.7f));
  return Platform::Status::Ok();
}

// Rank over suit in the top-left corner, and turned over in the bottom-right.
Platform::Status DrawClassicIndices(Canvas& canvas, const FaceStyle& style, Suit suit, int rank) {
  const Color ink = style.ink[static_cast<int>(suit)];
  for (bool turned : {false, true}) {
    Frame frame;
    if (turned) frame = Frame{{static_cast<float>(kCardWidth), static_cast<float>(kCardHeight)}, 1.0f, true, false};
    Painter corner(canvas, frame);
    if (auto s = DrawRank(corner, style, rank, {24.0f, 34.0f}, 37.0f, 38.0f, ink); !s) return s;
    DrawSuit(corner, suit, {24.0f, 72.0f}, 27.0f, ink);
  }
  return Platform::Status::Ok();
}

Platform::Status DrawClassicFace(Canvas& canvas, const FaceStyle& style, Suit suit, int rank) {
  const Color ink = style.ink[static_cast<int>(suit)];
  Painter painter(canvas, Frame{});
  if (rank >= 11) {
    if (auto s = DrawCourtPanel(canvas, style, suit, rank, {48.0f, 36.0f, 192.0f, 300.0f}, true); !s) return s;
  } else if (rank == 1) {
    DrawAce(painter, suit, {120.0f, 168.0f}, 104.0f, ink, style.paper);
  } else {
    DrawPips(painter, suit, rank, {78.0f, 64.0f, 162.0f, 272.0f}, 50.0f, ink);
  }
  return DrawClassicIndices(canvas, style, suit, rank);
}

// A big rank across the top-left and the suit beside it, readable when only
// the top of the card shows in a column; the body below is smaller.
Platform::Status DrawLargeIndexFace(Canvas& canvas, const FaceStyle& style, Suit suit, int rank) {
  const Color ink = style.ink[static_cast<int>(suit)];
  Painter painter(canvas, Frame{});
  if (auto s = DrawRank(painter, style, rank, {62.0f, 50.0f}, 64.0f, 100.0f, ink); !s) return s;
  DrawSuit(painter, suit, {180.0f, 50.0f}, 62.0f, ink);
  if (rank >= 11) return DrawCourtPanel(canvas, style, suit, rank, {30.0f, 100.0f, 210.0f, 318.0f}, false);
  if (rank == 1) {
    DrawAce(painter, suit, {120.0f, 212.0f}, 110.0f, ink, style.paper);
  } else {
    DrawPips(painter, suit, rank, {70.0f, 128.0f, 170.0f, 300.0f}, 36.0f, ink);
  }
  return Platform::Status::Ok();
}

}  // namespace

std::string RankText(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

void DrawCardPaper(Canvas& canvas, Color paper, Color edge) {
  Painter painter(canvas, Frame{});
  const Box card{0.0f, 0.0f, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
  // A see-through margin of two pixels all round: when the card is drawn
  // turned, filtering softens its outline instead of cutting it at the
  // picture's edge.
  painter.RoundRect(card.Inset(2.0f), kCardCornerRadius, edge);
  painter.RoundRect(card.Inset(3.5f), kCardCornerRadius - 1.5f, paper);
}

Platform::Result<Canvas> DrawCardFace(const FaceStyle& style, Suit suit, int rank) {
  Canvas canvas(kCardWidth, kCardHeight);
  DrawCardPaper(canvas, style.paper, style.edge);
  const Platform::Status drawn = style.layout == FaceLayout::LargeIndex ? DrawLargeIndexFace(canvas, style, suit, rank)
                                                                        : DrawClassicFace(canvas, style, suit, rank);
  if (!drawn) return drawn;
  return canvas;
}

Canvas DrawSuitSymbol(const FaceStyle& style, Suit suit, int size) {
  Canvas canvas(size, size);
  Painter painter(canvas, Frame{});
  const float s = static_cast<float>(size);
  DrawSuit(painter, suit, {s * 0.5f, s * 0.5f}, s * 0.9f, style.ink[static_cast<int>(suit)]);
  return canvas;
}

}  // namespace ArtGen
