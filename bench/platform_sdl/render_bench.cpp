// One frame of a busy table in the headless software renderer: the design
// size (1242 x 2208) scaled to the default window (621 x 1104), a table
// background and top bar, 60 card sprites (a dealt Klondike table and a
// fanned waste, some turned) and 30 texts. Frames per second = 1e9 / ns per
// iteration; the aim is at least 120 on one core.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/display.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_assets.h"

namespace {

using namespace Platform;

SceneObject& Place(const std::string& name, SceneObject* parent, Vector2 topLeft, Vector2 size) {
  SceneObject& object = SceneObject::Create(name, parent);
  auto& t = object.transform();
  t.SetAnchorMin({0, 1});
  t.SetAnchorMax({0, 1});
  t.SetPivot({0, 1});
  t.SetAnchoredPosition({topLeft.x, -topLeft.y});
  t.SetSizeDelta(size);
  return object;
}

std::string Face(int card) {
  static const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};
  return std::string("front0/") + kSuits[card / 13 % 4] + std::to_string(card % 13 + 1);
}

void BuildTable(const UiAssets& assets) {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.transform().SetAnchorMin({0, 0});
  canvas.transform().SetAnchorMax({1, 1});
  canvas.transform().SetSizeDelta({0, 0});
  canvas.AddComponent<CanvasScaler>();
  Place("Table", &canvas, {0, 0}, {1242, 2208}).AddComponent<Image>().SetSprite(assets.FindSprite("table0/table0"));
  Place("Top", &canvas, {0, 0}, {1242, 180}).AddComponent<Image>().SetSprite(assets.FindSprite("table0/table0_top"));

  const Vector2 card{160, 224};
  int dealt = 0;
  // Seven columns of 1 to 7 cards (28), the lower ones face down.
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row <= column; ++row, ++dealt) {
      Image& image = Place("Card", &canvas, {16 + column * 176.0f, 520 + row * 60.0f}, card).AddComponent<Image>();
      image.SetSprite(assets.FindSprite(row == column ? Face(dealt) : "backs/back0"));
    }
  }
  // Four foundations, the stock and a waste fanned out (32 more), a few turned mid-flip.
  for (int i = 0; dealt < 60; ++i, ++dealt) {
    const float x = 16 + (i % 8) * 150.0f, y = 220 + (i / 8) * 30.0f;
    SceneObject& object = Place("Card", &canvas, {x, y}, card);
    if (i % 5 == 0) object.transform().SetLocalEulerAngles({0, 50, 0});
    if (i % 7 == 0) object.transform().SetLocalEulerAngles({0, 0, 8});
    object.AddComponent<Image>().SetSprite(assets.FindSprite(Face(dealt)));
  }
  // Thirty texts: the clock, the score, move counts and labels.
  for (int i = 0; i < 30; ++i) {
    Text& text = Place("Text", &canvas, {20 + (i % 3) * 400.0f, 40 + (i / 3) * 200.0f}, {380, 80}).AddComponent<Text>();
    text.SetText(i == 0 ? "Time 04:59" : "Score " + std::to_string(i * 120));
    text.SetFontSize(i % 2 == 0 ? 44 : 32);
    text.SetColor(Color::White());
    text.SetAlignment(TextAnchor::MiddleCenter);
  }
}

void BM_SoftwareFrameOfABusyTable(benchmark::State& state) {
  UiAssets assets;
  if (Status loaded = assets.LoadFolder(std::string(FENNIC_GENERATED_CONTENT) + "/sprites"); !loaded) {
    state.SkipWithError(loaded.message().c_str());
    return;
  }
  Engine engine;
  DisplayOptions options;
  options.kind = DisplayKind::Headless;
  auto display = Display::Create(options);
  if (!display) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  (*display)->Attach(engine);
  BuildTable(assets);
  engine.RunFrames(3);  // load the pictures and the text lines once
  for (auto _ : state) engine.Step();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // To look at what was measured: FENNIC_BENCH_SCREENSHOT=frame.png.
  if (const char* shot = std::getenv("FENNIC_BENCH_SCREENSHOT"); shot != nullptr) {
    if (Status saved = (*display)->SaveScreenshot(shot); !saved) state.SkipWithError(saved.message().c_str());
  }
  (*display)->Detach();
}
BENCHMARK(BM_SoftwareFrameOfABusyTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
