#pragma once
// The contract of an ad-mediation wrapper, and the local one this desktop
// build uses: it has no adverts to show, so nothing is ever ready, and a
// show answers at once (no reward, no interstitial) rather than leaving the
// caller waiting.

#include <functional>
#include <string>

#include "platform/core/result.h"

namespace Hall {

class IBaseAdSDK {
 public:
  // Price in US dollars of an advert that was paid for.
  using RevenueCall = std::function<void(const std::string& eventType, double revenue)>;

  virtual ~IBaseAdSDK() = default;

  virtual bool IsRewardVideoAdReady() = 0;
  virtual void ShowRewardVideoAd(std::function<void(bool rewarded)> call) = 0;
  virtual void LoadRewardVideoAd() = 0;
  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd(std::function<void()> call) = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  // Starts the mediation SDK; revenue events go to `onRevenue`.
  virtual Platform::Status Init(RevenueCall onRevenue) = 0;
};

class LocalAdSDK final : public IBaseAdSDK {
 public:
  bool IsRewardVideoAdReady() override { return false; }
  void ShowRewardVideoAd(std::function<void(bool rewarded)> call) override {
    if (call) call(false);
  }
  void LoadRewardVideoAd() override {}
  bool IsInterstitialAdReady() override { return false; }
  void ShowInterstitialAd(std::function<void()> call) override {
    if (call) call();
  }
  void LoadInterstitialAd() override {}
  void OnApplicationPause(bool) override {}
  Platform::Status Init(RevenueCall) override { return Platform::Status::Ok(); }
};

}  // namespace Hall
