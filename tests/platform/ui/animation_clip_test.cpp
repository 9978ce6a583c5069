/*
 * Reads animation clip sets from JSON and checks both outcomes: the demo file becomes clips,
 * trigger links and skins, and broken texts are turned down with an error that gives the file and
 * the place. Skins refer to sprites by set and name, so the sprite set has to be in the assets
 * before a clip set is read. Nothing is played here; the tests look only at the loaded data.
 */
#include "platform/ui/animation_clip.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_assets.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

// Holds assets with just the demo sprites in them, which is what the skins of the demo clip set
// need in order to resolve.
class ClipSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sprites = SpriteSet::LoadFile(Testing::DemoDir() + "/demo.sprites.json");
    ASSERT_TRUE(sprites) << sprites.error();
    assets.AddSpriteSet(*sprites);
  }
  UiAssets assets;
};

TEST_F(ClipSetTest, LoadsClipsTriggersAndSkins) {
  auto set = AnimationClipSet::LoadFile(Testing::DemoDir() + "/demo.clips.json", assets);
  ASSERT_TRUE(set) << set.error();
  EXPECT_EQ((*set)->Name(), "demo");
  const AnimationClip* appear = (*set)->ClipForTrigger("Appear");
  ASSERT_NE(appear, nullptr);
  EXPECT_EQ(appear->name, "Appear");
  EXPECT_FLOAT_EQ(appear->duration, 0.42f);
  ASSERT_EQ(appear->tracks.size(), 2u);
  EXPECT_EQ(appear->tracks[0].target, "Body");
  EXPECT_EQ(appear->tracks[0].property, ClipProperty::Scale);
  EXPECT_EQ(appear->tracks[0].keys[1].ease, Ease::OutBack);
  ASSERT_EQ(appear->events.size(), 1u);
  EXPECT_EQ(appear->events[0].name, "Shown");
  // A trigger without a clip gives null rather than an error, so callers have to test the result.
  EXPECT_EQ((*set)->ClipForTrigger("Action"), nullptr);
  EXPECT_TRUE((*set)->FindClip("Pulse")->loop);
  const ClipSkin* red = (*set)->FindSkin("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->at("Body/Icon")->name, "icon_0");
  EXPECT_EQ((*set)->DefaultClip(), nullptr);
}

TEST_F(ClipSetTest, MalformedClipSetsAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Every text breaks one rule, so the error can only be about that one. Places count from zero:
  // /clips/1/name is the name of the second clip.
  const Case cases[] = {
      {R"({ "clips": [ { "name": "A", "duration": 1 } ], "triggers": { "Go": "B" } })",
       "c.json: /triggers/Go: clip \"B\" does not exist"},
      {R"({ "clips": [ { "name": "A", "duration": 1 } ], "skins": { "s": { "X": "nope/icon_0" } } })",
       "c.json: /skins/s/X: sprite set \"nope\" does not exist"},
      {R"({ "clips": [ { "name": "A", "duration": 1, "tracks": [ { "property": "size", "keys": [] } ] } ] })",
       "c.json: /clips/0/tracks/0/property: unknown value \"size\""},
      {R"({ "clips": [ { "name": "A", "duration": 1, "tracks": [ { "property": "alpha",
            "keys": [ { "time": 0, "value": 1, "ease": "Wobbly" } ] } ] } ] })",
       "c.json: /clips/0/tracks/0/keys/0/ease: unknown ease \"Wobbly\""},
      {R"({ "clips": [ { "name": "A", "duration": 1, "tracks": [ { "property": "alpha",
            "keys": [ { "time": 2, "value": 1 } ] } ] } ] })",
       "c.json: /clips/0/tracks/0/keys/0/time: key time lies outside"},
      {R"({ "clips": [ { "name": "A", "duration": 1, "tracks": [ { "property": "scale",
            "keys": [ { "time": 0, "value": 1 } ] } ] } ] })",
       "c.json: /clips/0/tracks/0/keys/0/value: expected a list of 2 numbers, found a number"},
      {R"({ "clips": [ { "name": "A" } ] })", "c.json: /clips/0: missing required field \"duration\""},
      {R"({ "clips": [ { "name": "A", "duration": 1 }, { "name": "A", "duration": 2 } ] })",
       "c.json: /clips/1/name: clip \"A\" is listed twice"},
      {R"({ "clips": [], "defaultClip": "Idle" })", "c.json: /defaultClip: clip \"Idle\" does not exist"},
  };
  for (const Case& c : cases) {
    // The second argument is used only as the name that opens each error; the text itself comes
    // from the case, not from disk.
    auto set = AnimationClipSet::Parse("c", "c.json", c.text, assets);
    ASSERT_FALSE(set) << c.text;
    // Only the start is compared, as some expected messages stop before the details, such as the
    // one for a key time outside its clip. An error shorter than the expected text is returned
    // whole by substr and simply fails to match.
    EXPECT_EQ(set.error().substr(0, std::string(c.message).size()), c.message) << set.error();
  }
}

}  // namespace
}  // namespace Platform
