/*
 * Polls the keyboard once a frame and turns key presses into calls on the LayoutCreator. Removal,
 * undo and saving are passed straight on, while arrows go through Nudge, which works out the new
 * position itself. Nothing happens without a creator or while a listed field has focus.
 */
#include "tools/layout_editor/layout_editor_keys.h"

#include <charconv>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "tools/layout_editor/layout_creator.h"

namespace Tessary::Controller {
namespace {

using Platform::KeyCode;

// Zero, negative numbers and text with spaces or other extra characters all give 1, so an arrow
// key moves the slot its own way.
int NudgeStep(const Platform::Ref<Platform::InputField>& input) {
  if (!input) return 1;
  const std::string& text = input->text();
  int step = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
  return error == std::errc() && end == text.data() + text.size() && step > 0 ? step : 1;
}

}  // namespace

bool LayoutEditorKeys::Typing() const {
  for (const Platform::Ref<Platform::InputField>& field : Fields)
    if (field && field->isFocused()) return true;
  return false;
}

void LayoutEditorKeys::Update() {
  LayoutCreator* creator = Creator.Get();
  // Returning here also keeps Delete and the arrows for editing the text.
  if (creator == nullptr || Typing()) return;
  const Platform::Input& input = Platform::Engine::Current().input();
  const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  if (control && input.GetKeyDown(Platform::KeyFromChar('z'))) creator->Undo.Undo();
  if (control && input.GetKeyDown(Platform::KeyFromChar('s')) && Save) Save();
  if (input.GetKeyDown(KeyCode::Delete)) creator->RemoveCard();
  if (input.GetKeyDown(KeyCode::LeftArrow)) Nudge({-1.0f, 0.0f});
  if (input.GetKeyDown(KeyCode::RightArrow)) Nudge({1.0f, 0.0f});
  if (input.GetKeyDown(KeyCode::UpArrow)) Nudge({0.0f, 1.0f});
  if (input.GetKeyDown(KeyCode::DownArrow)) Nudge({0.0f, -1.0f});
}

void LayoutEditorKeys::Nudge(Platform::Vector2 direction) {
  // Update has already checked that Creator is set.
  LayoutCreator& creator = *Creator;
  LayoutCard* card = creator.LastCard();
  if (card == nullptr || !card->CardInfo) return;
  const float step = static_cast<float>(NudgeStep(creator._moveAllInput));
  const Vector3Int at = card->CardInfo->AnchoredPos.VectorPosInt();
  // Registered before the move, as InternalSetPosition does not do it. From (100, 40), Left with
  // step 5 leads to (95, 40).
  creator.RegisterUndoState();
  creator.InternalSetPosition(
      card, Platform::Vector2(static_cast<float>(at.x) + direction.x * step, static_cast<float>(at.y) + direction.y * step),
      true);
  creator.UpdateInputsValues();
}

}  // namespace Tessary::Controller
