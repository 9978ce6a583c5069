// fennic-layout: the layout editor on a layouts file. In a window the author
// edits and saves; headless it runs a script (--script) or writes one
// layout's preview picture (--preview ID) and exits. Headless runs use the
// virtual clock, so a script does the same thing on every run.
// Exit status: 0; 1 when the file cannot be opened, the preview cannot be
// written, a script command failed or the last save was refused; 2 for a
// bad command line or a malformed script.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout_options.h"
#include "platform/core/command_line.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/sdl/display.h"
#include "platform/ui/script/script_runner.h"
#include "tools/layout_editor/layout_editor_screen.h"
#include "tools/layout_editor/layouts_document.h"

namespace {

using Tessary::Controller::LayoutCreator;
using Tessary::Controller::LayoutsDocument;

constexpr int kPreviewFrameLimit = 60;

int Fail(int status, const std::string& why) {
  std::fprintf(stderr, "fennic-layout: %s\n", why.c_str());
  return status;
}

// Loads the layout and waits for its preview; the path written, or why not.
Platform::Result<std::string> WritePreview(Platform::Engine& engine, LayoutCreator& creator, int id) {
  creator._layoutIdInput->SetTextWithoutNotify(std::to_string(id));
  creator.LoadLayout();
  if (!creator.OpenLayout()) return Platform::Result<std::string>::Fail("there is no layout " + std::to_string(id));
  creator.MakeLayoutPreview();
  for (int frame = 0; frame < kPreviewFrameLimit && creator.Preview.Capturing(); ++frame) engine.Step();
  const std::string path = (Platform::Paths::PersistentDataPath() / (creator.RelativePreviewsFolderPath + "Preview_" +
                                                                       std::to_string(id) + ".png"))
                               .string();
  if (!creator.OpenLayout()->Preview) return Platform::Result<std::string>::Fail("the preview was not written");
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  static constexpr Platform::ProgramInfo kProgram{"fennic-layout", FennicLayout::kUsage, FennicLayout::kHelp};
  if (auto done = Platform::HandleCommonFlags(argc, argv, kProgram)) return *done;
  auto parsed = FennicLayout::ParseOptions(argc, argv);
  if (!parsed) return Platform::UsageError(kProgram, parsed.error());
  const FennicLayout::Options& options = *parsed;
  Platform::Log::SetLevel(options.logLevel);
  if (!options.dataDir.empty()) Platform::Paths::SetPersistentDataPath(options.dataDir);

  std::optional<std::vector<Platform::ScriptCommand>> script;
  if (!options.script.empty()) {
    auto loaded = Platform::LoadScript(options.script);
    if (!loaded) return Fail(2, loaded.error());
    script = std::move(loaded).value();
  }

  std::optional<Tessary::Controller::LayoutsKind> kind =
      options.variant.empty() ? LayoutsDocument::KindOfFile(options.file) : LayoutsDocument::KindNamed(options.variant);
  if (!kind) {
    std::fprintf(stderr, "fennic-layout: %s is not named after a variant's layouts; say --variant tripeaks|pyramid\n%s",
                 options.file.c_str(), FennicLayout::kUsage);
    return 2;
  }
  auto document = LayoutsDocument::Open(options.file, *kind);
  if (!document) return Fail(1, document.error());

  Platform::DisplayOptions displayOptions;
  displayOptions.kind = options.headless ? Platform::DisplayKind::Headless : Platform::DisplayKind::Window;
  displayOptions.title = "Fennic layout editor";
  auto display = Platform::Display::Create(displayOptions);
  if (!display) return Fail(1, display.error());

  // A person's window runs in real time; a headless run on the virtual clock.
  Platform::Engine engine(options.headless ? nullptr : std::make_unique<Platform::RealClock>());
  (*display)->Attach(engine);

  LayoutsDocument& edited = **document;
  Tessary::Controller::LayoutEditorScreenOptions screen;
  screen.CardSize = edited.CardSize();
  screen.Capture = [&display] { return (*display)->CaptureLastFrame(); };
  // A run whose last save failed does not end as a success.
  Platform::Status lastSave = Platform::Status::Ok();
  screen.Save = [&edited, &lastSave] { return lastSave = edited.Save(); };
  screen.Title = options.file;
  screen.LayoutIds = [&edited] {
    std::vector<int> ids;
    for (const auto& layout : edited.Layouts()) ids.push_back(layout->LayoutId);
    return ids;
  };
  LayoutCreator& creator = Tessary::Controller::LayoutEditorScreen::Build(edited.Container(), screen);
  engine.Step();  // the screen starts

  int status = 0;
  if (options.preview) {
    Platform::Result<std::string> written = WritePreview(engine, creator, *options.preview);
    if (!written) {
      status = Fail(1, written.error());
    } else {
      std::printf("%s\n", written->c_str());
    }
  } else {
    std::unique_ptr<Platform::ScriptRunner> runner;
    if (script) {
      Platform::ScriptRunner::Hooks hooks;
      hooks.screenshot = [&display](const std::string& file) { return (*display)->SaveScreenshot(file); };
      runner = std::make_unique<Platform::ScriptRunner>(engine, std::move(*script), std::move(hooks));
      // Headless, nobody is left to close the editor once the script is done.
      if (options.headless)
        engine.AddFrameHook(Platform::FramePhase::EndOfFrame, 0, [&runner, &engine] {
          if (runner && runner->Finished()) engine.RequestQuit();
        });
    }
    // Headless without a script there is nothing to wait for: one frame, for the screenshot.
    const std::int64_t frames = options.frames > 0 ? options.frames : (options.headless && !runner ? 1 : 0);
    engine.Run(frames);
    if (runner && !runner->Failure().ok()) status = Fail(1, options.script + ":" + runner->Failure().message());
  }

  if (!lastSave.ok()) status = Fail(1, "the layouts were not saved: " + lastSave.message());
  if (!options.screenshot.empty()) {
    if (auto saved = (*display)->SaveScreenshot(options.screenshot); !saved) status = Fail(1, saved.message());
  }
  (*display)->Detach();
  return status;
}
