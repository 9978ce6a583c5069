#pragma once
// The contract of the social SDK wrapper (app events, deep links), and the
// local one of this desktop build, which initialises at once and sends
// nothing anywhere.

#include <string>

#include "platform/core/result.h"

namespace Hall {

class ISocialSDK {
 public:
  virtual ~ISocialSDK() = default;
  // Starts the SDK; called once, right after the wrapper is created.
  virtual Platform::Status Init() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(const std::string& eventType, const std::string& content) = 0;
  virtual void LogRevenue(double price, const std::string& productId) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
};

class LocalSocialSDK final : public ISocialSDK {
 public:
  Platform::Status Init() override {
    _initialized = true;
    return Platform::Status::Ok();
  }
  bool IsInitialized() const override { return _initialized; }
  void LogAppEvent(const std::string&, const std::string&) override {}
  void LogRevenue(double, const std::string&) override {}
  void OnApplicationPause(bool) override {}

 private:
  bool _initialized = false;
};

}  // namespace Hall
