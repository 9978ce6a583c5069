/*
 * Turns the text of a moves file into commands, line by line. The comment is cut off, the rest is
 * split into words, and the first word picks a row of kShapes. That row's argument range is
 * checked before ReadArguments runs, which indexes the words without looking at how many there
 * are. The first bad line ends the parse and no commands are returned.
 */
#include "variants/runner/table_commands.h"

#include <charconv>
#include <cmath>

namespace Tessary::Runner {

namespace {

// The words are views into the line and stay valid only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Trailing blanks leave an empty span, which is no word.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be the number: "12" reads as 12, "12x" stops early and "-3" is negative, so
// both are refused, and a value too large for int sets the error.
bool ReadCount(std::string_view word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size() && out >= 0;
}

bool ReadSeconds(std::string_view word, double& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // from_chars accepts "inf" and "nan" too, hence the finite check.
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(out) && out >= 0.0;
}

constexpr std::string_view kKeyNames[] = {"ctrl+z", "h", "space", "enter", "escape"};

struct Shape {
  std::string_view name;
  TableCommand::Kind kind;
  std::size_t minArgs, maxArgs;
};

// Each row gives the least and greatest number of words after the name. A new command needs a row
// here, and a case in ReadArguments if it takes arguments.
constexpr Shape kShapes[] = {
    {"move", TableCommand::Kind::Move, 3, 3},       {"tap", TableCommand::Kind::Tap, 1, 2},
    {"slot", TableCommand::Kind::Slot, 1, 1},       {"stock", TableCommand::Kind::Stock, 0, 0},
    {"undo", TableCommand::Kind::Undo, 0, 0},       {"hint", TableCommand::Kind::Hint, 0, 0},
    {"complete", TableCommand::Kind::Complete, 0, 0}, {"wait", TableCommand::Kind::Wait, 1, 1},
    {"endnow", TableCommand::Kind::EndNow, 0, 0},   {"frames", TableCommand::Kind::Frames, 1, 1},
    {"resize", TableCommand::Kind::Resize, 2, 2},
    {"key", TableCommand::Kind::Key, 1, 1},
};

// Fills the command's arguments; the failure names what is wrong.
std::string ReadArguments(const std::vector<std::string_view>& words, TableCommand& command) {
  auto number = [&](std::size_t i, int& out) { return ReadCount(words[i], out); };
  switch (command.kind) {
    case TableCommand::Kind::Move:
      if (!number(1, command.from) || !number(2, command.count) || !number(3, command.to))
        return "move takes three whole numbers: FROM COUNT TO";
      return {};
    case TableCommand::Kind::Tap: {
      if (!number(1, command.pile)) return "tap takes a pile number";
      int index = 0;
      // The name is counted too, so three words mean an index was given; with two, command.index
      // stays empty.
      if (words.size() == 3) {
        if (!number(2, index)) return "tap takes a card index from the bottom";
        command.index = index;
      }
      return {};
    }
    case TableCommand::Kind::Slot:
      if (!number(1, command.slot)) return "slot takes a slot id";
      return {};
    case TableCommand::Kind::Wait:
      if (!ReadSeconds(words[1], command.seconds)) return "wait takes a number of seconds";
      return {};
    case TableCommand::Kind::Frames:
      if (!number(1, command.frames)) return "frames takes a whole number of frames";
      return {};
    case TableCommand::Kind::Resize:
      // ReadCount lets zero through, which is no window size.
      if (!number(1, command.width) || !number(2, command.height) || command.width == 0 || command.height == 0)
        return "resize takes a width and a height in pixels";
      return {};
    case TableCommand::Kind::Key:
      for (std::string_view known : kKeyNames)
        if (words[1] == known) {
          command.key = std::string(known);
          return {};
        }
      return "key takes one of ctrl+z, h, space, enter, escape";
    default: return {};
  }
}

}  // namespace

Platform::Result<std::vector<TableCommand>> ParseMoves(std::string_view text) {
  std::vector<TableCommand> commands;
  int lineNumber = 0;
  std::size_t at = 0;
  // With <=, an empty text or the piece after a final newline passes as one more empty line, which
  // is skipped; at then stands past the size and the loop ends.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    const Shape* shape = nullptr;
    for (const Shape& each : kShapes)
      if (each.name == words[0]) shape = &each;
    auto fail = [lineNumber](const std::string& what) {
      return Platform::Result<std::vector<TableCommand>>::Fail("line " + std::to_string(lineNumber) + ": " + what);
    };
    if (shape == nullptr) return fail("unknown command \"" + std::string(words[0]) + "\"");
    const std::size_t args = words.size() - 1;
    if (args < shape->minArgs || args > shape->maxArgs)
      return fail(std::string(shape->name) + " takes " + std::to_string(shape->minArgs) +
                  (shape->maxArgs != shape->minArgs ? " or " + std::to_string(shape->maxArgs) : "") + " arguments");
    TableCommand command;
    command.kind = shape->kind;
    command.line = lineNumber;
    // Runs of blanks shrink to one space: "tap   3  # top" is kept as "tap 3".
    for (std::size_t i = 0; i < words.size(); ++i) command.text += (i > 0 ? " " : "") + std::string(words[i]);
    if (std::string problem = ReadArguments(words, command); !problem.empty()) return fail(problem);
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace Tessary::Runner
