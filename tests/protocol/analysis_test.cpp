// How the posting layer dispatches an answer by its result code: which
// callbacks run with which state, and what the rest of the client is asked
// to do. Answers are fed in directly; the transport has its own tests.

#include <gtest/gtest.h>

#include <optional>

#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/messages/account_records.h"
#include "protocol/transport/message_poster.h"
#include "tests/protocol/recording_actions.h"
#include "tests/protocol/test_settings.h"

namespace Protocol {
namespace {

using GameMessage::MSGBaseResponse;
using GameMessage::MSGUserData;
using ProtocolTesting::RecordingActions;
using Strings = std::vector<std::string>;

constexpr const char* kServer = "http://127.0.0.1:8081/";

class AnalysisTest : public ::testing::Test {
 protected:
  // The settings must be in force because the poster treats some endpoints differently, and their
  // URLs are built from the configured server.
  AnalysisTest() { ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, ProtocolTesting::ServerAt(kServer)); }
  ~AnalysisTest() override { ProtocolTesting::ClearSettings(); }

  // Runs Analysis and records what reached the two callbacks.
  std::optional<MsgState> Feed(const std::string& answer, bool showTip = false,
                               const std::string& url = "http://127.0.0.1:8081/account/edit") {
    return poster.Analysis(
        url, answer, showTip,
        [this](const MsgState& state, const MSGBaseResponse& envelope) {
          // The states pile up over several answers, so a test can count calls; the envelope and
          // the raw text keep only the latest answer.
          called.push_back(state);
          last = envelope;
        },
        [this](const MsgState& state, const std::string& text) {
          sourceCalled.push_back(state);
          sourceText = text;
        });
  }

  // Declared before the poster, which refers to it: members are built in this order and destroyed
  // in reverse.
  RecordingActions actions;
  MessagePoster poster{actions};
  std::vector<MsgState> called;
  std::vector<MsgState> sourceCalled;
  MSGBaseResponse last;
  std::string sourceText;
};

TEST_F(AnalysisTest, SuccessWritesTheDataBackAsText) {
  const std::string answer = R"({"code":0, "data": {"uid": 5, "name": "Ann"}, "message":"ok"})";
  // A state pairs an outcome with the server's code: outcome 0 is success, 1 an answer with
  // another code, as in {1, 5016}, and 2 a network error.
  EXPECT_EQ(Feed(answer), (MsgState{0, 0}));
  ASSERT_EQ(called, (std::vector<MsgState>{{0, 0}}));
  // The payload is written anew from the parsed answer, so the spaces of the original are gone
  // here but still present in the raw text.
  EXPECT_EQ(last.dataJson, R"({"uid":5,"name":"Ann"})");
  ASSERT_EQ(sourceCalled, (std::vector<MsgState>{{0, 0}}));
  EXPECT_EQ(sourceText, answer) << "the raw text as it came";
  EXPECT_TRUE(actions.calls.empty());
}

TEST_F(AnalysisTest, AnAnswerWithoutDataLeavesDataJsonEmpty) {
  // Missing data and a null both give the empty string, not the text "null", so a caller has one
  // case to test for.
  EXPECT_EQ(Feed(R"({"code":0,"message":"saved"})"), (MsgState{0, 0}));
  EXPECT_TRUE(last.dataJson.empty());
  EXPECT_EQ(Feed(R"({"code":0,"data":null})"), (MsgState{0, 0}));
  EXPECT_TRUE(last.dataJson.empty());
}

TEST_F(AnalysisTest, ReadDataGivesWhatReadingDataJsonGives) {
  // The envelope keeps the parsed answer (after the poster is done with it)
  // and reads the payload from there: same records, same errors.
  for (const char* answer : {
           R"({"code":0, "data": {"uid": 5, "name": "Ann", "unknown": [1]}})",
           R"({"code":0,"data":{"uid":1,"name":"first"},"data":{"uid":2}})",
           R"({"code":0,"data":{"uid":"five"}})",
           R"({"code":0,"data":[]})",
           R"({"code":0})",
           R"({"code":5016,"data":{"uid":5}})",
       }) {
    Feed(answer);
    // Reading the text is the yardstick: the kept answer must agree on success, on the record and
    // on the wording of the error. The cases include a repeated data key, a wrong type and a
    // failure code that still carries data.
    const Platform::Result<MSGUserData> fromText = Platform::Json::Read<MSGUserData>(last.dataJson);
    const Platform::Result<MSGUserData> kept = last.ReadData<MSGUserData>();
    ASSERT_EQ(kept.ok(), fromText.ok()) << answer;
    if (kept) {
      EXPECT_EQ(*kept, *fromText) << answer;
    } else {
      EXPECT_EQ(kept.error(), fromText.error()) << answer;
    }
  }
  // The loop only compares the two ways of reading with each other; this checks a fixed value, so
  // both being wrong alike would show.
  Feed(R"({"code":0,"data":{"uid":7}})");
  EXPECT_EQ(last.ReadData<MSGUserData>()->uid, 7);
}

TEST_F(AnalysisTest, OtherCodesReachTheCallerAndShowTheMessageOnlyWhenAsked) {
  EXPECT_EQ(Feed(R"({"code":5016,"message":"Wrong e-mail or password."})", true), (MsgState{1, 5016}));
  // The loading mask is closed before the message appears, and the order of the calls is part of
  // the check.
  EXPECT_EQ(actions.calls, (Strings{"CloseMaskAndLoading", "ShowTipMsg:Wrong e-mail or password."}));
  EXPECT_EQ(last.message, "Wrong e-mail or password.");

  // Only the recorded actions are reset. The callback lists keep the first answer, hence the
  // counts of 2 below.
  actions.calls.clear();
  EXPECT_EQ(Feed(R"({"code":4003,"message":"Not enough credits."})", false), (MsgState{1, 4003}));
  EXPECT_TRUE(actions.calls.empty());
  EXPECT_EQ(called.size(), 2u);
  EXPECT_EQ(sourceCalled.size(), 2u);
}

TEST_F(AnalysisTest, Code400ForgetsTheStoredAccountAndShowsNothing) {
  // The tip is asked for here, yet code 400 suppresses it; the callback still runs once.
  EXPECT_EQ(Feed(R"({"code":400,"message":"Unknown e-mail."})", true), (MsgState{1, 400}));
  EXPECT_EQ(actions.calls, (Strings{"DeleteEmailPwd"}));
  EXPECT_EQ(called.size(), 1u);
}

TEST_F(AnalysisTest, ExpiredTokenOnStartUpAndUserDataReachesTheCaller) {
  // For these two URLs the caller deals with the expired token itself, so no stored account is
  // deleted and play does not end, even with the tip asked for.
  for (const std::string& url : {FennicUrl::BASE_DATA_POST_URL(), FennicUrl::GET_USER_DATA_POST_URL()}) {
    called.clear();
    EXPECT_EQ(Feed(R"({"code":5001,"message":"Token expired."})", true, url), (MsgState{1, 5001})) << url;
    EXPECT_EQ(called, (std::vector<MsgState>{{1, 5001}})) << url;
  }
  EXPECT_TRUE(actions.calls.empty()) << "no message box";
}

TEST_F(AnalysisTest, ExpiredTokenElsewhereEndsPlayWithoutACallback) {
  // The message appears although no tip was asked for, because play ends here. The state is still
  // returned, so whoever called Analysis() learns the code even though neither callback runs.
  EXPECT_EQ(Feed(R"({"code":5001,"message":"Please sign in again."})", false), (MsgState{1, 5001}));
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(sourceCalled.empty());
  EXPECT_EQ(actions.calls, (Strings{"DeleteFennicBaseUserData", "DeleteEmailPwd", "CloseMaskAndLoading",
                                    "ShowTipMsg:Please sign in again.", "OutGame"}));
  EXPECT_TRUE(actions.outOfGame());
  // Quitting waits until the message is confirmed; until then the last call recorded is OutGame.
  actions.Confirm();
  EXPECT_EQ(actions.calls.back(), "QuitApp");
}

TEST_F(AnalysisTest, BlockedUserIsSentToContactUsThenQuits) {
  EXPECT_EQ(Feed(R"({"code":5012,"message":"Your account is blocked."})", false), (MsgState{1, 5012}));
  EXPECT_TRUE(called.empty());
  // Unlike an expired token, a block leaves the stored account alone. Confirming then opens the
  // contact page before the app quits, and the order matters.
  EXPECT_EQ(actions.calls, (Strings{"CloseMaskAndLoading", "ShowTipMsg:Your account is blocked.", "OutGame"}));
  actions.Confirm();
  EXPECT_EQ(actions.calls, (Strings{"CloseMaskAndLoading", "ShowTipMsg:Your account is blocked.", "OutGame",
                                    "ContactUs", "QuitApp"}));
}

TEST_F(AnalysisTest, UnsupportedRegionQuits) {
  EXPECT_EQ(Feed(R"({"code":5023,"message":"Not available in your region."})", false), (MsgState{1, 5023}));
  EXPECT_TRUE(called.empty());
  EXPECT_EQ(actions.calls, (Strings{"CloseMaskAndLoading", "ShowTipMsg:Not available in your region."}));
  // Play is not marked as ended for this code; confirming the message is what quits.
  EXPECT_FALSE(actions.outOfGame());
  actions.Confirm();
  EXPECT_EQ(actions.calls.back(), "QuitApp");
}

TEST_F(AnalysisTest, TextThatIsNoEnvelopeCallsNobody) {
  // Each text fails in its own way: no JSON, empty, an array, a code that is a string, a message
  // that is an array, a cut object and a bare null. None shows a tip although it is asked for, and
  // the missing state tells this apart from a refusal by the server.
  for (const char* answer : {"<html>busy</html>", "", "[1,2]", R"({"code":"0"})", R"({"code":0,"message":[1]})",
                             "{\"code\":0", "null"}) {
    EXPECT_EQ(Feed(answer, true), std::nullopt) << answer;
  }
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(sourceCalled.empty());
  EXPECT_TRUE(actions.calls.empty());
}

TEST(MessagePosterBasics, OutcomeTests) {
  EXPECT_TRUE(MessagePoster::IsSuccess(0));
  EXPECT_FALSE(MessagePoster::IsSuccess(1));
  EXPECT_FALSE(MessagePoster::IsSuccess(2));
  EXPECT_TRUE(MessagePoster::CodeIsTokenExpired(5001));
  EXPECT_FALSE(MessagePoster::CodeIsTokenExpired(5012));
  ClientWideActions actions;
  MessagePoster poster(actions);
  // The state for a failed request uses outcome 2 and code -1, which keeps it distinct from a
  // server's refusal with outcome 1.
  EXPECT_EQ(poster.netErrorState(), (MsgState{2, -1}));
  EXPECT_EQ(poster.ErrorResponse().code, -1);
}

// Without a hall the defaults still end play: the stored account is dropped
// through the event the request manager listens to, and the app quits.
TEST(ClientWideDefaults, ExpiredTokenRaisesTheEventAndQuits) {
  Platform::Engine engine;
  int deleted = 0;
  ASSERT_TRUE(ClientFramework::UniEvent::AddListener<>(ClientFramework::GameEventType::DeleteFennicBaseUserData,
                                                       ClientFramework::Callback<>(&deleted, [&deleted] { ++deleted; })));
  ClientWideActions actions;
  MessagePoster poster(actions);
  // Both callbacks are empty, which this code allows because neither is run for it. With the
  // default actions nobody has to confirm a message, so the quit is already requested when
  // Analysis() returns.
  EXPECT_TRUE(poster.Analysis("http://127.0.0.1:8081/account/edit", R"({"code":5001,"message":"expired"})", false, {},
                              {}));
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(actions.outOfGame());
  EXPECT_TRUE(engine.quitRequested());
  // The listener holds a reference to the local counter and must not outlive this test.
  ClientFramework::UniEvent::Shutdown();
}

}  // namespace
}  // namespace Protocol
