/*
 * Runs layout files through their whole life: a JSON text is parsed into a LayoutFile,
 * instantiated into scene objects, and in some tests cloned. Parsing and instantiating are
 * separate steps, and a fault can surface in either, so the tests check which step refuses a
 * layout and what the error says. The fixture loads the demo assets and language table and
 * registers one behaviour type, since a layout names all of these as plain text. The error tests
 * compare messages, because a message carries the file name and a path to the faulty place.
 */
#include "platform/ui/layout_file.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/clone.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_engine_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace Platform {
namespace {

// A behaviour a layout attaches by name; it records what its fields gave it
// and whether they arrived before Awake.
class ScorePanel final : public Behaviour {
 public:
  // Shared by every instance, so a clone's Awake is counted along with the original's. Being
  // static it outlives a test, which is why SetUp sets it back to zero.
  static inline int awakeCount = 0;
  Ref<Text> title;
  int startScore = 0;
  SpritePtr badge;
  bool fieldsBeforeAwake = false;
  bool awake = false;

  // Runs while the layout is instantiated. A field of the wrong kind, or one naming an object that
  // does not exist, makes the whole Instantiate fail with that field's path.
  void ReadLayoutFields(const LayoutFields& fields) {
    title = fields.ComponentAt<Text>("title");
    startScore = fields.Int("startScore", -1);
    badge = fields.Sprite("badge");
    // Awake sets the flag tested here, so this turns true only if the fields arrive first; in the
    // other order it would stay false.
    fieldsBeforeAwake = !awake;
  }
  void Awake() override {
    awake = true;
    ++awakeCount;
  }
};

class LayoutFileTest : public UiEngineTest {
 protected:
  // The base SetUp comes first because it resets Localization; a language table set before it
  // would be lost. A failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    UiEngineTest::SetUp();
    ASSERT_TRUE(assets.LoadFolder(Testing::DemoDir()).ok());
    auto table = LanguageTable::LoadFile(Testing::DemoDir() + "/Languages.json");
    ASSERT_TRUE(table);
    Localization::SetTable(std::make_shared<LanguageTable>(std::move(*table)));
    // Starts from an empty registry, so ScorePanel is the one type these tests register and a name
    // such as "Ghost" stays unknown.
    BehaviourRegistry::Clear();
    RegisterBehaviourType<ScorePanel>("ScorePanel");
    ScorePanel::awakeCount = 0;
  }
  // The engine goes first, and with it the scene, while the behaviour type is still registered.
  // Only then is the registry emptied for the next test.
  void TearDown() override {
    UiEngineTest::TearDown();
    BehaviourRegistry::Clear();
  }

  // Wraps the JSON of a root object into a complete version 1 file, so a test spells out only the
  // part it is about. The name "t.layout.json" is not read from disk; it is the prefix expected in
  // error messages.
  Result<LayoutFilePtr> ParseRoot(const std::string& root) {
    return LayoutFile::Parse("t.layout.json", R"({ "version": 1, "root": )" + root + "}", assets);
  }

  // Filled in SetUp and passed to every parse, which looks up sprites, clip sets and sounds in it
  // by name.
  UiAssets assets;
};

TEST_F(LayoutFileTest, TheDemoLayoutInstantiatesWithEveryPartWired) {
  auto file = LayoutFile::LoadFile(Testing::DemoDir() + "/demo.layout.json", assets);
  ASSERT_TRUE(file) << file.error();
  auto made = (*file)->Instantiate();
  ASSERT_TRUE(made) << made.error();
  SceneObject& root = **made;
  EXPECT_EQ(root.name(), "DemoPanel");
  EXPECT_TRUE(root.activeInHierarchy());

  EXPECT_EQ(root.Find("Body/Title")->GetComponent<Text>()->text(), "Fennic demo");
  // The root's skin reached the icon although the icon was built after the animator.
  EXPECT_EQ(root.Find("Body/Icon")->GetComponent<Image>()->sprite()->name, "icon_0");
  auto* toggle = root.Find("Body/Buttons/Sound")->GetComponent<Toggle>();
  auto* check = root.Find("Body/Buttons/Sound/Check")->GetComponent<Image>();
  // Compares addresses: the path written in the layout must resolve to the very component in this
  // tree, not to one that merely looks the same.
  EXPECT_EQ(toggle->graphic().Get(), check);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  auto* scroll = root.Find("Body/List")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content().Get(), root.Find("Body/List/Viewport/Content"));
  auto* field = root.Find("Body/Name")->GetComponent<InputField>();
  EXPECT_EQ(field->characterLimit(), 12);
  EXPECT_EQ(field->textComponent().Get(), root.Find("Body/Name/Text")->GetComponent<Text>());
  EXPECT_EQ(root.Find("Body")->transform().size(), (Vector2{900, 1200}));
}

TEST_F(LayoutFileTest, AClonedTreeDrivesItsOwnParts) {
  auto file = LayoutFile::LoadFile(Testing::DemoDir() + "/demo.layout.json", assets);
  ASSERT_TRUE(file) << file.error();
  SceneObject& original = **(*file)->Instantiate();
  SceneObject& copy = CloneTree(original);
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.name(), "DemoPanel");
  // A clone is placed beside its original, under the same parent.
  EXPECT_EQ(copy.parent(), original.parent());
  ASSERT_NE(copy.Find("Body/Buttons/Sound/Check"), nullptr);

  auto* copyToggle = copy.Find("Body/Buttons/Sound")->GetComponent<Toggle>();
  auto* copyCheck = copy.Find("Body/Buttons/Sound/Check")->GetComponent<Image>();
  auto* originalCheck = original.Find("Body/Buttons/Sound/Check")->GetComponent<Image>();
  // References between parts of the tree must be redirected to the copied parts. Had the pointer
  // been copied as it was, the next step would switch off the original's check mark instead.
  EXPECT_EQ(copyToggle->graphic().Get(), copyCheck);
  copyToggle->SetIsOn(false);
  EXPECT_FALSE(copyCheck->enabled());
  EXPECT_TRUE(originalCheck->enabled());
  EXPECT_EQ(copy.Find("Body/List")->GetComponent<ScrollRect>()->content().Get(),
            copy.Find("Body/List/Viewport/Content"));
  EXPECT_EQ(copy.Find("Body/Title")->GetComponent<Text>()->term(), "Demo_Title");
  EXPECT_EQ(copy.Find("Body/Icon")->GetComponent<Image>()->sprite()->name, "icon_0");
  Frames(1);  // the holder the copy was made in is gone at the end of the frame
  EXPECT_EQ(scene().Find("(cloning)"), nullptr);
}

// The title field names a child, and it resolves to that child's Text, so the children must
// already be built when the behaviour reads its fields.
TEST_F(LayoutFileTest, BehavioursAttachByNameAndReadTheirFieldsBeforeAwake) {
  auto file = ParseRoot(R"({ "name": "Score", "components": [
      { "kind": "Behaviour", "type": "ScorePanel",
        "fields": { "title": "Title", "startScore": 250, "badge": "demo/icon_1" } } ],
      "children": [ { "name": "Title", "components": [ { "kind": "Text", "text": "Score" } ] } ] })");
  ASSERT_TRUE(file) << file.error();
  SceneObject& root = **(*file)->Instantiate();
  auto* panel = root.GetComponent<ScorePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->fieldsBeforeAwake);
  EXPECT_TRUE(panel->awake);
  EXPECT_EQ(panel->title.Get(), root.Find("Title")->GetComponent<Text>());
  EXPECT_EQ(panel->startScore, 250);
  EXPECT_EQ(panel->badge->name, "icon_1");

  // A clone copies the behaviour with its state.
  SceneObject& copy = CloneTree(root);
  ASSERT_NE(copy.GetComponent<ScorePanel>(), nullptr);
  EXPECT_EQ(copy.GetComponent<ScorePanel>()->startScore, 250);
  // One Awake from Instantiate and one from CloneTree.
  EXPECT_EQ(ScorePanel::awakeCount, 2);
}

// The parse accepts these files, as only the behaviour knows what kinds of fields it wants. The
// refusal comes from Instantiate, before Awake has run, and takes the partly built tree with it.
TEST_F(LayoutFileTest, ABehaviourRefusingItsFieldsLeavesNothingBuilt) {
  auto file = ParseRoot(R"({ "name": "Score", "components": [
      { "kind": "Behaviour", "type": "ScorePanel", "fields": { "startScore": "many" } } ] })");
  ASSERT_TRUE(file) << file.error();
  auto made = (*file)->Instantiate();
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(), "t.layout.json: /root/components/0/fields/startScore: expected a whole number, found a text");
  EXPECT_EQ(ScorePanel::awakeCount, 0);
  // Destroyed objects leave the scene at the end of a frame, so one frame passes before looking
  // for leftovers.
  Frames(1);
  EXPECT_EQ(scene().Find("Score"), nullptr);

  auto missing = ParseRoot(R"({ "name": "Score", "components": [
      { "kind": "Behaviour", "type": "ScorePanel", "fields": { "title": "Nowhere" } } ] })");
  ASSERT_TRUE(missing);
  EXPECT_EQ((*missing)->Instantiate().error(),
            "t.layout.json: /root/components/0/fields/title: object \"Nowhere\" does not exist");
}

TEST_F(LayoutFileTest, MalformedFilesAreRefusedWithFileAndPlace) {
  struct Case {
    // The JSON of the root object alone; ParseRoot adds the rest of the file.
    const char* root;
    // The start of the expected error, not necessarily all of it.
    const char* message;
  };
  // Places are written as paths with indexes from 0. In the duplicate case, C is child 1 of the
  // root and the second D is child 1 of C, which gives /root/children/1/children/1/name. The
  // object path in the same message, "C/D", leaves out the root's name. References are checked in
  // two steps: the object must exist, and then it must have a component of a fitting kind.
  const Case cases[] = {
      {R"({ "name": "A", "components": [ { "kind": "Sparkle" } ] })",
       "t.layout.json: /root/components/0/kind: unknown component kind \"Sparkle\""},
      {R"({ "components": [] })", "t.layout.json: /root: missing required field \"name\""},
      {R"({ "name": "A", "components": [ { "kind": "ScrollRect" } ] })",
       "t.layout.json: /root/components/0: missing required field \"content\""},
      {R"({ "name": "A", "active": "yes" })", "t.layout.json: /root/active: expected true or false, found a text"},
      {R"({ "name": "A", "rect": { "size": [1, 2, 3] } })",
       "t.layout.json: /root/rect/size: expected a list of 2 numbers, found a list"},
      {R"({ "name": "A", "components": [ { "kind": "Text", "fontSize": 12.5 } ] })",
       "t.layout.json: /root/components/0/fontSize: expected a whole number, found a number"},
      {R"({ "name": "A", "components": [ { "kind": "Behaviour", "type": "Ghost" } ] })",
       "t.layout.json: /root/components/0/type: unknown behaviour type \"Ghost\""},
      {R"({ "name": "A", "children": [ { "name": "B" }, { "name": "C", "children": [ { "name": "D" }, { "name": "D" } ] } ] })",
       "t.layout.json: /root/children/1/children/1/name: duplicate child path \"C/D\""},
      {R"({ "name": "A", "components": [ { "kind": "Image", "sprite": "cards/heart12" } ] })",
       "t.layout.json: /root/components/0/sprite: sprite set \"cards\" does not exist"},
      {R"({ "name": "A", "components": [ { "kind": "Image", "sprite": "demo/heart12" } ] })",
       "t.layout.json: /root/components/0/sprite: sprite set \"demo\" has no sprite \"heart12\""},
      {R"({ "name": "A", "components": [ { "kind": "Animator", "clips": "windows" } ] })",
       "t.layout.json: /root/components/0/clips: clip set \"windows\" does not exist"},
      {R"({ "name": "A", "components": [ { "kind": "Toggle", "graphic": "Check" } ], "children": [ { "name": "Chek" } ] })",
       "t.layout.json: /root/components/0/graphic: object \"Check\" does not exist"},
      {R"({ "name": "A", "components": [ { "kind": "Toggle", "graphic": "Check" } ], "children": [ { "name": "Check" } ] })",
       "t.layout.json: /root/components/0/graphic: object \"Check\" has no Image or RawImage or Text"},
      {R"({ "name": "A", "components": [ { "kind": "Text", "text": "x", "term": "y" } ] })",
       "t.layout.json: /root/components/0/term: a text is either literal"},
      {R"({ "name": "A", "components": [ { "kind": "AudioSource", "clip": "nope" } ] })",
       "t.layout.json: /root/components/0/clip: sound \"nope\" does not exist"},
  };
  for (const Case& c : cases) {
    auto file = ParseRoot(c.root);
    ASSERT_FALSE(file) << c.root;
    // Cuts the error to the length of the expected message, so a longer ending is accepted. An
    // error shorter than that is compared whole and fails.
    EXPECT_EQ(file.error().substr(0, std::string(c.message).size()), c.message) << file.error();
  }
  // The text breaks off in the middle of an object. The first 23 characters are exactly
  // "t.layout.json: not JSON", so any detail the parser adds after them is left open.
  auto notJson = LayoutFile::Parse("t.layout.json", "{ \"root\": { \"name\": ", assets);
  EXPECT_EQ(notJson.error().substr(0, 23), "t.layout.json: not JSON");
  // A number beyond a double's range is refused like broken text, not thrown.
  for (const char* huge : {"2e602", "{ \"version\": 1e999, \"root\": {} }"}) {
    // The largest double is about 1.8e308, so both numbers overflow: one as the whole text, the
    // other inside an object.
    auto tooLarge = LayoutFile::Parse("t.layout.json", huge, assets);
    ASSERT_FALSE(tooLarge) << huge;
    EXPECT_EQ(tooLarge.error(), "t.layout.json: not JSON") << huge;
  }
  // A field missing from the outermost object is reported at the place "/".
  auto noRoot = LayoutFile::Parse("t.layout.json", "{ \"version\": 1 }", assets);
  EXPECT_EQ(noRoot.error(), "t.layout.json: /: missing required field \"root\"");
  auto missingFile = LayoutFile::LoadFile("/nonexistent/x.layout.json", assets);
  EXPECT_EQ(missingFile.error(), "/nonexistent/x.layout.json: cannot be read");
}

TEST_F(LayoutFileTest, UnknownFieldsAreWarnedAboutAndIgnored) {
  // The capture must exist before the parse, since the warnings are logged during it.
  ScopedLogCapture capture;
  auto file = ParseRoot(R"({ "name": "A", "colour": "red", "components": [ { "kind": "Image", "fillAmout": 0.5 } ] })");
  ASSERT_TRUE(file) << file.error();
  EXPECT_TRUE(capture.Contains("t.layout.json: /root: unknown field \"colour\" ignored"));
  EXPECT_TRUE(capture.Contains("t.layout.json: /root/components/0: unknown field \"fillAmout\" ignored"));
}

}  // namespace
}  // namespace Platform
