/*
 * Packs a set of drawn sprites into one sheet and writes it as a PNG with a JSON index of names
 * and rectangles. The sheet width is chosen first, then the packer assigns positions and finds the
 * height, and only then can the image be allocated and filled. Positions are matched to sprites by
 * index, so the packer must return one per sprite in input order. The index is written only after
 * the PNG has succeeded.
 */
#include "content/generators/art/sprite_sheet.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sdl/png_file.h"

namespace ArtGen {
namespace {

// Sprites sit this many pixels apart; the gap repeats each sprite's edge so a
// filtered (scaled) draw never blends in a neighbour or a dark fringe.
// Positions are multiples of four, so the half and quarter copies the display
// makes cut every sprite on whole pixels.
constexpr int kGap = 4;

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
int AlignUp(int v) { return (v + 3) & ~3; }
constexpr int kMaxSheetWidth = 4096;

// Top left corner of the sprite's own pixels; the gap lies outside it.
struct Placed {
  int x = 0, y = 0;
};

// Fills rows from left to right without sorting. On a sheet 100 wide, sprites of 40 by 50 go to x
// = 4 and x = 48; a third would need 92 + 40 + 4 = 136, so it starts a new row at y = 60, which is
// 4 + 50 + 4 rounded up.
std::vector<Placed> PackShelves(const std::vector<NamedSprite>& sprites, int sheetWidth, int& sheetHeight) {
  std::vector<Placed> placed;
  int x = kGap, y = kGap, shelf = 0;
  for (const NamedSprite& sprite : sprites) {
    const int w = sprite.canvas.Width(), h = sprite.canvas.Height();
    // The second test keeps a sprite that is too wide for any row from opening a new one when the
    // current row is still empty.
    if (x + w + kGap > sheetWidth && x > kGap) {
      x = kGap;
      y = AlignUp(y + shelf + kGap);
      shelf = 0;
    }
    placed.push_back({x, y});
    x = AlignUp(x + w + kGap);
    shelf = std::max(shelf, h);
  }
  sheetHeight = y + shelf + kGap;
  return placed;
}

// Transparent pixels take the colour of an inked neighbour, so filtering
// across a sprite's outline fades to the outline's colour, not to black.
void BleedColours(Platform::RgbaImage& image) {
  // Each pass carries colour one pixel further out, so two passes tint a rim two pixels wide.
  for (int pass = 0; pass < 2; ++pass) {
    // Reading from a copy keeps colours set in this pass from spreading again within it, which
    // would smear them along the scan direction.
    Platform::RgbaImage source = image;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (source.At(x, y).a != 0) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            const Platform::Rgba8 c = source.At(nx, ny);
            // A transparent pixel that is not black was tinted in the earlier pass and may pass
            // its colour on. Transparent black counts as having no colour yet.
            if (c.a == 0 && (c.r | c.g | c.b) == 0) continue;
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
          }
        }
        if (n > 0) {
          // Alpha stays 0, so the visible picture does not change.
          image.Set(x, y, {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                           static_cast<std::uint8_t>(b / n), 0});
        }
      }
    }
  }
}

void CopyWithEdges(const Canvas& canvas, Platform::RgbaImage& sheet, Placed at) {
  Platform::RgbaImage image = canvas.ToImage();
  BleedColours(image);
  const int w = image.width, h = image.height;
  for (int y = -kGap; y < h + kGap; ++y) {
    for (int x = -kGap; x < w + kGap; ++x) {
      const int tx = at.x + x, ty = at.y + y;
      if (tx < 0 || ty < 0 || tx >= sheet.width || ty >= sheet.height) continue;
      // Clamping repeats the border pixels: x = -2 reads column 0. The sprite must be at least one
      // pixel wide and high, or the clamp range is invalid.
      const Platform::Rgba8 c = image.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
      // The gap half belongs to each neighbour; only the nearest half is written.
      const bool inside = x >= 0 && y >= 0 && x < w && y < h;
      // With a gap of 4, columns -2, -1, w and w + 1 are written and anything further out is left
      // to the neighbour.
      if (!inside && (x < -kGap / 2 || y < -kGap / 2 || x >= w + kGap / 2 || y >= h + kGap / 2)) continue;
      sheet.Set(tx, ty, c);
    }
  }
}

}  // namespace

Platform::Status WriteSpriteSet(const std::string& folder, const std::string& setName,
                                const std::vector<NamedSprite>& sprites) {
  double area = 0;
  int widest = 0;
  for (const NamedSprite& s : sprites) {
    area += static_cast<double>(s.canvas.Width() + kGap) * (s.canvas.Height() + kGap);
    widest = std::max(widest, s.canvas.Width() + 2 * kGap);
  }
  // Aims at a square with the sprites' total area, but at least as wide as the widest sprite with
  // a gap on both sides, up to the cap. Four sprites of 96 by 96 count as 100 by 100 each, 40000
  // in all, giving a width of 200.
  const int sheetWidth = std::min(kMaxSheetWidth, std::max(widest, static_cast<int>(std::ceil(std::sqrt(area)))));
  int sheetHeight = 0;
  const std::vector<Placed> placed = PackShelves(sprites, sheetWidth, sheetHeight);

  Platform::RgbaImage sheet(sheetWidth, sheetHeight);
  nlohmann::ordered_json index;
  index["image"] = setName + ".png";
  index["sprites"] = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const NamedSprite& s = sprites[i];
    CopyWithEdges(s.canvas, sheet, placed[i]);
    nlohmann::ordered_json entry;
    entry["name"] = s.name;
    entry["rect"] = {placed[i].x, placed[i].y, s.canvas.Width(), s.canvas.Height()};
    // Sprites without borders get no border entry at all.
    if (s.border.left + s.border.right + s.border.top + s.border.bottom > 0) {
      entry["border"] = {{"left", s.border.left}, {"right", s.border.right}, {"top", s.border.top},
                         {"bottom", s.border.bottom}};
    }
    index["sprites"].push_back(std::move(entry));
  }
  const std::string base = folder + "/" + setName;
  if (auto written = Platform::WritePng(base + ".png", sheet); !written) return written;
  // The folder must already exist, since opening a stream does not create it. A failed open leaves
  // the stream in a failed state, so the one check after writing catches that too.
  std::ofstream out(base + ".sprites.json", std::ios::binary | std::ios::trunc);
  out << index.dump(1) << "\n";
  if (!out) return Platform::Status::Fail("cannot write " + base + ".sprites.json");
  return Platform::Status::Ok();
}

}  // namespace ArtGen
