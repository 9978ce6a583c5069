#pragma once
// The card table of a match, built inside the client's own scene: the
// variant's table layout (the same file fennic-table and the server's bots
// play) under a table panel, its end-now confirmation in front of it, and,
// where the build drew them, the table's art and sounds. The table deals
// from the hall's match record on its first frame.

#include <memory>
#include <string_view>

#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "variants/runner/table_presentation.h"
#include "variants/runner/table_variant.h"

namespace Hall {

class MatchTable {
 public:
  // Builds "klondike" or "tripeaks" under `parent`.
  static Platform::Result<std::unique_ptr<MatchTable>> Build(Platform::SceneObject& parent, std::string_view variant);

  const Tessary::Runner::TableParts& parts() const { return _parts; }
  const Tessary::Runner::TableVariant& variant() const { return *_variant; }
  bool MatchEnded() const { return _parts.manager != nullptr && _parts.manager->HasMatchEnded(); }
  // Nothing of the table moves by itself: no hint glide, auto-complete or
  // variant animation runs.
  bool Idle() const;

 private:
  MatchTable() = default;
  const Tessary::Runner::TableVariant* _variant = nullptr;
  Tessary::Runner::TableParts _parts;
  std::unique_ptr<Tessary::Runner::TablePresentation> _presentation;
};

}  // namespace Hall
