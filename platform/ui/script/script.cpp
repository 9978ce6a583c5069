/*
 * Turns script text into a list of commands, or into one error that names the script and line. The
 * text is cut line by line; the first word picks the command and the rest is split and checked for
 * it, while typed text is taken from the raw line. The helpers work on views into the caller's
 * text, but what a command keeps is copied, so the list outlives the text. Inside, errors travel
 * as strings, empty meaning success, and the first one ends the parse.
 */
#include "platform/ui/script/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace Platform {

namespace {

using Kind = ScriptCommand::Kind;

// Returns a view into the same text, so that text must stay alive. The casts matter: isspace is
// undefined for a negative char, which bytes above 127 can be.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The words of the line's arguments, split on white space.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming before each cut drops runs of blanks, so no word is empty and the loop ends when only
  // blanks are left.
  while (!(text = Trim(text)).empty()) {
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// The whole word must be read, so "12px" fails. from_chars accepts "inf" and "nan", which the
// finite check turns away.
bool ReadNumber(std::string_view word, double& out) {
  const auto read = std::from_chars(word.data(), word.data() + word.size(), out);
  return read.ec == std::errc() && read.ptr == word.data() + word.size() && std::isfinite(out);
}

// "2.5" stops at the dot and fails, and so does a number too large for 64 bits.
bool ReadCount(std::string_view word, std::int64_t& out) {
  const auto read = std::from_chars(word.data(), word.data() + word.size(), out);
  return read.ec == std::errc() && read.ptr == word.data() + word.size() && out >= 0;
}

struct KeyName {
  std::string_view name;
  KeyCode key;
};
// Names must be lower case here, because the lookup lowers the asked name before comparing.
// Several names may share a key.
constexpr std::array<KeyName, 15> kKeyNames = {{
    {"return", KeyCode::Return},       {"enter", KeyCode::Return},         {"escape", KeyCode::Escape},
    {"back", KeyCode::Escape},         {"backspace", KeyCode::Backspace},  {"tab", KeyCode::Tab},
    {"space", KeyCode::Space},         {"delete", KeyCode::Delete},        {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
    {"home", KeyCode::Home},           {"end", KeyCode::End},              {"esc", KeyCode::Escape},
}};

// Reads one command line (comment and blanks already gone); an error text on failure.
std::string ReadCommand(std::string_view verb, std::string_view rest, ScriptCommand& command) {
  const std::vector<std::string_view> words = Words(rest);
  // Wants exactly `count` words; `count` must not exceed the five places of the array, which a
  // drag fills.
  auto numbers = [&](std::size_t count, std::array<double, 5>& into) -> std::string {
    if (words.size() != count) return "\"" + std::string(verb) + "\" takes " + std::to_string(count) + " numbers";
    for (std::size_t i = 0; i < count; ++i) {
      if (!ReadNumber(words[i], into[i])) return "\"" + std::string(words[i]) + "\" is not a number";
    }
    return {};
  };
  std::array<double, 5> n{};
  if (verb == "frames") {
    command.kind = Kind::Frames;
    if (words.size() != 1 || !ReadCount(words[0], command.frames)) return "\"frames\" takes one whole number, 0 or more";
  } else if (verb == "wait") {
    command.kind = Kind::Wait;
    if (auto error = numbers(1, n); !error.empty()) return error;
    if (n[0] < 0) return "\"wait\" takes seconds, 0 or more";
    command.seconds = n[0];
  } else if (verb == "tap") {
    command.kind = Kind::Tap;
    if (auto error = numbers(2, n); !error.empty()) return error;
    command.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
  } else if (verb == "drag") {
    command.kind = Kind::Drag;
    if (auto error = numbers(5, n); !error.empty()) return error;
    if (n[4] < 0) return "\"drag\" takes seconds, 0 or more";
    command.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    command.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
    command.seconds = n[4];
  } else if (verb == "key") {
    command.kind = Kind::Key;
    if (words.size() != 1) return "\"key\" takes one key name";
    command.key = ScriptKeyNamed(words[0]);
    if (command.key == KeyCode::None) return "unknown key \"" + std::string(words[0]) + "\"";
  } else if (verb == "screenshot" || verb == "dump") {
    command.kind = verb == "dump" ? Kind::Dump : Kind::Screenshot;
    // The whole rest is the name, so it may hold blanks, as in "shot 1.png".
    command.text = std::string(Trim(rest));
    if (command.text.empty()) return "\"" + std::string(verb) + "\" takes a file name";
  } else if (verb == "quit") {
    command.kind = Kind::Quit;
    if (!words.empty()) return "\"quit\" takes nothing";
  } else {
    return "unknown command \"" + std::string(verb) + "\"";
  }
  return {};
}

}  // namespace

KeyCode ScriptKeyNamed(std::string_view name) {
  // Single letters and digits never reach the table.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return KeyFromChar(name[0]);
  const std::string lower = Lower(name);
  for (const KeyName& entry : kKeyNames) {
    if (entry.name == lower) return entry.key;
  }
  return KeyCode::None;
}

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view name) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final newline `end` is npos, and the last line takes everything left.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank and comment lines are skipped, so messages match the file.
    ++lineNumber;
    // A Windows line end would otherwise become part of a typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = Trim(line);
    if (body.empty() || body.front() == '#') continue;

    std::size_t verbEnd = 0;
    while (verbEnd < body.size() && !std::isspace(static_cast<unsigned char>(body[verbEnd]))) ++verbEnd;
    const std::string_view verb = body.substr(0, verbEnd);
    std::string_view rest = body.substr(verbEnd);
    ScriptCommand command;
    command.line = lineNumber;
    if (verb == "type") {
      // The text is the rest of the line as it stands, after the one separating space.
      command.kind = Kind::Type;
      // Taken from `line`, not `body`, so blanks at the end survive. Only blanks can precede the
      // verb, so the first "type" found is the verb. With two blanks after it, "type  hi " gives "
      // hi ".
      std::string_view typed = line.substr(line.find("type") + 4);
      if (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
      command.text = std::string(typed);
      if (command.text.empty()) return Result<std::vector<ScriptCommand>>::Fail(
          std::string(name) + ":" + std::to_string(lineNumber) + ": \"type\" takes a text");
    } else {
      // Cut only here, after `type` has been dealt with, so a typed text may contain '#'.
      if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
      if (const std::string error = ReadCommand(verb, rest, command); !error.empty()) {
        return Result<std::vector<ScriptCommand>>::Fail(std::string(name) + ":" + std::to_string(lineNumber) + ": " +
                                                         error);
      }
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

// An empty file gives an empty list, not an error. The path doubles as the name in messages.
Result<std::vector<ScriptCommand>> LoadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::vector<ScriptCommand>>::Fail(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str(), path);
}

}  // namespace Platform
