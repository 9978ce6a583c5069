// The overlap work the layout editor does on a full 52-slot layout: the
// update after each edit (every pair once) and the full rebuild (every pair
// once per slot), with the cards' texts and colours refreshed as on screen.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tools/layout_editor/layout_creator.h"
#include "tools/layout_editor/layout_editor_screen.h"
#include "tools/layout_editor/layouts_document.h"

namespace {

using namespace Tessary::Controller;

// Four rows of 10, 12, 14 and 16 slots, back to front, each row half a card
// lower and half a step to the side of the one behind, so most slots are
// covered by two.
std::string FullLayoutFile() {
  std::string slots;
  int id = 1;
  const int rows[] = {10, 12, 14, 16};
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < rows[row]; ++i) {
      const int x = (i - rows[row] / 2) * 76 + (row % 2) * 38;
      const int y = 300 - row * 80;
      if (!slots.empty()) slots += ",\n";
      slots += "{ \"id\": " + std::to_string(id++) + ", \"layer\": " + std::to_string(3 - row) +
               ", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) + "] }";
    }
  }
  return "{ \"version\": 1, \"layouts\": [ { \"id\": 1, \"default\": true, \"slots\": [\n" + slots + "\n] } ] }";
}

class Editor {
 public:
  Editor() {
    Platform::Log::SetLevel(Platform::LogLevel::Off);
    _path = std::filesystem::temp_directory_path() / ("layout_editor_bench_" + std::to_string(::getpid()) + ".json");
    std::ofstream(_path) << FullLayoutFile();
    _document = std::move(LayoutsDocument::Open(_path.string(), LayoutsKind::Pyramid)).value();
    LayoutEditorScreenOptions options;
    options.CardSize = _document->CardSize();
    _creator = &LayoutEditorScreen::Build(_document->Container(), options);
    _engine.Step();
    _creator->_layoutIdInput->SetTextWithoutNotify("1");
    _creator->LoadLayout();
    _creator->SelectCard(_creator->Cards[20].Get());
    _engine.Step();
  }
  ~Editor() { std::filesystem::remove(_path); }
  LayoutCreator& creator() { return *_creator; }
  // Entries of every overlap list, so a run shows the layout really overlaps.
  double Covers() const {
    std::size_t count = 0;
    for (const auto& info : _creator->OpenLayout()->Infos) count += info->OverlapsId ? info->OverlapsId->size() : 0;
    return static_cast<double>(count);
  }

 private:
  std::filesystem::path _path;
  Platform::Engine _engine;
  std::unique_ptr<LayoutsDocument> _document;
  LayoutCreator* _creator = nullptr;
};

void BM_OverlapUpdateOfAFullLayout(benchmark::State& state) {
  Editor editor;
  if (editor.creator().Cards.size() != 52) state.SkipWithError("the layout is not full");
  for (auto _ : state) editor.creator().UpdateOverlapping();
  state.counters["covers"] = editor.Covers();
}
BENCHMARK(BM_OverlapUpdateOfAFullLayout)->Unit(benchmark::kMicrosecond);

void BM_FullRebuildOfAFullLayout(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) editor.creator().ValidateLayers();
  state.counters["covers"] = editor.Covers();
}
BENCHMARK(BM_FullRebuildOfAFullLayout)->Unit(benchmark::kMillisecond);

}  // namespace
