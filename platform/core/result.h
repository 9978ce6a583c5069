#pragma once
// Expected failures are values, never exceptions: a Status says whether an
// operation worked and why not; a Result<T> carries a value or that reason.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace Platform {

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string message, int code = 0) { return Status(std::move(message), code); }

  bool ok() const { return !_failed; }
  explicit operator bool() const { return ok(); }
  // Empty for a success.
  const std::string& message() const { return _message; }
  // An optional numeric reason (an HTTP status, a result code); 0 when unset.
  int code() const { return _code; }

 private:
  Status() = default;
  Status(std::string message, int code) : _failed(true), _message(std::move(message)), _code(code) {}

  bool _failed = false;
  std::string _message;
  int _code = 0;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _value(std::move(value)), _status(Status::Ok()) {}  // NOLINT: implicit by design
  Result(Status failure) : _status(std::move(failure)) {                 // NOLINT: implicit by design
    assert(!_status.ok() && "a Result made from a Status must be a failure");
    if (_status.ok()) _status = Status::Fail("no value");
  }
  static Result Fail(std::string message, int code = 0) { return Result(Status::Fail(std::move(message), code)); }

  bool ok() const { return _value.has_value(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return _status; }
  const std::string& error() const { return _status.message(); }

  T& value() & { assert(ok()); return *_value; }
  const T& value() const& { assert(ok()); return *_value; }
  T&& value() && { assert(ok()); return std::move(*_value); }
  T value_or(T fallback) const& { return ok() ? *_value : std::move(fallback); }

  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

 private:
  std::optional<T> _value;
  Status _status;
};

}  // namespace Platform
