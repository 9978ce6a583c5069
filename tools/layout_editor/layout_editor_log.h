#pragma once
// The tag of the layout editor's log lines; every failure of the editor is
// an error line under it and leaves the layout as it was.

#include <string_view>

namespace Tessary::Controller {

inline constexpr std::string_view kLayoutEditorTag = "LayoutCreator";

}  // namespace Tessary::Controller
