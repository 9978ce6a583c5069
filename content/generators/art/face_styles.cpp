/*
 * Builds the four card-face sets and hands every caller the same array. Each builder fills a fresh
 * style, takes its own copy of the shared court palette and then overrides the entries that
 * differ, so those overrides must come after the assignment of the whole palette. The colour
 * arrays follow the suit order spades, hearts, clubs, diamonds.
 */
#include "content/generators/art/face_styles.h"

namespace ArtGen {
namespace {

constexpr Color kRed = Hex(0xC8102E);
constexpr Color kBlack = Hex(0x1B1B1F);

CourtPalette TraditionalCourt() {
  CourtPalette p;
  p.panel = Hex(0xFBF4E2);
  p.outline = Hex(0x1E1A18);
  p.skin = Hex(0xF5D3B3);
  p.gold = Hex(0xF1B82D);
  p.fur = Hex(0xF7F4EE);
  // Spades and clubs wear blue and gold, hearts and diamonds red and blue,
  // so the twelve courts do not look alike.
  p.robe = {Hex(0x2B4C9B), Hex(0xC8202F), Hex(0xE0A526), Hex(0xB81D2B)};
  // Hearts and diamonds both wear red robes, so the trim and the hair tell them apart. The
  // diamonds' trim is the same colour as the outline.
  p.trim = {Hex(0xC8202F), Hex(0x2B4C9B), Hex(0x2B4C9B), Hex(0x1E1A18)};
  p.hair = {Hex(0x6B3E1E), Hex(0xD9A23A), Hex(0x2E2520), Hex(0xA4561E)};
  return p;
}

FaceStyle Classic() {
  FaceStyle s;
  s.name = "front0";
  s.layout = FaceLayout::Classic;
  s.paper = Hex(0xFFFFFF);
  s.edge = Hex(0x9A9AA2);
  s.ink = {kBlack, kRed, kBlack, kRed};
  s.rankFont = "DejaVuSerif-Bold";
  s.court = TraditionalCourt();
  return s;
}

FaceStyle LargeIndex() {
  FaceStyle s;
  s.name = "front1";
  s.layout = FaceLayout::LargeIndex;
  s.paper = Hex(0xFFFDF8);
  s.edge = Hex(0x8E8E96);
  s.ink = {Hex(0x111114), Hex(0xD1122F), Hex(0x111114), Hex(0xD1122F)};
  s.rankFont = "DejaVuSans-Bold";
  s.court = TraditionalCourt();
  s.court.panel = Hex(0xF3EFE6);
  return s;
}

FaceStyle FourColour() {
  FaceStyle s;
  s.name = "front2";
  s.layout = FaceLayout::Classic;
  s.paper = Hex(0xFFFFFF);
  s.edge = Hex(0x9A9AA2);
  // The usual four-colour deck: black spades, red hearts, green clubs, blue diamonds.
  s.ink = {Hex(0x1B1B1F), Hex(0xD0112B), Hex(0x138A36), Hex(0x1559C4)};
  s.rankFont = "DejaVuSans-Bold";
  s.court = TraditionalCourt();
  s.court.robe = {Hex(0x34343C), Hex(0xC8202F), Hex(0x1F8A45), Hex(0x1E5BC0)};
  // One gold trim for all suits leaves the robe to carry the suit colour.
  s.court.trim = {Hex(0xE0A526), Hex(0xE0A526), Hex(0xE0A526), Hex(0xE0A526)};
  s.court.panel = Hex(0xF6F7F9);
  return s;
}

FaceStyle Dark() {
  FaceStyle s;
  s.name = "front3";
  s.layout = FaceLayout::Classic;
  s.paper = Hex(0x20252E);
  s.edge = Hex(0x566070);
  s.ink = {Hex(0xEDEFF3), Hex(0xFF5A6A), Hex(0xEDEFF3), Hex(0xFF5A6A)};
  s.rankFont = "DejaVuSansCondensed-Bold";
  s.court = TraditionalCourt();
  s.court.panel = Hex(0x2E3542);
  // Stays darker than both the paper and the panel, which are dark themselves in this set.
  s.court.outline = Hex(0x0C0E12);
  return s;
}

}  // namespace

// The array is built on the first call and lives until the program ends, so references to it stay
// valid. The order is part of the contract: the style at position i must be named "front" plus i.
const std::array<FaceStyle, 4>& FaceStyles() {
  static const std::array<FaceStyle, 4> styles = {Classic(), LargeIndex(), FourColour(), Dark()};
  return styles;
}

}  // namespace ArtGen
