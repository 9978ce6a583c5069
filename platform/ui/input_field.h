#pragma once
// A one-line input field. A tap focuses it; while focused it takes typed
// text (filtered by its content type and cut at its character limit) and
// backspaces from the keyboard; Enter, Escape or a press anywhere else ends
// the edit and fires onEndEdit. Password and Pin fields
// show one "*" per character. The field writes what is shown into its text
// component and shows its placeholder while empty.

#include <string>
#include <string_view>

#include "platform/core/event_system.h"
#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/ui/clone.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Platform {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

class InputField final : public Selectable, public IPointerClickHandler, public CloneAware {
 public:
  void RemapReferences(const CloneMap& map) override {
    _textComponent = map.Remap(_textComponent);
    _placeholder = map.Remap(_placeholder);
  }
  void OnPointerClick(PointerEventData&) override { ActivateInputField(); }

  const std::string& text() const { return _text; }
  // Cut to the limit; fires onValueChanged when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  ContentType contentType() const { return _contentType; }
  void SetContentType(ContentType type);
  // Code points; 0 for no limit.
  int characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);

  const Ref<Text>& textComponent() const { return _textComponent; }
  void SetTextComponent(Ref<Text> text);
  const Ref<Graphic>& placeholder() const { return _placeholder; }
  void SetPlaceholder(Ref<Graphic> placeholder);

  // What the text component shows: the text, or "*" per character when masked.
  std::string displayText() const;

  bool isFocused() const { return _focused; }
  // Starts editing (a tap on the field); nothing when not interactable.
  void ActivateInputField();
  // Ends editing when focused and fires onEndEdit with the text.
  void DeactivateInputField();

  // Typed text while focused; characters the content type refuses are dropped.
  void AppendText(std::string_view typed);
  // Removes the last character while focused.
  void Backspace();
  // Enter: ends the edit.
  void Submit() { DeactivateInputField(); }

  UiEvent<const std::string&>& onValueChanged() { return _onValueChanged; }
  UiEvent<const std::string&>& onEndEdit() { return _onEndEdit; }

  void OnEnable() override { Show(); }
  // A field that goes away (its panel closes) drops focus without ending the
  // edit: nothing is submitted that the player did not submit.
  void OnDisable() override { DropFocus(); }
  void OnDestroy() override { DropFocus(); }
  void Update() override;
  std::unique_ptr<Component> Clone() const override;

  // True when `c` may follow `before` in a field of `type`.
  static bool Accepts(ContentType type, const std::u32string& before, char32_t c);

 private:
  void Show();
  void DropFocus();
  void OnKey(const InputEvent& event);
  std::string Limited(std::string text) const;
  void Change(std::string text, bool notify);

  std::string _text;
  ContentType _contentType = ContentType::Standard;
  int _characterLimit = 0;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  bool _focused = false;
  InputListenerId _keyboard = 0;
  UiEvent<const std::string&> _onValueChanged;
  UiEvent<const std::string&> _onEndEdit;
};

}  // namespace Platform
