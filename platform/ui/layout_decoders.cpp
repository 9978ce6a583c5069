/*
 * Decodes the JSON forms of vectors and colours for the content reader. A decoder returns false on
 * a value it does not accept, leaves `out` untouched then, and uses `expected` to describe the
 * accepted form.
 */
#include "platform/ui/layout_decoders.h"

namespace Platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ContentDecoder<Vector2>::Decode(const ContentJson& v, Vector2& out, std::string& expected) {
  std::array<float, 2> xy{};
  if (!ContentDecoder<std::array<float, 2>>::Decode(v, xy, expected)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool ContentDecoder<Color>::Decode(const ContentJson& v, Color& out, std::string& expected) {
  // Set first, so that every false return below carries it.
  expected = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1)";
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Takes two digits per channel: "#FF8000" gives 1, 128 / 255 (about 0.502) and 0, and alpha
    // keeps its initial 1.
    for (std::size_t i = 0; i + 2 < text.size(); i += 2) {
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return false;
      channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  std::array<float, 4> rgba{};
  // Takes the array decoder's own description, so the fuller one in `expected` survives.
  std::string unused;
  if (!ContentDecoder<std::array<float, 4>>::Decode(v, rgba, unused)) return false;
  for (float c : rgba) {
    if (c < 0 || c > 1) return false;
  }
  out = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
  return true;
}

}  // namespace Platform
