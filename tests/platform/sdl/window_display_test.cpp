// The window on SDL's dummy video driver, which needs no display: it draws,
// keeps its last frame, and turns SDL's events into the engine's.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/sdl/display.h"
#include "platform/sdl/internal/window_events.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "tests/platform/sdl/display_fixture.h"

namespace Platform::Testing {
namespace {

// Drives a window display with pushed SDL events and checks what comes out the other side: button
// clicks, keyboard events, pause and focus callbacks, a quit request and captured pixels. The
// fixture attaches a fresh display to a fresh engine and builds a canvas holding one red button,
// with a recorder on the canvas for the callbacks. Pushed events wait in SDL's queue until the
// engine steps, so a test has to step before it looks at a result. Two plain tests need no window
// and call the size calculation and the event translation directly.
class AppNews final : public Behaviour {
 public:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationFocus(bool focused) override { focuses.push_back(focused); }
  std::vector<bool> pauses;
  std::vector<bool> focuses;
};

class WindowDisplayTest : public ::testing::Test {
 protected:
  // The driver variable must be set before the display is created, because SDL reads it when video
  // starts. If creation fails, the assertion leaves SetUp early and gtest skips the test body but
  // still runs TearDown, which copes with a null display.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine = std::make_unique<Engine>();
    auto made = Display::Create(DisplayOptions{});
    ASSERT_TRUE(made.ok()) << made.error();
    display = std::move(made.value());
    display->Attach(*engine);
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.transform().SetAnchorMin({0, 0});
    canvas.transform().SetAnchorMax({1, 1});
    canvas.transform().SetSizeDelta({0, 0});
    canvas.AddComponent<CanvasScaler>();
    news = &canvas.AddComponent<AppNews>();
    // A button covering the top-left quarter of the design screen.
    SceneObject& button = SceneObject::Create("Button", &canvas);
    // Anchors count up from the bottom, while pixels count down from the top. In a 621 x 1104
    // window the button therefore spans x 0 to 310.5 and y 0 to 552: (100, 100) is on it and (500,
    // 100) is beside it.
    button.transform().SetAnchorMin({0, 0.5f});
    button.transform().SetAnchorMax({0.5f, 1});
    button.transform().SetSizeDelta({0, 0});
    button.AddComponent<Image>().SetColor(Color(1, 0, 0));
    button.AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
  }
  void TearDown() override {
    // The engine goes first, while the display attached to it still exists. Left to the destructor
    // the order would be reversed, since members die in reverse order of declaration.
    engine.reset();
    display.reset();
  }

  // Motion and button data are different members of SDL's event union, so the coordinates must go
  // into the one that matches the type.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }
  static void PushWindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<Display> display;
  AppNews* news = nullptr;
  int clicks = 0;
};

TEST_F(WindowDisplayTest, OpensPortraitAtTheDefaultSizeAndKeepsItsLastFrame) {
  EXPECT_EQ(display->kind(), DisplayKind::Window);
  EXPECT_EQ(display->size(), (Vector2{621, 1104}));
  EXPECT_EQ(engine->scene().screenSize(), (Vector2{621, 1104}));
  engine->Step();
  auto frame = display->CaptureLastFrame();
  ASSERT_TRUE(frame.ok()) << frame.error();
  EXPECT_PIXEL(frame.value(), 100, 100, (Rgba8{255, 0, 0, 255}));
  EXPECT_PIXEL(frame.value(), 500, 100, (Rgba8{0, 0, 0, 255}));
}

TEST_F(WindowDisplayTest, TheMouseTouchesLikeAFinger) {
  engine->Step();
  PushMouse(SDL_MOUSEMOTION, 100, 100);
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  // The release lands two pixels right and one down from the press, and must still count as a
  // click.
  PushMouse(SDL_MOUSEBUTTONUP, 102, 101);
  engine->Step();  // the events are read at the end of this frame
  EXPECT_EQ(clicks, 0);
  engine->Step();  // and handled at the start of the next
  EXPECT_EQ(clicks, 1);
  PushMouse(SDL_MOUSEBUTTONDOWN, 500, 100);  // outside the button
  PushMouse(SDL_MOUSEBUTTONUP, 500, 100);
  engine->RunFrames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowDisplayTest, TheClickThatFocusesTheWindowCounts) {
  // Pushed events go straight into the queue, past the point where SDL would discard a focusing
  // click, so the hint has to be checked separately.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH), "1");
  engine->Step();
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  engine->Step();
  // The window manager sends the focus with the press that gave it.
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  PushMouse(SDL_MOUSEBUTTONUP, 100, 100);
  engine->RunFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(news->focuses, (std::vector<bool>{false, true}));
}

// Each expected size is a whole multiple of 9 x 16. For 1920 x 1000 the height allows 62 units (62
// x 16 = 992), giving a width of 62 x 9 = 558; for 400 x 2000 the width allows 44, giving 396 x
// 704.
TEST(WindowSize, TheLargest916SizeThatFitsTheUsableArea) {
  const struct {
    Vector2 usable;
    Vector2 expected;
  } cases[] = {
      {{1920, 1000}, {558, 992}},   // a 1080-pixel screen below its task bar
      {{1280, 760}, {423, 752}},    // an 800-pixel one
      {{2560, 1400}, {621, 1104}},  // room enough: the largest window
      {{400, 2000}, {396, 704}},    // a narrow one: the width decides
      {{50, 50}, {90, 160}},        // never smaller than the smallest window
  };
  for (const auto& each : cases)
    EXPECT_EQ(PortraitWindowSize({621, 1104}, each.usable), each.expected) << each.usable.x << "x" << each.usable.y;
}

TEST(WindowEvents, F11AndAltEnterAreTheWindowsFullscreenKeysAndEnterAloneIsTheGames) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    bool fullscreen;
  } cases[] = {{SDLK_F11, KMOD_NONE, true}, {SDLK_RETURN, KMOD_LALT, true}, {SDLK_KP_ENTER, KMOD_RALT, true},
               {SDLK_RETURN, KMOD_NONE, false}, {SDLK_SPACE, KMOD_LALT, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(SDL_GetKeyName(each.key));
    // A new engine and state for each case keep one key's result from showing up in the next.
    Engine engine;
    std::vector<InputEvent> seen;
    engine.input().AddKeyboardListener([&seen](const InputEvent& event) { seen.push_back(event); });
    Internal::WindowEventState state;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = each.key;
    event.key.keysym.mod = each.mod;
    EXPECT_TRUE(Internal::HandleWindowEvent(event, engine, state));
    engine.Step();
    EXPECT_EQ(state.toggleFullscreen, each.fullscreen);
    // A key that toggles fullscreen must not reach the game as well, while Alt with Space is still
    // an ordinary key.
    EXPECT_EQ(seen.size(), each.fullscreen ? 0u : 1u);
  }
}

TEST_F(WindowDisplayTest, KeysAndTypedTextReachTheInput) {
  std::vector<InputEvent> seen;
  engine->input().AddKeyboardListener([&](const InputEvent& e) { seen.push_back(e); });
  engine->Step();
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  key.key.keysym.sym = SDLK_q;
  // SDL copies an event as it is pushed, so the same struct can be changed and pushed again.
  SDL_PushEvent(&key);
  key.key.keysym.sym = SDLK_F13;  // not one of ours: dropped
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
  SDL_PushEvent(&text);
  engine->RunFrames(2);
  // Four events went in and three come out. This must be an assertion that stops the test, because
  // the lines below index the list.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].key, KeyCode::Escape);
  EXPECT_EQ(seen[1].key, KeyFromChar('q'));
  EXPECT_EQ(seen[2].type, InputEvent::Type::Text);
  EXPECT_EQ(seen[2].text, "é");
}

TEST_F(WindowDisplayTest, WindowNewsBecomesPauseFocusAndQuit) {
  engine->Step();
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);  // already paused: said once
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  // One step is enough here: pause and focus reach the behaviours in the frame that reads them,
  // unlike mouse input, which waits for the next.
  engine->Step();
  EXPECT_EQ(news->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(news->focuses, (std::vector<bool>{false, true}));
  EXPECT_FALSE(engine->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine->Step();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(WindowDisplayTest, AResizedWindowRescalesTheCanvasAndKeepsItsDrawing) {
  engine->Step();
  // The newest window is this test's (ids count up from one).
  SDL_Window* window = nullptr;
  // There is no break, so the highest id found wins.
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
  }
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 414, 736);  // a third of the design size
  engine->RunFrames(2);                 // the resize is read, then the scaler applies it
  EXPECT_EQ(display->size(), (Vector2{414, 736}));
  EXPECT_EQ(engine->scene().screenSize(), (Vector2{414, 736}));
  // The design is 1242 wide, so 414 / 1242 gives one third.
  EXPECT_NEAR(engine->scene().rootScale(), 1.0f / 3.0f, 1e-4f);
  engine->Step();
  auto frame = display->CaptureLastFrame();
  ASSERT_TRUE(frame.ok()) << frame.error();
  EXPECT_EQ(frame->width, 414);
  // At 414 x 736 the button ends at x 207 and y 368, so x 100 is inside it and x 300 is outside.
  EXPECT_PIXEL(frame.value(), 100, 100, (Rgba8{255, 0, 0, 255}));  // the button still covers the top-left quarter
  EXPECT_PIXEL(frame.value(), 300, 100, (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Platform::Testing
