#pragma once
// The layout editor on a layouts file in a temporary folder, driven frame by
// frame on the virtual clock with synthetic pointer and key events. The
// screen's surface is the design size, so screen pixels are design units.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/sdl/display.h"
#include "tests/support/temp_folder.h"
#include "tools/layout_editor/layout_creator.h"
#include "tools/layout_editor/layout_editor_screen.h"
#include "tools/layout_editor/layouts_document.h"

namespace Tessary::Controller::Testing {

// Three slots in a row on one layer (ids 1-3) under nothing.
inline constexpr const char* kRowOfThree = R"({ "version": 1, "layouts": [
  { "id": 1, "default": true, "slots": [
    { "id": 1, "layer": 0, "position": [-200, 0] },
    { "id": 2, "layer": 0, "position": [0, 0] },
    { "id": 3, "layer": 0, "position": [200, 0] } ] } ] })";

class EditorFixture {
 public:
  struct Setup {
    std::string fileText = kRowOfThree;
    // A card whose test box is 80 x 180, so boxes of whole-number positions can just touch.
    Platform::Vector2 cardSize{100.0f, 200.0f};
    // Draws into memory when set (previews).
    bool draws = false;
    // The surface in pixels.
    Platform::Vector2 surface{1242.0f, 2208.0f};
  };

  explicit EditorFixture(Setup setup);
  ~EditorFixture();

  LayoutCreator& creator() { return *_creator; }
  LayoutsDocument& document() { return *_document; }
  Platform::Engine& engine() { return *_engine; }
  const TestSupport::TempFolder& folder() const { return _folder; }
  const std::string& path() const { return _path; }
  Platform::Display* display() { return _display.get(); }

  void Frames(int count = 1) { _engine->RunFrames(count); }
  void Type(const Platform::Ref<Platform::InputField>& field, const std::string& text) {
    field->SetTextWithoutNotify(text);
  }
  // Loads a layout through the layout-id field, as the author does.
  void Load(int id);
  // The card showing slot `id`, or null.
  LayoutCard* CardOf(int id) const;
  std::vector<int> Ids() const;
  // The overlap list of slot `id` of the open layout ({} without one).
  std::vector<int> OverlapsOf(int id) const;
  // A press, a drag past the threshold by `by` and a release, a frame each.
  void Drag(Platform::Vector2 from, Platform::Vector2 by);
  void Tap(Platform::Vector2 at);
  void Keys(std::vector<Platform::KeyCode> held, Platform::KeyCode pressed);

 private:
  TestSupport::TempFolder _folder;
  std::string _path;
  std::unique_ptr<Platform::Display> _display;
  std::unique_ptr<Platform::Engine> _engine;
  std::unique_ptr<LayoutsDocument> _document;
  LayoutCreator* _creator = nullptr;
};

}  // namespace Tessary::Controller::Testing
