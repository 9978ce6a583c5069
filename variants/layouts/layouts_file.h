#pragma once
// Layouts files (content/layouts/<LayoutsKey>.json, format in
// content/README.md): every layout of one variant. A file that is not a
// layouts file fails whole; a layout entry that does not read is left out
// with its own message, so one broken layout does not take the others down.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/ui_assets.h"
#include "variants/layouts/layout_data.h"

namespace Tessary::Controller {

struct LayoutsFile {
  // The layouts that read cleanly, in file order; their invariants are the
  // container's to check.
  std::vector<LayoutData> Layouts;
  // The preview reference each of them names ("set/name"), parallel to
  // Layouts; empty for none. Kept as written, so a file read without its
  // sprites is written back with its previews.
  std::vector<std::string> PreviewReferences;
  // One message per layout entry that did not read ("<file>: <pointer>: <what>").
  std::vector<std::string> Refused;
};

// Previews are resolved against `assets` when given; a preview that does
// not resolve is logged and left empty (it only decorates the switching list).
Platform::Result<LayoutsFile> ReadLayoutsFile(const std::string& path, const Platform::UiAssets* assets = nullptr);
Platform::Result<LayoutsFile> ParseLayoutsFile(std::string_view fileName, std::string_view text,
                                               const Platform::UiAssets* assets = nullptr);

// One layout to write and the preview reference to write with it ("" for none).
struct LayoutsFileEntry {
  const LayoutData* Layout = nullptr;
  std::string Preview;
};

// The text of a layouts file holding these layouts in this order, one slot a
// line as the shipped files are laid out; positions in their shortest exact
// decimal form ([x, y], or [x, y, z] when z is not 0), an empty overlap list
// left out. ParseLayoutsFile reads it back to the same records, but for an
// empty list, which reads back as none.
std::string LayoutsFileText(const std::vector<LayoutsFileEntry>& entries);

}  // namespace Tessary::Controller
