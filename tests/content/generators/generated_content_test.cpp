// The generated art and sounds: every name the tables ask for is there, the
// pictures decode, and the face sets differ where they are meant to.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/sdl/png_file.h"
#include "tests/platform/sdl/binary_dir.h"

namespace {

std::string GeneratedFolder(const std::string& kind) { return Platform::Testing::GeneratedContentDir() + "/" + kind; }

// A decoded picture with the place of each named sprite in it, as x, y, width and height in
// pixels.
struct SpriteSheet {
  Platform::RgbaImage image;
  std::map<std::string, std::array<int, 4>> rects;

  // Takes coordinates relative to the sprite's own corner: with a rect of {240, 0, 240, 336},
  // At(name, 120, 10) reads the sheet's pixel (360, 10). An unknown name throws, and x and y are
  // not checked against the rect.
  Platform::Rgba8 At(const std::string& sprite, int x, int y) const {
    const auto& r = rects.at(sprite);
    return image.At(r[0] + x, r[1] + y);
  }
};

// Reads the index and the picture that share the name `set`, and checks that they belong together.
// It returns a value, so it has to use EXPECT; the ASSERT macros work only in void functions.
SpriteSheet LoadSheet(const std::string& set) {
  SpriteSheet sheet;
  const std::string base = GeneratedFolder("sprites") + "/" + set;
  std::ifstream in(base + ".sprites.json");
  EXPECT_TRUE(in.good()) << base;
  // With exceptions switched off, bad JSON gives a discarded value, which the next line reports
  // together with the path.
  const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(index.is_discarded()) << base;
  EXPECT_EQ(index.value("image", ""), set + ".png");
  auto image = Platform::ReadPng(base + ".png");
  EXPECT_TRUE(image.ok()) << image.error();
  if (image) sheet.image = std::move(image.value());
  for (const auto& sprite : index["sprites"]) {
    const auto rect = sprite["rect"].get<std::array<int, 4>>();
    // The sum is one past the sprite's last column, so equality is allowed: x 240 with width 240
    // just fits a sheet 480 wide.
    EXPECT_LE(rect[0] + rect[2], sheet.image.width) << sprite["name"];
    EXPECT_LE(rect[1] + rect[3], sheet.image.height) << sprite["name"];
    sheet.rects[sprite["name"].get<std::string>()] = rect;
  }
  return sheet;
}

const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};

// Red has to be strong and the other channels weak, so white paper fails on green and blue, and
// black ink fails on red.
bool IsReddish(Platform::Rgba8 c) { return c.r > 150 && c.g < 110 && c.b < 120; }

TEST(GeneratedArtTest, EveryFaceSetHoldsTheFiftyTwoFacesTheBackAndTheSuitSymbols) {
  for (int set = 0; set < 4; ++set) {
    const SpriteSheet sheet = LoadSheet("front" + std::to_string(set));
    EXPECT_TRUE(sheet.rects.count("card_back")) << set;
    for (const char* suit : kSuits) {
      EXPECT_TRUE(sheet.rects.count(suit)) << set << " " << suit;
      // Rank 1 is the ace and 13 the king, giving names from "spade1" to "diamond13".
      for (int rank = 1; rank <= 13; ++rank) {
        const std::string name = std::string(suit) + std::to_string(rank);
        // Has to stop the test on failure, because the lookups below throw on a missing name.
        ASSERT_TRUE(sheet.rects.count(name)) << set << " " << name;
        const auto& r = sheet.rects.at(name);
        EXPECT_EQ(r[2], 240);
        EXPECT_EQ(r[3], 336);
        // Rounded corners are see-through, the middle of the card is not.
        EXPECT_EQ(sheet.At(name, 0, 0).a, 0) << name;
        // Halfway across and ten pixels down: clear of the rounded corners, yet close to the top
        // edge.
        EXPECT_EQ(sheet.At(name, 120, 10).a, 255) << name;
      }
    }
  }
}

TEST(GeneratedArtTest, BacksAndTablesAreAllThere) {
  const SpriteSheet backs = LoadSheet("backs");
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(backs.rects.count("back" + std::to_string(i))) << i;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "table" + std::to_string(i);
    const SpriteSheet table = LoadSheet(name);
    ASSERT_TRUE(table.rects.count(name));
    ASSERT_TRUE(table.rects.count(name + "_top"));
    // Tables are opaque everywhere.
    EXPECT_EQ(table.At(name, 0, 0).a, 255);
    EXPECT_EQ(table.At(name, 300, 500).a, 255);
  }
}

// Reads the same pixel from different sets. (120, 168) is the exact centre of a 240 by 336 card,
// where an ace has its symbol.
TEST(GeneratedArtTest, TheFaceSetsDifferWhereTheyAreMeantTo) {
  const SpriteSheet classic = LoadSheet("front0");
  const SpriteSheet fourColour = LoadSheet("front2");
  const SpriteSheet dark = LoadSheet("front3");
  // The centre pip of the five and the middle of an ace are ink.
  const Platform::Rgba8 classicClub = classic.At("club1", 120, 168);
  const Platform::Rgba8 greenClub = fourColour.At("club1", 120, 168);
  // The three channels add up to 0 for black and 765 for white, so a sum under 150 means less than
  // 50 per channel on average.
  EXPECT_LT(classicClub.r + classicClub.g + classicClub.b, 150);
  // The margin of 40 rules out greys, whose channels are about equal.
  EXPECT_GT(greenClub.g, greenClub.r + 40);
  const Platform::Rgba8 blueDiamond = fourColour.At("diamond1", 120, 168);
  EXPECT_GT(blueDiamond.b, blueDiamond.r + 40);
  EXPECT_TRUE(IsReddish(classic.At("heart1", 120, 168)));
  // Classic paper is white, the dark set's is dark.
  const Platform::Rgba8 paper = classic.At("spade2", 60, 168);
  // A quarter of the way across at mid-height, the test relies on a two showing bare paper.
  const Platform::Rgba8 darkPaper = dark.At("spade2", 60, 168);
  // White is 765, so this leaves a total of 25 for all three channels together.
  EXPECT_GT(paper.r + paper.g + paper.b, 740);
  EXPECT_LT(darkPaper.r + darkPaper.g + darkPaper.b, 150);
}

TEST(GeneratedSoundTest, EverySoundIsAMonoPcmWaveWithSamples) {
  std::vector<std::string> names = {"ButtonClick", "Error", "Move", "MoveToWaste", "MoveToPack",
                                    "Win",         "Hint",  "WindowClose", "WindowOpen"};
  for (int i = 0; i < 8; ++i) names.push_back("MoveToAce_" + std::to_string(i));
  for (const std::string& name : names) {
    std::ifstream in(GeneratedFolder("sounds") + "/" + name + ".wav", std::ios::binary);
    ASSERT_TRUE(in.good()) << name;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A plain PCM wave header takes 44 bytes, so this asks for more than 500 samples of 16 bits.
    // It also makes the fixed offsets read below valid.
    ASSERT_GT(bytes.size(), 44u + 1000u) << name;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    // The low byte of the little-endian channel count in the plain header.
    EXPECT_EQ(bytes[22], 1) << "mono";
    // Not silence: some sample is loud.
    int loudest = 0;
    // Steps through whole 16-bit samples; the i + 1 test drops an odd byte at the end.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
      // The low byte comes first. Each char goes through uint8_t because a signed char above 0x7F
      // would spread its sign over the upper bits. The bytes 0x00, 0x80 give -32768.
      const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                               (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
      loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    // About a quarter of the 16-bit full scale of 32767.
    EXPECT_GT(loudest, 8000) << name;
  }
}

}  // namespace
