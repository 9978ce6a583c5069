// fennic-demo: the platform on show, in a window or headless.
//   fennic-demo [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--scene cards|panels]
// The cards scene (the default) is a layout file with a table, a fanned hand
// from each card-face set, a card turning over, wrapped text and a button.
// The panels scene opens, stacks and closes panels on the four layers and
// answers a message box; headless, a tour taps through it.
// Headless, it stops after N frames (default 60, the tour's length for the
// panels scene) on the virtual clock, so the screenshot of its last frame is
// the same on every run.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "demo_behaviours.h"
#include "panels_scene.h"
#include "platform/core/command_line.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/sdl/display.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"
#include "variants/runner/portrait_screen_fit.h"

namespace {

struct Options {
  bool headless = false;
  long frames = 0;  // 0: until the window closes (headless: 60)
  std::string screenshot;
  bool panels = false;
  // The window or headless surface; none: the default window.
  int width = 0;
  int height = 0;
};

// What is wrong with the command line; empty when nothing is.
std::string ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && hasValue) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || options.frames <= 0) return "--frames takes a count above 0";
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else if (arg == "--scene" && hasValue) {
      const std::string_view scene = argv[++i];
      if (scene != "cards" && scene != "panels") return "--scene takes cards or panels";
      options.panels = scene == "panels";
    } else if (arg == "--size" && hasValue) {
      const std::string_view size = argv[++i];
      const std::size_t x = size.find('x');
      char* end = nullptr;
      const std::string w(size.substr(0, x)), h(x == std::string_view::npos ? "" : size.substr(x + 1));
      options.width = static_cast<int>(std::strtol(w.c_str(), &end, 10));
      const bool wideOk = end != nullptr && *end == '\0' && !w.empty();
      options.height = static_cast<int>(std::strtol(h.c_str(), &end, 10));
      const bool highOk = end != nullptr && *end == '\0' && !h.empty();
      if (!wideOk || !highOk || options.width <= 0 || options.height <= 0 || options.width > 16384 ||
          options.height > 16384)
        return "--size takes WxH, e.g. 621x1104";
    } else if (arg == "--frames" || arg == "--screenshot" || arg == "--scene" || arg == "--size") {
      return std::string(arg) + " needs a value";
    } else {
      return "unknown flag " + std::string(arg);
    }
  }
  return {};
}

constexpr const char* kUsage =
    "usage: fennic-demo [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--scene cards|panels]\n";
constexpr const char* kHelp =
    "The platform on show: cards, text and buttons, or the panel system.\n"
    "  --headless           draw into memory instead of a window; no sound\n"
    "  --frames N           stop after N frames (headless default: 60, or the panel tour)\n"
    "  --screenshot FILE    PNG of the last frame\n"
    "  --size WxH           the window or headless surface in pixels (default 621x1104)\n"
    "  --scene cards|panels the cards layout (default) or the panels on their four layers\n";
constexpr Platform::ProgramInfo kProgram{"fennic-demo", kUsage, kHelp};

int Fail(const std::string& message) {
  std::fprintf(stderr, "fennic-demo: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto done = Platform::HandleCommonFlags(argc, argv, kProgram)) return *done;
  Options options;
  if (const std::string wrong = ParseOptions(argc, argv, options); !wrong.empty())
    return Platform::UsageError(kProgram, wrong);
  const auto generated = Platform::Resources::Find(Platform::Resource::GeneratedContent);
  if (!generated) return Platform::MissingResource(kProgram, generated.error());
  if (auto found = Platform::Resources::Require({Platform::Resource::Content}); !found)
    return Platform::MissingResource(kProgram, found.message());
  if (options.headless && options.frames == 0) options.frames = options.panels ? Demo::PanelsScene::TourFrames : 60;

  Platform::UiAssets assets;
  for (const char* kind : {"sprites", "sounds"}) {
    if (auto loaded = assets.LoadFolder((*generated / kind).string()); !loaded) return Fail(loaded.message());
  }
  Demo::RegisterDemoBehaviours(assets);
  Platform::LayoutFilePtr layout;
  if (!options.panels) {
    const auto file = Platform::Paths::ContentPath() / "fennic-demo" / "demo.layout.json";
    auto loaded = Platform::LayoutFile::LoadFile(file.string(), assets);
    if (!loaded) return Fail(loaded.error());
    layout = *loaded;
  }

  Platform::DisplayOptions displayOptions;
  displayOptions.kind = options.headless ? Platform::DisplayKind::Headless : Platform::DisplayKind::Window;
  displayOptions.title = "Fennic demo";
  if (options.width > 0) {
    displayOptions.width = options.width;
    displayOptions.height = options.height;
  }
  auto display = Platform::Display::Create(displayOptions);
  if (!display) return Fail(display.error());
  // Sound in the window only; a headless run has nobody listening.
  std::optional<Platform::AudioOutput> audio;
  if (!options.headless) audio.emplace();

  std::unique_ptr<Platform::FrameClock> clock;
  if (options.headless) {
    clock = std::make_unique<Platform::VirtualClock>();
  } else {
    clock = std::make_unique<Platform::RealClock>();
  }
  Platform::Engine engine(std::move(clock));
  (*display)->Attach(engine);
  std::unique_ptr<Demo::PanelsScene> panels;
  if (options.panels) {
    auto built = Demo::PanelsScene::Build(engine, assets, /*tour=*/options.headless);
    if (!built) return Fail(built.error());
    panels = std::move(*built);
  } else if (auto built = layout->Instantiate(); !built) {
    return Fail(built.error());
  } else {
    // The portrait screen scaled to fit the window whole, as a table is,
    // with bars beside it in a wide window.
    Tessary::Runner::PortraitScreenFit::Attach(**built);
  }
  engine.Run(options.frames);

  int status = 0;
  if (!options.screenshot.empty()) {
    if (auto saved = (*display)->SaveScreenshot(options.screenshot); !saved) status = Fail(saved.message());
  }
  panels.reset();
  (*display)->Detach();
  return status;
}
