#pragma once
// The server's wall clock, in milliseconds since the Unix epoch. Requests
// read it through this interface so tests can hold time still or move it on
// (token expiry, the server day) without waiting.

#include <atomic>
#include <cstdint>

namespace Server {

class ServerClock {
 public:
  virtual ~ServerClock() = default;
  virtual std::int64_t NowMillis() const = 0;
};

class SystemServerClock final : public ServerClock {
 public:
  std::int64_t NowMillis() const override;
};

// Set and moved by hand; safe to read from request threads.
class ManualServerClock final : public ServerClock {
 public:
  explicit ManualServerClock(std::int64_t millis) : _millis(millis) {}
  std::int64_t NowMillis() const override { return _millis.load(); }
  void Set(std::int64_t millis) { _millis.store(millis); }
  void Advance(std::int64_t millis) { _millis.fetch_add(millis); }

 private:
  std::atomic<std::int64_t> _millis;
};

}  // namespace Server
