/*
 * Holds the default behaviour of four hall services, used while no feature has installed its own.
 * Each Fallback() returns a function-local static, built on first use and shared by later callers.
 * The advert and the prompt call back before they return, so callers must have their state ready
 * beforehand.
 */
#include "hall/match/match_services.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/match/ui_results_details_panel.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

constexpr const char* kTag = "MatchServices";

class PayingAdvert final : public IMatchAdvert {
 public:
  // MatchFlow::RequestGame therefore reaches Send while still inside this call, with _requesting
  // already set.
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) override {
    Platform::Log::Info(kTag, "no advert service; the advert for ", placement, " counts as watched");
    if (done) done(true);
  }
};

class LoggedRecords final : public IMatchRecordSink {
 public:
  void AddRecordByGameEnd(const GameMessage::MSGGameResultData& result) override {
    Platform::Log::Info(kTag, "no match records yet; the result of ", GameMessage::TextOf(result.pkSeqId),
                        " is not kept");
  }
};

class RegularPanelResults final : public IHundredPlayerResults {
 public:
  void Open(const GameMessage::MSGGameResultData& result, bool isRoundOver) override {
    UIResultsDetailsPanel::OpenWith(result, isRoundOver, false);
  }
};

class SkippedPrompt final : public IRoundOverPrompt {
 public:
  // The callback has to run even though nothing was shown, since the caller's next step may hang
  // on it.
  void ShowAdOrRateUsOnRoundOver(int, std::function<void(int)> call) override {
    if (call) call(0);
  }
};

}  // namespace

IMatchAdvert& IMatchAdvert::Fallback() {
  static PayingAdvert advert;
  return advert;
}

IMatchRecordSink& IMatchRecordSink::Fallback() {
  static LoggedRecords records;
  return records;
}

IHundredPlayerResults& IHundredPlayerResults::Fallback() {
  static RegularPanelResults results;
  return results;
}

IRoundOverPrompt& IRoundOverPrompt::Fallback() {
  static SkippedPrompt prompt;
  return prompt;
}

}  // namespace Hall
