#pragma once
// One small logging facility: a tag, a level and a line of text. Lines go to
// standard error unless a sink is installed (tests capture lines that way).
// Diagnostic output sits behind named switches that are off by default.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogRecord {
  LogLevel level;
  std::string tag;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static void Write(LogLevel level, std::string_view tag, std::string_view text);

  template <typename... Parts>
  static void Debug(std::string_view tag, const Parts&... parts) { Emit(LogLevel::Debug, tag, parts...); }
  template <typename... Parts>
  static void Info(std::string_view tag, const Parts&... parts) { Emit(LogLevel::Info, tag, parts...); }
  template <typename... Parts>
  static void Warning(std::string_view tag, const Parts&... parts) { Emit(LogLevel::Warning, tag, parts...); }
  template <typename... Parts>
  static void Error(std::string_view tag, const Parts&... parts) { Emit(LogLevel::Error, tag, parts...); }

  static bool Enabled(LogLevel level);
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // "debug", "info", "warning", "error", "off"; false for anything else.
  static bool ParseLevel(std::string_view name, LogLevel& out);

  // Lines without a sink go to standard output from now on, each flushed
  // (a service's log collector reads it).
  static void WriteToStandardOutput();
  // Replaces the output; an empty sink restores standard error. Returns the old one.
  static Sink SetSink(Sink sink);

  // Diagnostic switches ("DEBUG_HTTP", "DEBUG_PATCH", ...), all off until set.
  static void SetSwitch(std::string_view name, bool on);
  static bool Switch(std::string_view name);

 private:
  template <typename... Parts>
  static void Emit(LogLevel level, std::string_view tag, const Parts&... parts) {
    if (!Enabled(level)) return;
    std::ostringstream text;
    (text << ... << parts);
    Write(level, tag, text.str());
  }
};

// Collects every line written while it lives; for tests.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const std::vector<LogRecord>& Records() const { return _records; }
  // True when some captured line's text contains the fragment.
  bool Contains(std::string_view fragment) const;
  std::string Joined() const;

 private:
  std::vector<LogRecord> _records;
  Log::Sink _previous;
  LogLevel _previousLevel;
};

}  // namespace Platform
