#pragma once
// The editor's keyboard: arrows nudge the selected slot by the typed step
// (1 when the step is not a positive whole number), Delete removes it,
// Ctrl+Z undoes and Ctrl+S saves. Keys typed into a field stay the field's.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/ui/input_field.h"

namespace Tessary::Controller {

class LayoutCreator;

class LayoutEditorKeys final : public Platform::Behaviour {
 public:
  Platform::Ref<LayoutCreator> Creator;
  // Writes the layouts back; reports the outcome itself.
  std::function<void()> Save;
  // While one of these is being typed in, the shortcuts are off.
  std::vector<Platform::Ref<Platform::InputField>> Fields;

  void Update() override;

 private:
  bool Typing() const;
  void Nudge(Platform::Vector2 direction);
};

}  // namespace Tessary::Controller
