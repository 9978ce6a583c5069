#pragma once
// A layouts file open for editing: its layouts held in a container of the
// variant the file belongs to, and the save that writes them back. A save
// checks every layout as a table checks it before dealing (the container's
// own AddCheckedLayout) and writes nothing when one fails, naming the layout
// and the slot; otherwise the file is replaced in one step through a
// temporary file, so a reader never sees half of it.
//
// Layouts that break a rule are opened anyway (the editor is how they get
// mended); entries that do not read at all are kept out, and the file is
// then not written over, so they are not lost.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "variants/layouts/layout_data.h"
#include "variants/layouts/layouts_container.h"

namespace Tessary::Controller {

enum class LayoutsKind { Tripeaks, Pyramid };

class LayoutsDocument {
 public:
  // "tripeaks", "pyramid".
  static std::optional<LayoutsKind> KindNamed(std::string_view variant);
  // By the file's name: "<LayoutsKey>.json".
  static std::optional<LayoutsKind> KindOfFile(const std::string& path);
  // Reads the file; a file that does not exist yet opens with no layouts.
  static Platform::Result<std::unique_ptr<LayoutsDocument>> Open(const std::string& path, LayoutsKind kind);

  virtual ~LayoutsDocument() = default;

  const std::string& Path() const { return _path; }
  // The container's layouts, in file order.
  virtual std::vector<std::shared_ptr<LayoutData>> Layouts() const = 0;
  virtual ILayoutContainer<LayoutData>& Container() = 0;
  virtual std::string_view LayoutsKey() const = 0;
  // The card the variant's table deals its layouts with, in canvas units.
  virtual Platform::Vector2 CardSize() const = 0;
  // Checks every layout as a table does; the first refusal, or Ok.
  virtual Platform::Status Check() const = 0;

  Platform::Status Save() const;

 protected:
  LayoutsDocument() = default;
  std::string _path;
  // Preview references as the file named them, by layout.
  std::vector<std::pair<const LayoutData*, std::string>> _previews;
  // Entries that did not read; while there are any the file is not written.
  std::vector<std::string> _unreadable;

 private:
  std::string PreviewOf(const LayoutData& layout) const;
};

}  // namespace Tessary::Controller
