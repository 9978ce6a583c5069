#pragma once
// A text the table shows (the clock, the score, the end window's lines).
// The table keeps the shown value here, so a table with no display can be
// read and tested; a bound text widget mirrors it.

#include <string>
#include <utility>

#include "platform/core/math.h"

namespace Tessary::Controller {

class TableLabel {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  Platform::Color color() const { return _color; }
  void SetColor(Platform::Color color) { _color = color; }

 private:
  std::string _text;
  Platform::Color _color = Platform::Color::White();
};

}  // namespace Tessary::Controller
