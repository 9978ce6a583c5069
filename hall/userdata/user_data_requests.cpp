#include "hall/userdata/user_data_requests.h"

#include <utility>

#include "framework/routine_utils.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

constexpr std::string_view kTag = "UserDataRequests";

// Runs `answer` on the next frame, so a caller never sees its completion
// inside its own call; without the tick utility there is no next frame.
void AnswerLater(std::function<void()> answer) {
  auto* routines = ClientFramework::RoutineUtils::Instance();
  if (routines == nullptr) return;
  routines->DelayFrame(1, std::move(answer));
}

class UnansweredRequests final : public IUserDataRequests {
 public:
  void GetUserData(AnswerTextCall) override { Platform::Log::Error(kTag, "no request manager: GetUserData dropped"); }
  void UpdateUserData(std::string, DoneCall call) override {
    Platform::Log::Error(kTag, "no request manager: UpdateUserData fails");
    AnswerLater([call = std::move(call)] { if (call) call(false); });
  }
  void RequestUserBalance(bool, bool, bool, DoneCall call) override {
    Platform::Log::Error(kTag, "no request manager: RequestUserBalance fails");
    AnswerLater([call = std::move(call)] { if (call) call(false); });
  }
  void RequestServerTime(TimeCall call) override {
    Platform::Log::Error(kTag, "no request manager: RequestServerTime fails");
    AnswerLater([call = std::move(call)] { if (call) call(false, GameMessage::MSGTimeData{}); });
  }
};

}  // namespace

IUserDataRequests& IUserDataRequests::Fallback() {
  static UnansweredRequests unanswered;
  return unanswered;
}

}  // namespace Hall
