// fennic-demo: the platform on show. A table, a hand of cards from each face
// set, a card turning over, wrapped text and a button, in a window or headless.
//   fennic-demo [--headless] [--frames N] [--screenshot FILE]
// Headless, it stops after N frames (default 60) and writes the screenshot.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "demo_scene.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdl/display.h"
#include "platform/ui/ui_assets.h"

namespace {

struct Options {
  bool headless = false;
  long frames = 0;  // 0: until the window closes (headless: 60)
  std::string screenshot;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || options.frames <= 0) return false;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// The sprite sets the build drew: beside the executable's folder
// (build/<preset>/bin -> build/<preset>/generated-content).
std::filesystem::path SpritesFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0);
  return exe.parent_path().parent_path() / "generated-content" / "sprites";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: fennic-demo [--headless] [--frames N] [--screenshot FILE]\n");
    return 2;
  }
  if (options.headless && options.frames == 0) options.frames = 60;

  Platform::UiAssets assets;
  const std::filesystem::path sprites = SpritesFolder(argv[0]);
  if (auto loaded = assets.LoadFolder(sprites.string()); !loaded) {
    std::fprintf(stderr, "fennic-demo: %s\n", loaded.message().c_str());
    return 1;
  }

  Platform::DisplayOptions displayOptions;
  displayOptions.kind = options.headless ? Platform::DisplayKind::Headless : Platform::DisplayKind::Window;
  displayOptions.title = "Fennic demo";
  auto display = Platform::Display::Create(displayOptions);
  if (!display) {
    std::fprintf(stderr, "fennic-demo: %s\n", display.error().c_str());
    return 1;
  }

  // Headless frames follow the virtual clock, so a screenshot after N frames
  // is the same on every run; the window runs in real time.
  std::unique_ptr<Platform::FrameClock> clock;
  if (options.headless) {
    clock = std::make_unique<Platform::VirtualClock>();
  } else {
    clock = std::make_unique<Platform::RealClock>();
  }
  Platform::Engine engine(std::move(clock));
  (*display)->Attach(engine);
  if (auto built = Demo::BuildDemoScene(assets); !built) {
    std::fprintf(stderr, "fennic-demo: %s\n", built.message().c_str());
    return 1;
  }
  engine.Run(options.frames);

  int status = 0;
  if (!options.screenshot.empty()) {
    if (auto saved = (*display)->SaveScreenshot(options.screenshot); !saved) {
      std::fprintf(stderr, "fennic-demo: %s\n", saved.message().c_str());
      status = 1;
    }
  }
  (*display)->Detach();
  return status;
}
