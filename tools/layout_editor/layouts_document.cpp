/*
 * Loads a layouts file into a typed container, hands its layouts to the editor as plain
 * LayoutData, and writes them back. Open picks the container, slot type and card size by kind, and
 * OpenAs returns a document only once Read has succeeded. Read fills the state that Save later
 * relies on: the container, the preview references and the list of refused entries. Save stops at
 * the first obstacle, looking at refused entries, then at Check, and only then builds the text and
 * replaces the file.
 */
#include "tools/layout_editor/layouts_document.h"

#include <filesystem>

#include "engine/controller/orientation/orientation_manager.h"
#include "platform/core/atomic_file.h"
#include "variants/layouts/layouts_file.h"
#include "variants/layouts/pyramid_layout_container.h"
#include "variants/layouts/tripeaks_layout_container.h"

namespace Tessary::Controller {
namespace {

// Hands a typed container's layouts to the editor as plain layouts.
template <typename T>
class EditingContainer final : public ILayoutContainer<LayoutData> {
 public:
  explicit EditingContainer(BaseLayoutsContainer<T>& container) : _container(container) {}
  std::shared_ptr<LayoutData> LoadLayout(int id) override { return _container.LoadLayout(id); }
  std::shared_ptr<LayoutData> CreateNewPuzzle() override { return _container.CreateNewPuzzle(); }

 private:
  // Not owned: the container has to outlive this adapter.
  BaseLayoutsContainer<T>& _container;
};

template <typename C, typename T>
class DocumentOf final : public LayoutsDocument {
 public:
  DocumentOf(std::string path, Platform::Vector2 cardSize) : _cardSize(cardSize) { _path = std::move(path); }

  Platform::Status Read() {
    // A missing file counts as an empty document, so a later Save can create it.
    if (!std::filesystem::exists(_path)) return Platform::Status::Ok();
    Platform::Result<LayoutsFile> file = ReadLayoutsFile(_path);
    if (!file) return file.status();
    _unreadable = std::move(file->Refused);
    for (std::size_t i = 0; i < file->Layouts.size(); ++i) {
      auto layout = std::make_shared<T>();
      // Only the LayoutData part is moved in; whatever T adds keeps its default value.
      static_cast<LayoutData&>(*layout) = std::move(file->Layouts[i]);
      // The key is the layout's address, taken before the shared pointer moves into the container.
      // Moving the pointer does not move the layout, so the key still matches in PreviewOf.
      _previews.emplace_back(layout.get(), file->PreviewReferences[i]);
      _container.Layouts().push_back(std::move(layout));
    }
    return Platform::Status::Ok();
  }

  std::vector<std::shared_ptr<LayoutData>> Layouts() const override {
    // A new vector on each call, holding the same layouts: editing a layout changes the document,
    // adding to the vector does not.
    return {_container.Layouts().begin(), _container.Layouts().end()};
  }
  ILayoutContainer<LayoutData>& Container() override { return _editing; }
  std::string_view LayoutsKey() const override { return _container.LayoutsKey(); }
  Platform::Vector2 CardSize() const override { return _cardSize; }

  Platform::Status Check() const override {
    // A scratch container takes the layouts one by one, so the check adds nothing to the one being
    // edited.
    C check;
    for (const std::shared_ptr<T>& layout : _container.Layouts())
      if (Platform::Status added = check.AddCheckedLayout(layout); !added) return added;
    return Platform::Status::Ok();
  }

 private:
  C _container;
  EditingContainer<T> _editing{_container};
  Platform::Vector2 _cardSize;
};

template <typename C, typename T>
Platform::Result<std::unique_ptr<LayoutsDocument>> OpenAs(const std::string& path, Platform::Vector2 cardSize) {
  // Kept as the concrete type until Read has run, because the base class has no Read.
  auto document = std::make_unique<DocumentOf<C, T>>(path, cardSize);
  if (Platform::Status read = document->Read(); !read) return read;
  return std::unique_ptr<LayoutsDocument>(std::move(document));
}

}  // namespace

std::optional<LayoutsKind> LayoutsDocument::KindNamed(std::string_view variant) {
  if (variant == "tripeaks") return LayoutsKind::Tripeaks;
  if (variant == "pyramid") return LayoutsKind::Pyramid;
  return std::nullopt;
}

std::optional<LayoutsKind> LayoutsDocument::KindOfFile(const std::string& path) {
  // The directory and the last extension are dropped before the exact, case-sensitive comparison.
  const std::string stem = std::filesystem::path(path).stem().string();
  if (stem == TripeaksLayoutContainer::kLayoutsKey) return LayoutsKind::Tripeaks;
  if (stem == PyramidLayoutContainer::kLayoutsKey) return LayoutsKind::Pyramid;
  return std::nullopt;
}

Platform::Result<std::unique_ptr<LayoutsDocument>> LayoutsDocument::Open(const std::string& path, LayoutsKind kind) {
  switch (kind) {
    case LayoutsKind::Tripeaks:
      return OpenAs<TripeaksLayoutContainer, TripeaksLayoutData>(path, OrientationManager::kTripeaksCardSize);
    case LayoutsKind::Pyramid:
      return OpenAs<PyramidLayoutContainer, PyramidLayoutData>(path, OrientationManager::kCardSize);
  }
  return Platform::Status::Fail("unknown layouts kind");
}

std::string LayoutsDocument::PreviewOf(const LayoutData& layout) const {
  // A preview set on the layout wins over the reference read from the file. A layout with neither
  // gives an empty string.
  if (layout.Preview) return layout.Preview->Reference();
  for (const auto& [known, reference] : _previews)
    if (known == &layout) return reference;
  return {};
}

Platform::Status LayoutsDocument::Save() const {
  if (!_unreadable.empty())
    return Platform::Status::Fail(_path + " has layouts that do not read (" + _unreadable.front() +
                                  "); the file is left as it is so they are not lost");
  if (Platform::Status checked = Check(); !checked) return checked;
  const std::vector<std::shared_ptr<LayoutData>> layouts = Layouts();
  std::vector<LayoutsFileEntry> entries;
  entries.reserve(layouts.size());
  // Each entry holds a raw pointer, so `layouts` has to stay alive until the text is built.
  for (const std::shared_ptr<LayoutData>& layout : layouts) entries.push_back({layout.get(), PreviewOf(*layout)});
  return Platform::WriteFileAtomically(_path, LayoutsFileText(entries), 0644);
}

}  // namespace Tessary::Controller
