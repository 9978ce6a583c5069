/*
 * Writes a slot record as text; both public forms share one builder and differ only in the
 * separator.
 */
#include "variants/layouts/card_position_info.h"

#include <charconv>

namespace Tessary::Controller {
namespace {

// The shortest text that reads back as the same float ("12.5", "-368").
std::string ShortestFloat(float value) {
  // The shortest form of any float fits in 32 characters. to_chars writes no terminating zero, so
  // the string is built from the range up to `end`.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string JoinedOverlaps(const CardPositionInfo& info) {
  std::string joined;
  // A null list and an empty one read the same: nothing follows "O:".
  if (!info.OverlapsId) return joined;
  for (std::size_t i = 0; i < info.OverlapsId->size(); ++i) {
    if (i > 0) joined += '|';
    joined += std::to_string((*info.OverlapsId)[i]);
  }
  return joined;
}

std::string Formatted(const CardPositionInfo& info, char separator) {
  std::string text = "ID:" + std::to_string(info.Id);
  text += separator;
  text += "L:" + std::to_string(info.Layer);
  text += separator;
  text += "X:" + ShortestFloat(info.AnchoredPos.X);
  text += separator;
  text += "Y:" + ShortestFloat(info.AnchoredPos.Y);
  text += separator;
  text += "O:" + JoinedOverlaps(info);
  return text;
}

}  // namespace

std::string CardPositionInfo::ToOneLineFormat() const { return Formatted(*this, ' '); }

std::string CardPositionInfo::ToInterpolatedFormat() const { return Formatted(*this, '\n'); }

}  // namespace Tessary::Controller
