/*
 * Paints the built-in avatars and the frames around them from simple shapes and returns them as
 * named sprites. DrawAvatars picks the grey outline, the fox or a Person by number, and DrawFrames
 * calls Ring for each frame. The looks follow from remainders of the number alone, so a number
 * gives the same picture on every run. Later shapes cover earlier ones, so the order of the
 * drawing calls matters.
 */
#include "content/generators/art/avatars.h"

#include <cmath>
#include <string>

#include "content/generators/art/painter.h"

namespace ArtGen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMid = kAvatarSize * 0.5f;

// Background and face colours of the round characters, cycled by number.
constexpr std::uint32_t kBackgrounds[] = {0x3C6E9E, 0x6A4C93, 0x2E8B57, 0xC0504D, 0xD08C2E, 0x1F7A8C,
                                          0x8E5A3C, 0x4B5D67, 0x9C3D6B, 0x5A7D2E};
constexpr std::uint32_t kFaces[] = {0xF2D3B1, 0xE8B98F, 0xC68E62, 0x9A6A45, 0xF5E1C8, 0xDDA77A};
// The literals 10, 6 and 7 in Person must match the lengths of these three tables; a table
// shortened on its own would be read past its end.
constexpr std::uint32_t kHair[] = {0x2B1D12, 0x6B3E1E, 0xD9B35A, 0x8C2F1B, 0x3A3A3A, 0xE6E6E6, 0x4A2A5E};

void Background(Painter& p, Color color) {
  // Radius 63 on a 128 pixel canvas leaves one pixel free all round for the smooth edge.
  p.Circle({kMid, kMid}, kMid - 1, color);
  p.Ring({kMid, kMid}, kMid - 2, 2.0f, Shade(color, 0.6f));
}

// Avatar 0: a grey head-and-shoulders outline, the picture of "nobody yet".
Canvas Neutral() {
  Canvas canvas(kAvatarSize, kAvatarSize);
  Painter p(canvas, Frame{});
  Background(p, Hex(0x7A8594));
  p.Circle({kMid, 50}, 24, Hex(0xD5DAE1));
  p.Ellipse({kMid, 112}, {42, 30}, Hex(0xD5DAE1));
  return canvas;
}

// A round face with hair, eyes and a smile; `n` picks the colours and features.
Canvas Person(int n) {
  Canvas canvas(kAvatarSize, kAvatarSize);
  Painter p(canvas, Frame{});
  Background(p, Hex(kBackgrounds[n % 10]));
  // 5 shares no factor with 6, nor 3 with 7, so consecutive numbers still reach every entry.
  // Number 7 gets background 7, face 35 % 6 = 5 and hair 21 % 7 = 0.
  const Color face = Hex(kFaces[(n * 5) % 6]);
  const Color hair = Hex(kHair[(n * 3) % 7]);
  // The offset of 4 in a table of 10 keeps the clothes from taking the same entry as the
  // background.
  p.Ellipse({kMid, 122}, {40, 26}, Shade(Hex(kBackgrounds[(n + 4) % 10]), 1.2f));  // shoulders
  p.Ellipse({kMid, 46}, {32, 26 + (n % 3) * 3.0f}, hair);                           // hair behind
  p.Circle({kMid, 62}, 29, face);
  if (n % 2 == 0) p.Ellipse({kMid, 38}, {30, 12}, hair);  // fringe
  const float eyeY = 60;
  p.Circle({kMid - 11, eyeY}, 3.6f, Hex(0x1E1E24));
  p.Circle({kMid + 11, eyeY}, 3.6f, Hex(0x1E1E24));
  // These numbers are all odd, so glasses never meet the fringe, which needs an even one.
  if (n % 4 == 1) {  // glasses
    p.Ring({kMid - 11, eyeY}, 8, 1.6f, Hex(0x1E1E24));
    p.Ring({kMid + 11, eyeY}, 8, 1.6f, Hex(0x1E1E24));
    // The lenses' facing edges lie at x = 61 and 67, exactly where the bridge starts and ends.
    p.Line({kMid - 3, eyeY}, {kMid + 3, eyeY}, 1.6f, Hex(0x1E1E24));
  }
  const float smile = 6.0f + (n % 3) * 2.0f;
  for (int i = 0; i < 8; ++i) {
    // The arc runs from 36 to 144 degrees. As y grows downwards, that is the lower part of an
    // ellipse, so the mouth curves up at its ends.
    const float a0 = kPi * (0.2f + 0.6f * i / 8.0f), a1 = kPi * (0.2f + 0.6f * (i + 1) / 8.0f);
    p.Line({kMid + std::cos(a0) * smile * 1.4f, 72 + std::sin(a0) * smile},
           {kMid + std::cos(a1) * smile * 1.4f, 72 + std::sin(a1) * smile}, 1.8f, Hex(0x7A2E2E));
  }
  p.Circle({kMid - 19, 72}, 4, Hex(0xE07A7A, 0.35f));
  p.Circle({kMid + 19, 72}, 4, Hex(0xE07A7A, 0.35f));
  return canvas;
}

// Avatar 24: the fox.
Canvas Fox() {
  Canvas canvas(kAvatarSize, kAvatarSize);
  Painter p(canvas, Frame{});
  Background(p, Hex(0x2F5D50));
  const Color fur = Hex(0xE07A2E), dark = Hex(0x8C3B12), cream = Hex(0xFFF3E2);
  p.Polygon({{24, 20}, {52, 44}, {30, 62}}, fur);   // ears
  p.Polygon({{104, 20}, {76, 44}, {98, 62}}, fur);
  p.Polygon({{30, 30}, {46, 45}, {34, 55}}, dark);
  p.Polygon({{98, 30}, {82, 45}, {94, 55}}, dark);
  // Drawn after the ears so that it hides their inner corners.
  p.Ellipse({kMid, 66}, {40, 34}, fur);            // head
  p.Polygon({{30, 70}, {kMid, 108}, {98, 70}, {kMid, 82}}, cream);  // cheeks and muzzle
  p.Ellipse({kMid, 92}, {14, 14}, cream);
  p.Circle({kMid, 96}, 5, Hex(0x1E1E24));          // nose
  p.Ellipse({kMid - 15, 62}, {4, 5.5f}, Hex(0x1E1E24));
  p.Ellipse({kMid + 15, 62}, {4, 5.5f}, Hex(0x1E1E24));
  // Both glints sit one pixel right of and two above their eye's centre, as if lit from one side.
  p.Circle({kMid - 14, 60}, 1.4f, Hex(0xFFFFFF));
  p.Circle({kMid + 16, 60}, 1.4f, Hex(0xFFFFFF));
  return canvas;
}

// Frame n: a ring in one of six colours with one of three trims.
Canvas Ring(int n) {
  Canvas canvas(kFrameSize, kFrameSize);
  Painter p(canvas, Frame{});
  constexpr std::uint32_t kColours[] = {0xB8BEC8, 0xD9A441, 0x4FA3D9, 0x57B86A, 0xC25BC2, 0xE0563B};
  // Needs n of at least 1, as 0 would give index -1. Frame 15 gets colour 14 % 6 = 2 and trim 14 /
  // 6 = 2.
  const Color colour = Hex(kColours[(n - 1) % 6]);
  const Vec centre{kFrameSize * 0.5f, kFrameSize * 0.5f};
  p.Ring(centre, 70, 7, Shade(colour, 0.55f));
  p.Ring(centre, 70, 5, colour);
  p.Ring(centre, 67, 1.2f, Mix(colour, Hex(0xFFFFFF), 0.6f));
  const int trim = (n - 1) / 6;  // 0 plain, 1 studs, 2 stars with a crest
  if (trim >= 1) {
    // 12 studs for trim 1 and 16 for trim 2.
    const int studs = 8 + 4 * trim;
    for (int i = 0; i < studs; ++i) {
      const float a = 2 * kPi * i / studs;
      p.Circle({centre.x + std::cos(a) * 70, centre.y + std::sin(a) * 70}, 3.5f + trim, Mix(colour, Hex(0xFFFFFF), 0.5f));
    }
  }
  if (trim == 2) {
    const float cx = centre.x, top = 6;
    p.Polygon({{cx - 16, top + 16}, {cx - 8, top}, {cx, top + 10}, {cx + 8, top}, {cx + 16, top + 16}}, Hex(0xF2C94C));
  }
  return canvas;
}

}  // namespace

std::vector<NamedSprite> DrawAvatars() {
  std::vector<NamedSprite> sprites;
  for (int n = 0; n < kAvatarCount; ++n) {
    // Person is never asked for 0 or the fox's number, so the looks those would have had are
    // skipped.
    Canvas picture = n == 0 ? Neutral() : n == kFoxAvatar ? Fox() : Person(n);
    sprites.push_back({"avator_0_" + std::to_string(n), std::move(picture), {}});
  }
  return sprites;
}

std::vector<NamedSprite> DrawFrames() {
  std::vector<NamedSprite> sprites;
  for (int n = 1; n <= kFrameCount; ++n) sprites.push_back({"frame_1_" + std::to_string(n), Ring(n), {}});
  return sprites;
}

}  // namespace ArtGen
