// fennic-artgen: draws every picture the tables need and writes them as
// sprite sets. Run by the build; the project buys no art.
//   fennic-artgen --out DIR
// DIR receives front0 ... front3 (the card-face sets), backs (back0 ... back6)
// table0 ... table5 (each table background with its top bar), ui (buttons,
// a panel and an empty card place, for nine-slicing), avator_0 (the 31
// built-in avatars), frame_1 (the 18 avatar frames) and hall (the hall
// screen's counters, red dot, tab icons and tile backgrounds).

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/generators/art/avatars.h"
#include "content/generators/art/card_backs.h"
#include "content/generators/art/card_faces.h"
#include "content/generators/art/face_styles.h"
#include "content/generators/art/sprite_sheet.h"
#include "content/generators/art/tables.h"
#include "content/generators/art/hall_sprites.h"
#include "content/generators/art/layout_previews.h"
#include "content/generators/art/ui_sprites.h"

namespace {

using ArtGen::NamedSprite;

Platform::Status WriteFaceSet(const std::string& folder, const ArtGen::FaceStyle& style) {
  std::vector<NamedSprite> sprites;
  // The current back sits first, as the table expects; the theme service
  // replaces it with the chosen back when a table starts.
  sprites.push_back({"card_back", ArtGen::DrawCardBack(0), {}});
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      auto face = ArtGen::DrawCardFace(style, static_cast<ArtGen::Suit>(suit), rank);
      if (!face) return face.status();
      sprites.push_back({std::string(ArtGen::kSuitWords[suit]) + std::to_string(rank), std::move(face.value()), {}});
    }
  }
  for (int suit = 0; suit < 4; ++suit) {
    sprites.push_back(
        {std::string(ArtGen::kSuitWords[suit]), ArtGen::DrawSuitSymbol(style, static_cast<ArtGen::Suit>(suit), 96), {}});
  }
  return ArtGen::WriteSpriteSet(folder, style.name, sprites);
}

Platform::Status WriteBacks(const std::string& folder) {
  std::vector<NamedSprite> sprites;
  for (int i = 0; i < ArtGen::kCardBackCount; ++i) {
    sprites.push_back({"back" + std::to_string(i), ArtGen::DrawCardBack(i), {}});
  }
  return ArtGen::WriteSpriteSet(folder, "backs", sprites);
}

Platform::Status WriteTables(const std::string& folder) {
  for (int i = 0; i < ArtGen::kTableCount; ++i) {
    const std::string name = "table" + std::to_string(i);
    std::vector<NamedSprite> sprites;
    sprites.push_back({name, ArtGen::DrawTable(i), {}});
    sprites.push_back({name + "_top", ArtGen::DrawTopBar(i), {}});
    if (auto written = ArtGen::WriteSpriteSet(folder, name, sprites); !written) return written;
  }
  return Platform::Status::Ok();
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, layouts;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--layouts" && i + 1 < argc) {
      layouts = argv[++i];
    } else {
      std::fprintf(stderr, "usage: fennic-artgen --out DIR [--layouts DIR]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: fennic-artgen --out DIR [--layouts DIR]\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "fennic-artgen: cannot create %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  Platform::Status status = Platform::Status::Ok();
  for (const ArtGen::FaceStyle& style : ArtGen::FaceStyles()) {
    if (status) status = WriteFaceSet(out, style);
  }
  if (status) status = WriteBacks(out);
  if (status) status = WriteTables(out);
  if (status) status = ArtGen::WriteSpriteSet(out, "ui", ArtGen::DrawUiSprites());
  if (status) status = ArtGen::WriteSpriteSet(out, "avator_0", ArtGen::DrawAvatars());
  if (status) status = ArtGen::WriteSpriteSet(out, "frame_1", ArtGen::DrawFrames());
  if (status) status = ArtGen::WriteSpriteSet(out, "hall", ArtGen::DrawHallSprites());
  if (status && !layouts.empty()) status = ArtGen::WriteLayoutPreviews(out, layouts);
  if (!status) {
    std::fprintf(stderr, "fennic-artgen: %s\n", status.message().c_str());
    return 1;
  }
  return 0;
}
