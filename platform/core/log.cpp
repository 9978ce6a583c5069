/*
 * Filters log lines by level and passes them to the installed sink or, without one, to a C stream.
 * Level, sink, stream and switches sit in one process-wide state reached through State().
 * ScopedLogCapture borrows that state: its constructor lowers the level and installs a sink, and
 * its destructor puts the old ones back, so nested captures must end in reverse order.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <atomic>
#include <mutex>
#include <set>

namespace Platform {
namespace {

// The server logs from its worker threads, so writing a line, swapping the
// sink and the switches are serialised; the level is read without the lock
// (a stale read only lets one line more or less through).
struct LogState {
  // Recursive because a sink runs while the lock is held and may itself log or set a switch; a
  // plain mutex would deadlock there.
  std::recursive_mutex mutex;
  std::atomic<LogLevel> level = LogLevel::Info;
  Log::Sink sink;
  std::FILE* stream = nullptr;  // standard error when null
  // The transparent comparison lets find and contains take a string_view without building a
  // string.
  std::set<std::string, std::less<>> switches;
};

// Built on first use, so static objects elsewhere can log from their constructors.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
  LogState& state = State();
  if (!Enabled(level)) return;
  std::lock_guard lock(state.mutex);
  if (state.sink) {
    state.sink(LogRecord{level, std::string(tag), std::string(text)});
    return;
  }
  std::FILE* stream = state.stream != nullptr ? state.stream : stderr;
  // The precision arguments bound the read, since a string_view need not end in a NUL.
  std::fprintf(stream, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
  if (state.stream != nullptr) std::fflush(stream);
}

void Log::WriteToStandardOutput() {
  std::lock_guard lock(State().mutex);
  State().stream = stdout;
}

// A line cannot be written at level Off, but as the threshold Off (4) lies above Error (3), so
// nothing passes.
bool Log::Enabled(LogLevel level) { return level != LogLevel::Off && level >= State().level; }
void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (name == LevelName(level)) {
      out = level;
      return true;
    }
  }
  return false;
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

void Log::SetSwitch(std::string_view name, bool on) {
  std::lock_guard lock(State().mutex);
  auto& switches = State().switches;
  if (on) {
    switches.emplace(name);
  } else if (auto it = switches.find(name); it != switches.end()) {
    switches.erase(it);
  }
}

bool Log::Switch(std::string_view name) {
  std::lock_guard lock(State().mutex);
  return State().switches.contains(name);
}

ScopedLogCapture::ScopedLogCapture() : _previousLevel(Log::Level()) {
  Log::SetLevel(LogLevel::Debug);
  // The sink holds this object's address, so the capture must stay in place until its destructor
  // removes the sink.
  _previous = Log::SetSink([this](const LogRecord& record) { _records.push_back(record); });
}

ScopedLogCapture::~ScopedLogCapture() {
  Log::SetSink(std::move(_previous));
  Log::SetLevel(_previousLevel);
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
  for (const LogRecord& record : _records) {
    if (record.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string ScopedLogCapture::Joined() const {
  std::string all;
  for (const LogRecord& record : _records) {
    all += record.tag;
    all += ": ";
    all += record.text;
    all += '\n';
  }
  return all;
}

}  // namespace Platform
