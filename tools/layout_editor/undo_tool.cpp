/*
 * Keeps undo history as a stack of layout snapshots. Registering pushes the newest onto the back;
 * undoing pops it and hands it to the open layout creator.
 */
#include "tools/layout_editor/undo_tool.h"

#include "platform/core/log.h"
#include "tools/layout_editor/layout_creator.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {

void UndoTool::RegisterUndoState(const std::vector<Platform::Ref<LayoutCard>>& cards) {
  UndoToolState snapshot;
  snapshot.State.reserve(cards.size());
  // Null cards and cards without position info are skipped, so a snapshot can hold fewer entries
  // than `cards`.
  for (const Platform::Ref<LayoutCard>& card : cards)
    if (card && card->CardInfo) snapshot.State.push_back(*card->CardInfo);
  if (!States) States.emplace();
  States->push_back(std::move(snapshot));
}

void UndoTool::Undo() {
  if (!States || States->empty()) {
    Platform::Log::Error(kLayoutEditorTag, "Has no states to undo.");
    return;
  }
  UndoToolState last = std::move(States->back());
  States->pop_back();
  if (LayoutCreator* creator = LayoutCreator::Instance()) creator->LoadPositionsInLayout(last.State);
}

}  // namespace Tessary::Controller
