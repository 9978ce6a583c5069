#pragma once
// The contract of the analytics / crash-report / push-message SDK wrapper,
// and the local one of this desktop build, which initialises at once and
// sends nothing anywhere.

#include <string>

#include "platform/core/result.h"

namespace Hall {

enum class InitStatus { NONE = 0, Initing = 1, Init_Error = 2, Init_Success = 3 };

class IAnalyticsSDK {
 public:
  virtual ~IAnalyticsSDK() = default;
  // Starts the SDK; called once, right after the wrapper is created.
  virtual Platform::Status Init() = 0;
  virtual InitStatus Status() const = 0;
  virtual void LogEvent(const std::string& eventType, const std::string& value) = 0;
  virtual void LogRevenue(const std::string& eventType, double revenue) = 0;
};

class LocalAnalyticsSDK final : public IAnalyticsSDK {
 public:
  Platform::Status Init() override {
    _status = InitStatus::Init_Success;
    return Platform::Status::Ok();
  }
  InitStatus Status() const override { return _status; }
  void LogEvent(const std::string&, const std::string&) override {}
  void LogRevenue(const std::string&, double) override {}

 private:
  InitStatus _status = InitStatus::NONE;
};

}  // namespace Hall
