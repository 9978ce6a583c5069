/*
 * Works out what a label shows and passes it to the current measurer. A term is translated on
 * first use and again only once the localisation revision has moved, so measuring follows a
 * language change without being notified.
 */
#include "platform/ui/text.h"

#include "platform/core/scene_object.h"
#include "platform/ui/language_table.h"

namespace Platform {

const std::string& Text::text() const {
  if (_term.empty()) return _text;
  if (!_resolvedOnce || _resolvedAt != Localization::Revision()) {
    _resolved = Localization::GetTranslation(_term);
    _resolvedAt = Localization::Revision();
    _resolvedOnce = true;
  }
  return _resolved;
}

void Text::SetText(std::string text) {
  _text = std::move(text);
  _term.clear();
}

void Text::SetTerm(std::string term) {
  _term = std::move(term);
  // The revision alone would not reveal a changed term, so the cached translation is dropped.
  _resolvedOnce = false;
}

TextMeasureRequest Text::Request(bool wrapToWidth) const {
  TextMeasureRequest request;
  // Only a view of this label's string: measure before the text changes.
  request.text = text();
  request.fontSize = _fontSize;
  request.lineSpacing = _lineSpacing;
  request.bold = _bold;
  request.wrap = wrapToWidth && _wrap;
  request.wrapWidth = transform().size().x;
  return request;
}

TextMeasurement Text::Measure() const { return TextMeasurer::Current().Measure(Request(true)); }

float Text::preferredWidth() const { return TextMeasurer::Current().Measure(Request(false)).width; }

float Text::preferredHeight() const { return Measure().height; }

}  // namespace Platform
