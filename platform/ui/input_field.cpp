/*
 * Turns taps and keyboard events into edits of one UTF-8 string. Typing and backspacing decode
 * that string to code points, edit it, encode it again and hand it to Change, the path the text
 * setters also take: cut to the limit, store, redraw, then notify. Focus gates the editing:
 * gaining it registers a keyboard listener, losing it removes that listener. DeactivateInputField
 * also fires the end-of-edit event, while disabling or destroying the field drops focus silently.
 */
#include "platform/ui/input_field.h"

#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/utf8.h"

namespace Platform {
namespace {

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool IsMasked(ContentType type) { return type == ContentType::Password || type == ContentType::Pin; }

}  // namespace

// The answer depends on what already stands before the character. In a DecimalNumber field "-1.5"
// passes, as the minus comes first and the point is the first one; a second point or a later minus
// is refused.
bool InputField::Accepts(ContentType type, const std::u32string& before, char32_t c) {
  // One line: no control characters in any kind of field.
  if (c < 0x20 || c == 0x7F) return false;
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Pin:
      return IsAsciiDigit(c);
    case ContentType::IntegerNumber:
      return IsAsciiDigit(c) || (c == U'-' && before.empty());
    case ContentType::DecimalNumber:
      return IsAsciiDigit(c) || (c == U'-' && before.empty()) ||
             (c == U'.' && before.find(U'.') == std::u32string::npos);
    case ContentType::Alphanumeric:
      return IsAsciiDigit(c) || IsAsciiLetter(c);
    case ContentType::EmailAddress:
      return IsAsciiDigit(c) || IsAsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) !=
                                                         std::u32string_view::npos;
  }
  return false;
}

std::string InputField::Limited(std::string text) const {
  if (_characterLimit <= 0) return text;
  return Utf8::TruncateCodepoints(text, static_cast<std::size_t>(_characterLimit));
}

void InputField::Change(std::string text, bool notify) {
  text = Limited(std::move(text));
  // Compared after the cut: with a limit of 3 and "abc" stored, setting "abcd" changes nothing and
  // fires nothing. The new text is stored and shown before listeners run, so they read the current
  // state.
  const bool changed = text != _text;
  _text = std::move(text);
  Show();
  if (changed && notify) _onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Change(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Change(std::move(text), false); }

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit > 0 ? limit : 0;
  // Sends the present text through the cut again, so a lower limit shortens it at once and
  // notifies if anything was lost.
  Change(_text, true);
}

void InputField::SetTextComponent(Ref<Text> text) {
  _textComponent = text;
  Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
  _placeholder = placeholder;
  Show();
}

std::string InputField::displayText() const {
  if (!IsMasked(_contentType)) return _text;
  // Counts code points, not bytes: "é" takes two bytes in UTF-8 but shows one star.
  return std::string(Utf8::CountCodepoints(_text), '*');
}

void InputField::ActivateInputField() {
  // Returning when already focused keeps a second tap from adding another listener, whose id would
  // overwrite the first and leave that one registered.
  if (!IsInteractable() || _focused) return;
  _focused = true;
  if (Engine::Exists()) {
    // By id, not pointer: the listener must not outlive the field.
    Ref<InputField> self(this);
    _keyboard = Engine::Current().input().AddKeyboardListener([self](const InputEvent& event) {
      if (InputField* field = self.Get()) field->OnKey(event);
    });
  }
}

// May run twice in a row, as on disable and then destroy: the id is 0 after the first call, so
// nothing is removed again.
void InputField::DropFocus() {
  _focused = false;
  if (_keyboard != 0 && Engine::Exists()) Engine::Current().input().RemoveKeyboardListener(_keyboard);
  _keyboard = 0;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Focus goes before the event fires, so a listener that calls DeactivateInputField returns early
  // instead of ending the edit twice.
  DropFocus();
  _onEndEdit.Invoke(_text);
}

void InputField::OnKey(const InputEvent& event) {
  if (!_focused) return;
  if (event.type == InputEvent::Type::Text) {
    AppendText(event.text);
  } else if (event.type == InputEvent::Type::KeyDown) {
    if (event.key == KeyCode::Backspace) Backspace();
    if (event.key == KeyCode::Return || event.key == KeyCode::Escape) Submit();
  }
}

void InputField::Update() {
  if (!_focused || !Engine::Exists()) return;
  Engine& engine = Engine::Current();
  if (!engine.input().pointerDownThisFrame()) return;
  // A press that began outside the field (the event system may already have
  // forgotten which object it pressed, when the touch ended this frame too).
  const PointerEventData* pointer = engine.eventSystem().Pointer(0);
  if (pointer == nullptr || !transform().ScreenRect().Contains(pointer->pressPosition)) DeactivateInputField();
}

void InputField::AppendText(std::string_view typed) {
  if (!_focused) return;
  const std::vector<char32_t> current = Utf8::Decode(_text);
  std::u32string accepted(current.begin(), current.end());
  const std::size_t limit = _characterLimit > 0 ? static_cast<std::size_t>(_characterLimit) : SIZE_MAX;
  for (char32_t c : Utf8::Decode(typed)) {
    if (accepted.size() >= limit) break;
    // Tests against the text accepted so far, including characters from this same call: "1.2.3"
    // typed into an empty DecimalNumber field becomes "1.23".
    if (Accepts(_contentType, accepted, c)) accepted.push_back(c);
  }
  Change(Utf8::Encode(std::vector<char32_t>(accepted.begin(), accepted.end())), true);
}

void InputField::Backspace() {
  if (!_focused || _text.empty()) return;
  std::vector<char32_t> chars = Utf8::Decode(_text);
  chars.pop_back();
  Change(Utf8::Encode(chars), true);
}

void InputField::Show() {
  if (Text* shown = _textComponent.Get()) shown->SetText(displayText());
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

std::unique_ptr<Component> InputField::Clone() const {
  auto copy = std::make_unique<InputField>(*this);
  // The member-wise copy also carries the original's focus and listener id. Left in place, the
  // copy's DropFocus would remove the original's listener.
  copy->_focused = false;
  copy->_keyboard = 0;
  return copy;
}

}  // namespace Platform
