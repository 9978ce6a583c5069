#pragma once
// A text label: UTF-8 text, either literal or by language term (then it
// follows the current language), with size, colour, alignment and wrapping.
// Its measured size comes from the installed text measurer.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_measurer.h"

namespace Platform {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Graphic {
 public:
  Text() { SetColor(kDefaultColor); }

  // Unity-like dark grey, the colour a new label gets.
  static constexpr Color kDefaultColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1.0f};

  // The shown text: the literal text, or the term's text in the current language.
  const std::string& text() const;
  // A literal text; forgets any term.
  void SetText(std::string text);
  // Empty when the text is literal.
  const std::string& term() const { return _term; }
  // Shows the term's text from now on, in whatever language is current.
  void SetTerm(std::string term);

  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  // Wrap to the rectangle's width; off: one line per "\n", overflowing sideways.
  bool wrap() const { return _wrap; }
  void SetWrap(bool on) { _wrap = on; }
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
  bool bold() const { return _bold; }
  void SetBold(bool on) { _bold = on; }

  // Lines and size of the shown text at the rectangle's current width.
  TextMeasurement Measure() const;
  // The size the text wants: unwrapped width, height at the current width.
  float preferredWidth() const;
  float preferredHeight() const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

 private:
  TextMeasureRequest Request(bool wrapToWidth) const;

  std::string _text;
  std::string _term;
  // The term's text and the localisation revision it was read at.
  mutable std::string _resolved;
  mutable std::uint64_t _resolvedAt = 0;
  mutable bool _resolvedOnce = false;
  int _fontSize = 14;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  float _lineSpacing = 1.0f;
  bool _bold = false;
};

}  // namespace Platform
