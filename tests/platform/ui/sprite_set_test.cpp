/*
 * Checks how sprite sets are read from a JSON index and a PNG picture, and how references such as
 * "demo/panel" are resolved. Tests of parsing rules hand SpriteSet::Parse a made-up texture, so no
 * picture file is needed; tests of file handling go through LoadFile with the demo folder or a
 * scratch folder. Errors are compared as text, since they must lead the reader to the file and the
 * JSON path at fault.
 */
#include "platform/ui/sprite_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ui/ui_assets.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

// Binary mode keeps the bytes free of newline translation. A file that cannot be opened gives an
// empty vector instead of an exception.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Carries only a source name and a size, which is enough for the parser to check rectangles
// against; no encoded bytes are set.
std::shared_ptr<const Texture> FakeTexture(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->source = "fake.png";
  texture->width = width;
  texture->height = height;
  return texture;
}

TEST(PngSizeTest, ReadsTheHeaderAndRefusesOtherBytes) {
  std::vector<std::uint8_t> png = ReadBytes(Testing::DemoDir() + "/demo.png");
  auto size = ReadPngSize(png.data(), png.size());
  ASSERT_TRUE(size) << size.error();
  EXPECT_EQ(size->width, 128);
  EXPECT_EQ(size->height, 64);

  // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, so 20 bytes cut off
  // the height.
  EXPECT_FALSE(ReadPngSize(png.data(), 20));
  std::vector<std::uint8_t> wrong = png;
  // Byte 1 is the 'P' of the PNG signature.
  wrong[1] = 'J';
  EXPECT_FALSE(ReadPngSize(wrong.data(), wrong.size()));
  std::vector<std::uint8_t> zero = png;
  // Clears the four width bytes, as a picture of width 0 must be refused even with a valid
  // signature.
  zero[16] = zero[17] = zero[18] = zero[19] = 0;
  EXPECT_FALSE(ReadPngSize(zero.data(), zero.size()));

  auto texture = Texture::FromPngBytes("download", png);
  ASSERT_TRUE(texture);
  EXPECT_EQ((*texture)->width, 128);
  // The texture keeps the encoded file bytes along with the size read from them.
  EXPECT_EQ((*texture)->encoded->size(), png.size());
}

TEST(SpriteSetTest, LoadsRectanglesBordersAndPivots) {
  auto set = SpriteSet::LoadFile(Testing::DemoDir() + "/demo.sprites.json");
  ASSERT_TRUE(set) << set.error();
  EXPECT_EQ((*set)->Name(), "demo");
  ASSERT_EQ((*set)->Sprites().size(), 4u);
  SpritePtr panel = (*set)->Find("panel");
  ASSERT_TRUE(panel);
  // A reference joins the set's name, here "demo" from demo.sprites.json, and the sprite's name
  // with a slash.
  EXPECT_EQ(panel->Reference(), "demo/panel");
  EXPECT_EQ(panel->rect.width, 64);
  EXPECT_TRUE(panel->border.Any());
  EXPECT_EQ(panel->border.left, 16);
  EXPECT_EQ(panel->texture->width, 128);
  SpritePtr icon = (*set)->Find("icon_1");
  EXPECT_EQ(icon->pivotY, 0.0f);
  EXPECT_FALSE(icon->border.Any());
}

TEST(SpriteSetTest, SubSpritesComeInNumericOrder) {
  // The sprites are listed out of order, with near misses among them: "avator_01_3" has another
  // prefix, "avator_0_x" does not end in a number and "avator_0" has no suffix at all.
  auto set = SpriteSet::Parse("avatars", "avatars.sprites.json", R"({ "image": "a.png", "sprites": [
      { "name": "avator_0_10", "rect": [0, 0, 1, 1] }, { "name": "avator_0_2", "rect": [0, 0, 1, 1] },
      { "name": "avator_0_1", "rect": [0, 0, 1, 1] }, { "name": "avator_01_3", "rect": [0, 0, 1, 1] },
      { "name": "avator_0_x", "rect": [0, 0, 1, 1] }, { "name": "avator_0", "rect": [0, 0, 1, 1] } ] })",
                              FakeTexture(4, 4));
  ASSERT_TRUE(set) << set.error();
  std::vector<std::string> names;
  for (const SpritePtr& s : (*set)->SubSprites("avator_0")) names.push_back(s->name);
  // Sorting as text would put "avator_0_10" before "avator_0_2"; the suffix has to be compared as
  // a number.
  EXPECT_EQ(names, (std::vector<std::string>{"avator_0_1", "avator_0_2", "avator_0_10"}));
}

TEST(SpriteSetTest, AnIndexWithoutSpritesIsOneWholePicture) {
  auto set = SpriteSet::Parse("table0", "table0.sprites.json", R"({ "image": "table0.png" })", FakeTexture(30, 20));
  ASSERT_TRUE(set) << set.error();
  // The single sprite takes the set's name and covers the full texture.
  SpritePtr whole = (*set)->Find("table0");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rect.width, 30);
  EXPECT_EQ(whole->rect.height, 20);
}

TEST(SpriteSetTest, MalformedIndexesAreRefused) {
  struct Case {
    const char* sprites;
    const char* message;
  };
  // The texture is 8 x 8, so a width of 9 sticks out. Borders are added up: left 2 and right 1
  // make 3, too much for a sprite 2 wide.
  const Case cases[] = {
      {R"([ { "name": "a", "rect": [0, 0, 9, 4] } ])", "s.json: /sprites/0/rect: rectangle lies outside the 8 x 8"},
      {R"([ { "name": "a", "rect": [0, 0, 2] } ])", "s.json: /sprites/0/rect: expected a list of 4 numbers"},
      {R"([ { "name": "a" } ])", "s.json: /sprites/0: missing required field \"rect\""},
      {R"([ { "name": "a", "rect": [0, 0, 2, 2] }, { "name": "a", "rect": [0, 0, 2, 2] } ])",
       "s.json: /sprites/1/name: sprite \"a\" is listed twice"},
      {R"([ { "name": "a", "rect": [0, 0, 2, 2], "border": { "left": 2, "right": 1 } } ])",
       "s.json: /sprites/0/border: borders are negative or wider than the sprite"},
      {R"({ "name": "a" })", "s.json: /sprites: expected a list, found an object"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({ "image": "x.png", "sprites": )") + c.sprites + "}";
    auto set = SpriteSet::Parse("s", "s.json", text, FakeTexture(8, 8));
    ASSERT_FALSE(set) << c.sprites;
    // Only the start is compared, so a message may go on after the expected text; the full error
    // is printed on a mismatch.
    EXPECT_EQ(set.error().substr(0, std::string(c.message).size()), c.message) << set.error();
  }
}

TEST(SpriteSetTest, AMissingImageIsNamed) {
  Testing::ScratchDir dir;
  const std::string index = dir.Write("gone.sprites.json", R"({ "image": "gone.png" })");
  auto set = SpriteSet::LoadFile(index);
  ASSERT_FALSE(set);
  // The message names both the index entry and the picture, so either end of the broken link can
  // be found.
  EXPECT_NE(set.error().find("gone.sprites.json: /image: "), std::string::npos) << set.error();
  EXPECT_NE(set.error().find("gone.png: cannot be read"), std::string::npos) << set.error();
}

// The pictures named here all exist, so only the rule can refuse them.
TEST(SpriteSetTest, AnImageOutsideTheIndexFolderIsRefused) {
  Testing::ScratchDir dir;
  const std::string outside = dir.Copy(Testing::DemoDir() + "/demo.png", "outside.png");
  std::filesystem::create_directories(dir.Path() + "/pack/art");
  dir.Copy(Testing::DemoDir() + "/demo.png", "pack/art/inner.png");
  // Tries a step up to the parent folder, the path Copy returned and a subfolder; only a bare file
  // name is allowed, so even a picture deeper inside the pack is refused.
  for (const std::string& image : {std::string("../outside.png"), outside, std::string("art/inner.png")}) {
    const std::string index = dir.Write("pack/s.sprites.json", R"({ "image": ")" + image + R"(" })");
    auto set = SpriteSet::LoadFile(index);
    ASSERT_FALSE(set) << image;
    EXPECT_EQ(set.error(), index + ": /image: \"" + image + "\" is not a file name beside the index");
  }
  dir.Copy(Testing::DemoDir() + "/demo.png", "pack/s.png");
  // The same picture beside the index loads, which shows that the refusals came from its location.
  EXPECT_TRUE(SpriteSet::LoadFile(dir.Write("pack/s.sprites.json", R"({ "image": "s.png" })")));
}

TEST(UiAssetsTest, ResolvesSetAndNameAndSaysWhatIsMissing) {
  UiAssets assets;
  ASSERT_TRUE(assets.LoadFolder(Testing::DemoDir()).ok());
  auto panel = assets.ResolveSprite("demo/panel");
  ASSERT_TRUE(panel) << panel.error();
  EXPECT_EQ((*panel)->name, "panel");
  // A missing set, a missing sprite and a reference without a slash each have their own message.
  EXPECT_EQ(assets.ResolveSprite("nope/panel").error(), "sprite set \"nope\" does not exist");
  EXPECT_EQ(assets.ResolveSprite("demo/nope").error(), "sprite set \"demo\" has no sprite \"nope\"");
  EXPECT_EQ(assets.ResolveSprite("panel").error(), "sprite reference \"panel\" is not \"set/name\"");
  // Loading the folder registers clip sets as well as sprite sets.
  EXPECT_TRUE(assets.FindClipSet("demo"));
}

}  // namespace
}  // namespace Platform
