// The pieces an image is cut into, checked as geometry.

#include "platform/sdl/image_mesh.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace Platform {
namespace {

float FanArea(const std::vector<TexturedVertex>& fan) {
  float area = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vector2 a = fan[i].local - fan[0].local, b = fan[i + 1].local - fan[0].local;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

std::shared_ptr<Sprite> MakeSprite(SpriteBorder border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "s";
  sprite->rect = {10, 20, 64, 64};
  sprite->border = border;
  return sprite;
}

class ImageMeshTest : public ::testing::Test {
 protected:
  Engine engine;
  Image& image = SceneObject::Create("Image").AddComponent<Image>();
  ImageMesh mesh;
};

TEST_F(ImageMeshTest, RadialFillsCoverTheirShareOfASquare) {
  // In a square, equal angles from the middle sweep equal areas at every
  // multiple of 45 degrees; from a corner or an edge, at 90 and 45.
  const Rect square{-50, -50, 100, 100};
  image.SetType(ImageType::Filled);
  const struct {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  } cases[] = {
      {FillMethod::Radial360, 0, true, 0.125f},  {FillMethod::Radial360, 1, false, 0.375f},
      {FillMethod::Radial360, 2, true, 0.5f},    {FillMethod::Radial360, 3, true, 0.875f},
      {FillMethod::Radial180, 0, true, 0.5f},    {FillMethod::Radial180, 3, false, 0.5f},
      {FillMethod::Radial90, 0, true, 0.5f},     {FillMethod::Radial90, 2, false, 0.5f},
  };
  for (const auto& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    BuildImageMesh(image, square, mesh);
    EXPECT_TRUE(mesh.quads.empty());
    EXPECT_NEAR(FanArea(mesh.fan), 10000.0f * c.amount, 1.0f)
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
  image.SetFillAmount(0.0f);
  BuildImageMesh(image, square, mesh);
  EXPECT_TRUE(mesh.quads.empty() && mesh.fan.empty());
  image.SetFillAmount(1.0f);
  BuildImageMesh(image, square, mesh);
  ASSERT_EQ(mesh.quads.size(), 1u);
}

TEST_F(ImageMeshTest, AClockwiseFillFromTheBottomSweepsTowardsTheLeft) {
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(0);
  image.SetFillAmount(0.25f);
  BuildImageMesh(image, {-50, -50, 100, 100}, mesh);
  for (const TexturedVertex& v : mesh.fan) {
    EXPECT_LE(v.local.x, 0.001f);
    EXPECT_LE(v.local.y, 0.001f);
  }
}

TEST_F(ImageMeshTest, NineSlicesKeepBordersAndShrinkThemTogetherWhenTooSmall) {
  image.SetType(ImageType::Sliced);
  image.SetSprite(MakeSprite({16, 8, 16, 24}));  // left, bottom, right, top
  BuildImageMesh(image, {0, 0, 300, 200}, mesh);
  ASSERT_EQ(mesh.quads.size(), 9u);
  const TexturedQuad& bottomLeft = mesh.quads[0];
  EXPECT_EQ(bottomLeft.local, (Rect{0, 0, 16, 8}));
  // Its texture part is the sprite's lower left corner (texture rows run down).
  EXPECT_EQ(bottomLeft.uv, (Rect{10, 20 + 64 - 8, 16, 8}));
  const TexturedQuad& topRight = mesh.quads[8];
  EXPECT_EQ(topRight.local, (Rect{284, 176, 16, 24}));
  EXPECT_EQ(topRight.uv, (Rect{10 + 48, 20, 16, 24}));
  // Narrower than both side borders: they share the width in proportion.
  BuildImageMesh(image, {0, 0, 16, 200}, mesh);
  EXPECT_FLOAT_EQ(mesh.quads[0].local.width, 8.0f);
  // Without borders a sliced image is a simple one.
  image.SetSprite(MakeSprite({}));
  BuildImageMesh(image, {0, 0, 300, 200}, mesh);
  EXPECT_EQ(mesh.quads.size(), 1u);
}

TEST_F(ImageMeshTest, TilesRepeatAtTheSpriteSizeAndCutTheLastOnes) {
  image.SetType(ImageType::Tiled);
  image.SetSprite(MakeSprite({}));
  BuildImageMesh(image, {0, 0, 160, 100}, mesh);
  ASSERT_EQ(mesh.quads.size(), 6u);  // 3 across (64, 64, 32) by 2 up (64, 36)
  const TexturedQuad& corner = mesh.quads.back();
  EXPECT_EQ(corner.local, (Rect{128, 64, 32, 36}));
  EXPECT_EQ(corner.uv, (Rect{10, 20 + 64 - 36, 32, 36}));
  // A huge area of tiny tiles stops at a bound instead of costing the frame.
  BuildImageMesh(image, {0, 0, 64 * 1000, 64 * 1000}, mesh);
  EXPECT_LE(mesh.quads.size(), 4096u);
}

TEST_F(ImageMeshTest, PreservedAspectFitsTheSpriteByThePivot) {
  image.SetSprite(MakeSprite({}));
  image.SetPreserveAspect(true);
  image.transform().SetPivot({0, 0.5f});
  BuildImageMesh(image, {0, -50, 300, 100}, mesh);
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.quads[0].local, (Rect{0, -50, 100, 100}));
}

}  // namespace
}  // namespace Platform
