#pragma once
// The person-like driver's script: one command a line, `#` starts a comment
// line (and ends the line of any command but `type`), coordinates in design
// units from the top left of the screen.
//
//   frames N                 let N frames pass
//   wait S                   let S seconds of unscaled frame time pass
//   tap X Y                  press and release at one point
//   drag X1 Y1 X2 Y2 S       press at the first point, move to the second over S seconds, release
//   key K                    press and release a key: a letter or digit, or Return, Escape
//                            (also Back), Backspace, Tab, Space, Delete, Up, Down, Left, Right,
//                            Home, End (names in any letter case)
//   type TEXT                type the rest of the line, as it stands
//   screenshot FILE          the last frame drawn, as PNG
//   dump FILE                the scene tree as JSON (scene_dump.h)
//   quit                     quit the app

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/core/result.h"

namespace Platform {

struct ScriptCommand {
  enum class Kind { Frames, Wait, Tap, Drag, Key, Type, Screenshot, Dump, Quit };

  Kind kind = Kind::Frames;
  int line = 0;             // 1-based line in the script
  std::int64_t frames = 0;  // frames
  double seconds = 0.0;     // wait, drag
  Vector2 from;             // tap, drag: design units from the top left
  Vector2 to;               // drag
  KeyCode key = KeyCode::None;
  std::string text;  // type: the text; screenshot, dump: the file
};

// Reads the whole script first, so nothing runs from a script with a bad
// line; the failure reads "NAME:LINE: what was wrong".
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view name);
Result<std::vector<ScriptCommand>> LoadScript(const std::string& path);

// The key a script names; KeyCode::None for a name it does not know.
KeyCode ScriptKeyNamed(std::string_view name);

}  // namespace Platform
