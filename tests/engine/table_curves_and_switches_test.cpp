// The flight curves and the two image-switch widgets.

#include <gtest/gtest.h>

#include "engine/controller/cards/image_switches.h"
#include "engine/controller/cards/math_utils.h"
#include "engine/controller/cards/table_random.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace Tessary::Controller::Testing {
namespace {

using Platform::Vector3;

TEST(MathUtilsTest, TheBezierRunsFromTheFirstPointToTheLastPulledByTheMiddleOne) {
  const Vector3 a{0.0f, 0.0f, 0.0f}, b{100.0f, 200.0f, 0.0f}, c{200.0f, 0.0f, 10.0f};
  EXPECT_EQ(MathUtils::EvaluateBezierValue(a, b, c, 0.0f), a);
  EXPECT_EQ(MathUtils::EvaluateBezierValue(a, b, c, 1.0f), c);
  // Halfway the three points weigh 0.25, 0.5 and 0.25: x is 50 + 50 = 100, y is 0.5 * 200 = 100
  // and z is 0.25 * 10 = 2.5.
  EXPECT_EQ(MathUtils::EvaluateBezierValue(a, b, c, 0.5f), Vector3(100.0f, 100.0f, 2.5f));
  // A parameter outside 0 to 1 is held at the nearer end, so the curve never runs past its end
  // points.
  EXPECT_EQ(MathUtils::EvaluateBezierValue(a, b, c, -3.0f), a);
  EXPECT_EQ(MathUtils::EvaluateBezierValue(a, b, c, 7.0f), c);
}

TEST(MathUtilsTest, TheScaleBumpIsOneAtBothEndsAndPeaksHalfway) {
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, 0.5f), 1.3f);
  // The values fit 1 + 4 * 0.3 * t * (1 - t): at a quarter that is 1 + 1.2 * 0.1875 = 1.225, and
  // at a half 1.3.
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, 0.25f), 1.225f);
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::EvaluateQuadraticValue(0.3f, -1.0f), 1.0f);
}

TEST(MathUtilsTest, RandomValuesStayWithinTheirRange) {
  // A fixed seed keeps the run repeatable.
  TableRandom::Seed(3);
  // Each starts beyond the opposite end of the range, so the first draw replaces both.
  float low = 10.0f, high = -10.0f;
  for (int i = 0; i < 2000; ++i) {
    const float value = MathUtils::GetRandomBetween(-2.0f, 3.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LE(value, 3.0f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // The range is 5 wide, so each end strip of 0.1 is a fiftieth of it; 2000 even draws should
  // reach both.
  EXPECT_LT(low, -1.9f);
  EXPECT_GT(high, 2.9f);
  // A range with equal ends is allowed and gives that value.
  EXPECT_EQ(MathUtils::GetRandomBetween(4.0f, 4.0f), 4.0f);
}

// A sprite with nothing but a name, which is how the tests below tell sprites apart.
Platform::SpritePtr Named(const char* name) {
  auto sprite = std::make_shared<Platform::Sprite>();
  sprite->name = name;
  return sprite;
}

TEST(ImageSwitchTest, TheSwitchShowsOneOfItsTwoSpritesOverTheImagesOwn) {
  Platform::Engine engine;
  Platform::SceneObject& object = Platform::SceneObject::Create("Sound");
  Platform::Image& image = object.AddComponent<Platform::Image>();
  image.SetSprite(Named("plain"));
  SwitchSpriteComponent& toggle = object.AddComponent<SwitchSpriteComponent>();
  toggle.TrueSprite = Named("on");
  toggle.FalseSprite = Named("off");
  toggle.UpdateSwitchImg(true);
  EXPECT_EQ(image.activeSprite()->name, "on");
  toggle.UpdateSwitchImg(false);
  EXPECT_EQ(image.activeSprite()->name, "off");
  // The switch sets only the override; the image's own sprite stays underneath.
  EXPECT_EQ(image.sprite()->name, "plain");
}

TEST(ImageSwitchTest, TheTextSwitchShowsTheFirstMatchingSpriteOrClearsTheOverride) {
  Platform::Engine engine;
  Platform::SceneObject& object = Platform::SceneObject::Create("Rank");
  Platform::Image& image = object.AddComponent<Platform::Image>();
  image.SetSprite(Named("plain"));
  TextSwitchSpriteComponent& icons = object.AddComponent<TextSwitchSpriteComponent>();
  // "gold" is listed twice to show that the earlier entry wins.
  icons.Sprites = {{"gold", Named("gold1")}, {"silver", Named("silver")}, {"gold", Named("gold2")}};
  icons.UpdateSwitchImg("gold");
  EXPECT_EQ(image.activeSprite()->name, "gold1");
  icons.UpdateSwitchImg("silver");
  EXPECT_EQ(image.activeSprite()->name, "silver");
  // No entry matches, so the override becomes null and the image falls back to its own sprite
  // instead of keeping "silver".
  icons.UpdateSwitchImg("bronze");
  EXPECT_EQ(image.overrideSprite(), nullptr);
  EXPECT_EQ(image.activeSprite()->name, "plain");
}

}  // namespace
}  // namespace Tessary::Controller::Testing
