/*
 * Runs parsed scripts against a real engine and checks what the scene, the input and the hooks
 * saw. The fixture builds a small layout, attaches a recorder that samples input on each update,
 * and counts button clicks. Run then steps the engine until the script finishes, so the tests can
 * look at recorded frames, dumped JSON or the runner's failure afterwards. Script coordinates are
 * design units, twice the screen pixels here.
 */
#include "platform/ui/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/text.h"
#include "tests/support/temp_folder.h"

namespace Platform {
namespace {

// A canvas at the design size shown in a half-size window (scale 0.5), with
// a button whose top left is at design (100, 200), and a hidden panel.
constexpr const char* kLayout = R"({ "version": 1, "root": {
  "name": "UIRoot",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "kind": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                    "referenceResolution": [1242, 2208], "matchWidthOrHeight": 0 } ],
  "children": [
    { "name": "Button",
      "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": [100, -200], "size": [200, 100] },
      "components": [ { "kind": "Image", "color": "#FFFFFFFF" }, { "kind": "Button" } ],
      "children": [ { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                      "components": [ { "kind": "Text", "text": "Go", "raycastTarget": false } ] } ] },
    { "name": "Hidden", "active": false, "rect": { "size": [10, 10] } }
  ] } })";

// What the frames saw of the input, one entry per frame.
class InputRecorder final : public Behaviour {
 public:
  // The three key flags watch the Return key alone; text and pointer are taken as the frame had
  // them.
  struct Seen {
    std::int64_t frame;
    bool keyDown, keyHeld, keyUp;
    std::string text;
    bool pointerHeld;
    Vector2 pointer;
  };
  void Update() override {
    const Input& input = Engine::Current().input();
    seen.push_back({Time::frameCount(), input.GetKeyDown(KeyCode::Return), input.GetKey(KeyCode::Return),
                    input.GetKeyUp(KeyCode::Return), input.textThisFrame(), input.pointerHeld(),
                    input.pointerPosition()});
  }
  std::vector<Seen> seen;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>();
    // 621 / 1242 and 1104 / 2208 are both 0.5, so the scale is the same whichever axis the scaler
    // follows.
    engine->scene().SetScreenSize({621.0f, 1104.0f});
    auto layout = LayoutFile::Parse("t.layout.json", kLayout, assets);
    // A fatal failure in SetUp makes the test framework skip the test body, so the pointers below
    // are never used unset.
    ASSERT_TRUE(layout) << layout.error();
    file = *layout;
    auto root = file->Instantiate();
    ASSERT_TRUE(root) << root.error();
    recorder = &(*root)->AddComponent<InputRecorder>();
    button = (*root)->Find("Button")->GetComponent<Button>();
    // The label changes on the click itself, which lets a later dump command prove that it ran
    // after the click was handled.
    button->onClick().AddListener([this] {
      ++clicks;
      button->sceneObject().Find("Label")->GetComponent<Text>()->SetText("Gone");
    });
  }

  // Runs the script until it finishes (or `frames` frames went by).
  ScriptRunner& Run(const std::string& text, ScriptRunner::Hooks hooks = {}, int frames = 600) {
    auto commands = ParseScript(text, "t.txt");
    EXPECT_TRUE(commands) << commands.error();
    // Records the quit frame unless the test brings its own quit hook; quitFrame stays at -1 when
    // the script never quits.
    if (!hooks.quit) hooks.quit = [this] { quitFrame = Time::frameCount(); };
    runner = std::make_unique<ScriptRunner>(*engine, std::move(commands).value(), std::move(hooks));
    // The frame limit keeps a script that never ends from hanging the test. Reaching it is not
    // reported here, so callers check the outcome themselves.
    for (int i = 0; i < frames && !runner->Finished(); ++i) engine->Step();
    return *runner;
  }

  TestSupport::TempFolder folder;
  UiAssets assets;
  LayoutFilePtr file;
  // Members are destroyed in reverse order, so the runner goes before the engine it was given, and
  // the engine before the assets and layout.
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptRunner> runner;
  // Borrowed from the scene, so this and the button pointer are valid only while the engine lives.
  InputRecorder* recorder = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  std::int64_t quitFrame = -1;
};

TEST_F(ScriptRunnerTest, ATapInDesignUnitsHitsTheButtonAndTheNextCommandSeesIt) {
  const std::string dump = (folder / "after.json").string();
  // The button covers design x 100 to 300 and y 200 to 300, so (120, 380) misses and (150, 250)
  // hits.
  Run("tap 120 380\ntap 150 250\ndump " + dump + "\nquit\n");
  EXPECT_EQ(clicks, 1);  // the first tap is below the button
  EXPECT_TRUE(runner->QuitCalled());
  const auto tree = nlohmann::json::parse(TestSupport::ReadFile(dump));
  EXPECT_EQ(tree["screen"]["scale"], 0.5);
  // The checks below run only for paths that turn up, so this flag catches a dump without the
  // label.
  bool sawLabel = false;
  for (const auto& object : tree["objects"]) {
    if (object["path"] == "UIRoot/Button") {
      // The dump gives rectangles in design units, not halved to screen pixels.
      EXPECT_EQ(object["rect"], nlohmann::json::parse("[100, 200, 200, 100]"));
      EXPECT_TRUE(object["visible"].get<bool>());
    }
    if (object["path"] == "UIRoot/Button/Label") {
      sawLabel = true;
      EXPECT_EQ(object["text"], "Gone");
    }
    if (object["path"] == "UIRoot/Hidden") {
      EXPECT_FALSE(object["active"].get<bool>());
      EXPECT_FALSE(object["visible"].get<bool>());
      EXPECT_FALSE(object.contains("text"));
    }
  }
  EXPECT_TRUE(sawLabel);
}

TEST_F(ScriptRunnerTest, FramesAndWaitsCountOnTheFrameClock) {
  std::int64_t startFrame = -1;
  ScriptRunner::Hooks hooks;
  hooks.screenshot = [&](const std::string&) {
    // The hook serves as a frame stamp: the screenshot command runs first and returns Ok, so the
    // script goes on.
    startFrame = Time::frameCount();
    return Status::Ok();
  };
  Run("screenshot start.png\nframes 10\nwait 1\nframes 0\nwait 0\nquit\n", std::move(hooks));
  ASSERT_GE(startFrame, 0);
  // Ten frames, then the first frame whose time is a second later: 60 frames at 60 fps.
  EXPECT_EQ(quitFrame - startFrame, 70);
}

TEST_F(ScriptRunnerTest, ADragPressesMovesAcrossAndReleases) {
  Run("drag 100 1000 100 200 0.5\nquit\n");
  std::vector<float> heldY;
  for (const auto& seen : recorder->seen)
    if (seen.pointerHeld) heldY.push_back(seen.pointer.y);
  // Half a second of moves at 60 fps, in screen pixels (design / 2), moving up the screen.
  ASSERT_GE(heldY.size(), 30u);
  // The pointer's y counts down from the top: design 1000 is pixel 500, and the end at 200 is
  // pixel 100.
  EXPECT_FLOAT_EQ(heldY.front(), 500.0f);
  // Sorted when read backwards means y never grows from one held frame to the next.
  EXPECT_TRUE(std::is_sorted(heldY.rbegin(), heldY.rend()));
  EXPECT_FALSE(recorder->seen.back().pointerHeld);
  // The pointer stays at the end point after the release.
  EXPECT_FLOAT_EQ(recorder->seen.back().pointer.y, 100.0f);
}

TEST_F(ScriptRunnerTest, KeysAreHeldForAFrameAndTextArrivesWhole) {
  Run("key return\ntype héllo wörld\nquit\n");
  int downs = 0, ups = 0, held = 0;
  std::string typed;
  for (const auto& seen : recorder->seen) {
    downs += seen.keyDown;
    ups += seen.keyUp;
    held += seen.keyHeld;
    typed += seen.text;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  // The frame that reports the key up no longer counts as held, so press and release span two
  // frames with one held.
  EXPECT_EQ(held, 1);
  // Text is joined over all frames, so a lost, split or repeated character would show, including
  // those of more than one byte.
  EXPECT_EQ(typed, "héllo wörld");
}

TEST_F(ScriptRunnerTest, AFailingCommandStopsTheScriptWithItsLine) {
  ScriptRunner::Hooks hooks;
  hooks.screenshot = [](const std::string&) { return Status::Fail("disk full"); };
  ScopedLogCapture log;
  Run("frames 1\nscreenshot a.png\nquit\n", std::move(hooks));
  EXPECT_TRUE(runner->Finished());
  EXPECT_FALSE(runner->QuitCalled());
  EXPECT_EQ(runner->Failure().message(), "2: disk full");
  EXPECT_TRUE(log.Contains("line 2: disk full"));

  // Without a display there is nothing to take a screenshot of, and an
  // unwritable dump is a failure too.
  Run("screenshot a.png\n");
  EXPECT_FALSE(runner->Failure().ok());
  Run("dump /nonexistent-folder/fennic/tree.json\n");
  EXPECT_FALSE(runner->Failure().ok());
}

}  // namespace
}  // namespace Platform
