/*
 * Builds a working editor around a layouts file written to a temporary folder, then drives it as a
 * user would. Construction runs from the file to the engine, the opened document and the screen
 * built on it, and ends with one frame. Input helpers push events and run frames so that the
 * screen handles them, while the query helpers read the open layout or its cards directly.
 */
#include "tests/tools/layout_editor/editor_fixture.h"

#include <algorithm>

#include "platform/core/paths.h"
#include "platform/core/scene.h"

namespace Tessary::Controller::Testing {

EditorFixture::EditorFixture(Setup setup) {
  _path = _folder.Write("layouts/TripeaksLayouts.json", setup.fileText).string();
  Platform::Paths::SetPersistentDataPath(_folder / "data");
  if (setup.draws) {
    Platform::DisplayOptions options;
    options.kind = Platform::DisplayKind::Headless;
    options.width = static_cast<int>(setup.surface.x);
    options.height = static_cast<int>(setup.surface.y);
    _display = std::move(Platform::Display::Create(options)).value();
  }
  _engine = std::make_unique<Platform::Engine>();
  if (_display) _display->Attach(*_engine);
  _engine->scene().SetScreenSize(setup.surface);
  _document = std::move(LayoutsDocument::Open(_path, LayoutsKind::Tripeaks)).value();
  LayoutEditorScreenOptions options;
  options.CardSize = setup.cardSize;
  options.Save = [this] { return _document->Save(); };
  if (_display) options.Capture = [this] { return _display->CaptureLastFrame(); };
  _creator = &LayoutEditorScreen::Build(_document->Container(), options);
  Frames();
}

EditorFixture::~EditorFixture() {
  // The display lets go of the engine while it still exists. The explicit reset then destroys the
  // engine before the document, which member order alone would destroy first, although the screen
  // was built on the document's container.
  if (_display) _display->Detach();
  _engine.reset();
}

void EditorFixture::Load(int id) {
  Type(_creator->_layoutIdInput, std::to_string(id));
  _creator->LoadLayout();
  Frames();
}

LayoutCard* EditorFixture::CardOf(int id) const {
  for (const Platform::Ref<LayoutCard>& card : _creator->Cards)
    if (card && card->CardInfo->Id == id) return card.Get();
  return nullptr;
}

std::vector<int> EditorFixture::Ids() const {
  std::vector<int> ids;
  if (_creator->OpenLayout())
    for (const auto& info : _creator->OpenLayout()->Infos) ids.push_back(info->Id);
  return ids;
}

std::vector<int> EditorFixture::OverlapsOf(int id) const {
  if (!_creator->OpenLayout()) return {};
  // The id must belong to the open layout, since the result is dereferenced. A slot that covers
  // nothing may have a null list, which reads here as an empty one.
  const std::shared_ptr<CardPositionInfo>& info = _creator->OpenLayout()->GetInfoById(id);
  return info->OverlapsId ? *info->OverlapsId : std::vector<int>{};
}

// The pointer ends at `from` + (0, 20) + `by`: with `by` = (-50, -30) it finishes 50 left of the
// press and 10 above it.
void EditorFixture::Drag(Platform::Vector2 from, Platform::Vector2 by) {
  Platform::Input& input = _engine->input();
  input.Push(Platform::InputEvent::PointerDown(from));
  Frames();
  input.Push(Platform::InputEvent::PointerMove(from + Platform::Vector2(0.0f, 20.0f)));
  Frames();
  input.Push(Platform::InputEvent::PointerMove(from + Platform::Vector2(0.0f, 20.0f) + by));
  Frames();
  input.Push(Platform::InputEvent::PointerUp(from + Platform::Vector2(0.0f, 20.0f) + by));
  Frames();
}

void EditorFixture::Tap(Platform::Vector2 at) {
  _engine->input().PushTap(at);
  Frames();
}

void EditorFixture::Keys(std::vector<Platform::KeyCode> held, Platform::KeyCode pressed) {
  Platform::Input& input = _engine->input();
  for (Platform::KeyCode key : held) input.Push(Platform::InputEvent::KeyDown(key));
  input.Push(Platform::InputEvent::KeyDown(pressed));
  Frames();
  input.Push(Platform::InputEvent::KeyUp(pressed));
  for (Platform::KeyCode key : held) input.Push(Platform::InputEvent::KeyUp(key));
  Frames();
}

}  // namespace Tessary::Controller::Testing
