// The runner and the posting layer against a real server on loopback: the
// wire form of a post, the resend policies with their waits on the virtual
// clock, hostile answers, uploads and what the logs may show.

#include <gtest/gtest.h>

#include "platform/core/backoff.h"
#include "tests/protocol/transport_fixture.h"

namespace Protocol {
namespace {

using ProtocolTesting::Encrypted;
using ProtocolTesting::SeenRequest;
using ProtocolTesting::TimedLine;
using ProtocolTesting::TransportTest;

// The data member is an object, so the tests can check that dataJson holds exactly its JSON text,
// {"timestamp":1709596800000}, and not the whole envelope.
constexpr const char* kOkAnswer = R"({"code":0,"data":{"timestamp":1709596800000},"message":"ok"})";
// One frame at 60 frames per second, in microseconds; the back-off test measures its tolerance in
// these.
constexpr std::int64_t kFrameMicros = 16'667;

TEST_F(TransportTest, PlainPostSendsTheJsonItself) {
  AnswerWith(200, kOkAnswer);
  const Outcome outcome = PostAndWait(Url("/game/gametime"), R"({"commonParam":{"uid":7}})", RetryState::Break, false);
  // The pair is the kind of outcome, then the code: 0/0 is success, 1 with the server's code is a
  // refusal, and 2/-1 is a failed transport or an unusable answer. Comparing the whole list also
  // catches a second report, because PostAndWait runs three more frames after the first.
  ASSERT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
  EXPECT_EQ(outcome.envelope.dataJson, R"({"timestamp":1709596800000})");
  EXPECT_EQ(outcome.sourceTexts, (std::vector<std::string>{kOkAnswer}));
  const std::vector<SeenRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/game/gametime");
  EXPECT_EQ(seen[0].encrypted, "false");
  EXPECT_EQ(seen[0].contentType, "application/json");
  EXPECT_EQ(seen[0].body, R"({"commonParam":{"uid":7}})");
}

TEST_F(TransportTest, EncryptedPostSendsBase64AndReadsTheDecryptedAnswer) {
  const std::string body = R"({"commonParam":{"uid":7,"language":"Français"}})";
  Answer([](int, const httplib::Request& request, httplib::Response& response) {
    // The server decrypts with the shared key and answers in kind.
    Platform::Result<std::string> plain = Platform::AesCbc::DecryptFromBase64(request.body, ProtocolTesting::kKey,
                                                                             ProtocolTesting::kIv);
    // The decrypted request comes back as data, so one comparison covers both directions,
    // including the two-byte ç. If decryption fails, code 4000 makes the 0/0 check below fail.
    const std::string answer = plain ? R"({"code":0,"data":)" + *plain + "}" : R"({"code":4000})";
    response.set_content(Encrypted(answer), "application/json");
  });
  const Outcome outcome = PostAndWait(Url("/game/gamedata"), body, RetryState::Break, true);
  ASSERT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
  EXPECT_EQ(outcome.envelope.dataJson, body);
  ASSERT_EQ(outcome.sourceTexts.size(), 1u);
  EXPECT_EQ(outcome.sourceTexts[0], R"({"code":0,"data":)" + body + "}") << "the decrypted text as it came";
  const std::vector<SeenRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].encrypted, "true");
  EXPECT_EQ(seen[0].contentType, "application/json");
  // With a fixed key and vector the same text encrypts to the same bytes each time, which is why
  // ciphertext can be compared directly.
  EXPECT_EQ(seen[0].body, Encrypted(body));
}

// Looks at the requests as built, without sending them or stepping a frame, so the host "h" never
// has to exist.
TEST_F(TransportTest, RequestShapes) {
  Platform::Result<Platform::HttpRequest> post = HttpsManager::JsonPostRequest("http://h/a?x=1", "{}", false);
  ASSERT_TRUE(post);
  EXPECT_EQ(post->url, "http://h/a?x=1?encrypted=false") << "appended unchanged";
  EXPECT_EQ(post->timeout, std::chrono::seconds(30));
  ASSERT_EQ(post->headers.size(), 1u);
  EXPECT_EQ(post->headers[0], std::make_pair(std::string(HttpsManager::ConnectTypeKey),
                                             std::string(HttpsManager::ConnectTypeValue_Json)));
  EXPECT_EQ(HttpsManager::UploadRequest("http://h/file/upload", {}).timeout, std::chrono::seconds(60));
  EXPECT_EQ(HttpsManager::UploadRequest("http://h/file/upload", {}).url, "http://h/file/upload");
}

TEST_F(TransportTest, EmptyAnswersAreADataError) {
  // Both wire forms must end alike: an empty body, and a body that becomes empty only after
  // decryption.
  for (bool isEncry : {false, true}) {
    // An encrypted empty text is one block of padding.
    AnswerWith(200, isEncry ? Encrypted("") : "");
    const Outcome outcome = PostAndWait(Url("/game/getudata"), "{}", RetryState::Break, isEncry);
    ASSERT_EQ(outcome.states, (std::vector<MsgState>{{2, -1}})) << isEncry;
    EXPECT_EQ(outcome.envelope.message, "data error");
    EXPECT_TRUE(outcome.sourceTexts.empty());
  }
}

TEST_F(TransportTest, AServerErrorReportsThePlatformTextNotTheBody) {
  // The body is a valid code-0 envelope on purpose: if it were read despite the 500, the outcome
  // would be 0/0 or the message would be "not this".
  AnswerWith(500, R"({"code":0,"message":"not this"})");
  const Outcome outcome = PostAndWait(Url("/account/edit"), "{}", RetryState::Break, false);
  ASSERT_EQ(outcome.states, (std::vector<MsgState>{{2, -1}}));
  EXPECT_EQ(outcome.envelope.message, "500 Internal Server Error");
  EXPECT_EQ(outcome.envelope.code, -1);
  EXPECT_EQ(Seen().size(), 1u) << "Break sends once";
}

TEST_F(TransportTest, RetrySendsOnceMoreTwoFramesLaterAndReportsTheSecondFailure) {
  Answer([](int attempt, const httplib::Request&, httplib::Response& response) {
    // The two attempts fail with different statuses so that the reported message shows which one
    // it came from: 503 first, 500 second.
    response.status = attempt == 0 ? 503 : 500;
  });
  const Outcome outcome = PostAndWait(Url("/account/edit"), "{}", RetryState::Retry, false, "ProfileUserInfo");
  ASSERT_EQ(outcome.states, (std::vector<MsgState>{{2, -1}}));
  EXPECT_EQ(outcome.envelope.message, "500 Internal Server Error");
  EXPECT_EQ(Seen().size(), 2u);

  // The request line is logged for each attempt, although the callback runs only once, so the log
  // is where the first failure can be seen and timed.
  std::vector<std::int64_t> failedAt;
  for (const TimedLine& line : lines) {
    if (line.text == "[FennicMsg] ProfileUserInfo /account/edit -> 2/-1") failedAt.push_back(line.frame);
  }
  ASSERT_EQ(failedAt.size(), 2u);
  // Only a lower bound, because the second round trip over real sockets takes a varying number of
  // frames on top of the wait.
  EXPECT_GE(failedAt[1] - failedAt[0], 2) << "the resend waits two frames";
}

TEST_F(TransportTest, RetryRecoversWhenTheSecondAttemptGetsThrough) {
  // The 502 carries the same good envelope as the 200, so it is the status alone that must cause
  // the resend.
  Answer([](int attempt, const httplib::Request&, httplib::Response& response) {
    response.status = attempt == 0 ? 502 : 200;
    response.set_content(kOkAnswer, "application/json");
  });
  const Outcome outcome = PostAndWait(Url("/account/edit"), "{}", RetryState::Retry, false);
  EXPECT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
}

// A server that fails three times: Fource never reports the failures, and
// each resend waits the back-off drawn for it, on the virtual clock.
TEST_F(TransportTest, FourceResendsWithBackoffUntilTheTransportSucceeds) {
  // TearDown switches this off again, so the extra lines do not leak into the tests that compare
  // the log.
  Platform::Log::SetSwitch("DEBUG_HTTP", true);  // "Request:" lines mark each send
  Answer([](int attempt, const httplib::Request&, httplib::Response& response) {
    // Attempts 0, 1 and 2 fail and attempt 3 succeeds, which gives the four sends and three logged
    // failures expected below.
    if (attempt < 3) {
      response.status = 503;
      return;
    }
    response.set_content(kOkAnswer, "application/json");
  });
  const Outcome outcome = PostAndWait(Url("/game/gamedata"), "{}", RetryState::Fource, false, "GameBaseData");
  EXPECT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
  EXPECT_EQ(Seen().size(), 4u);

  std::vector<Platform::Micros> sentAt;
  std::vector<Platform::Micros> failedAt;
  for (const TimedLine& line : lines) {
    // rfind with position 0 is a prefix test; the rest of the line varies with the request.
    if (line.text.rfind("Request:  ", 0) == 0) sentAt.push_back(line.at);
    if (line.text == "[FennicMsg] GameBaseData /game/gamedata -> 2/-1") failedAt.push_back(line.at);
  }
  ASSERT_EQ(sentAt.size(), 4u);
  ASSERT_EQ(failedAt.size(), 3u);
  // SetUp gives the poster's back-off the same seed, so this copy draws the same waits in the same
  // order. An additional draw on either side would shift the later ones and fail the comparison.
  Platform::Backoff expected{Platform::SplitMix64(ProtocolTesting::kBackoffSeed)};
  for (int n = 0; n < 3; ++n) {
    const Platform::Micros wait = expected.Failed(0);
    ASSERT_LE(wait, Platform::Backoff::Cap(n));
    // Resend n is send n + 1, since sentAt[0] is the first attempt. The wait is counted from the
    // logged failure before it, so the time of the round trip is left out.
    const Platform::Micros waited = sentAt[n + 1] - failedAt[n];
    EXPECT_GE(waited, wait) << "resend " << n << " came before its back-off";
    // A wait can end only on a frame, so up to three frames, 50,001 microseconds, are allowed
    // beyond the drawn time.
    EXPECT_LE(waited, wait + 3 * kFrameMicros) << "resend " << n << " came late";
  }
  EXPECT_TRUE(Logged("[FennicMsg] GameBaseData /game/gamedata -> 0/0"));
}

// A 4003 refusal is the server's last word, whatever the HTTP status it
// came with (a body over the endpoint's limit comes as 413): never resent,
// even under Fource. Any other error answer is still a transport failure.
TEST_F(TransportTest, ARuleRefusalIsAnAnswerEvenWithAnErrorStatus) {
  struct Case {
    int status;
    std::string body;
    bool encrypted;
    std::vector<MsgState> states;
    std::size_t sends;
  };
  const std::string refusal = R"({"code":4003,"message":"The request is larger than this server accepts."})";
  // The first three rows are refusals with 4003, in clear and encrypted, and go out once. The
  // fourth has the same 413 status but code 4000, so it counts as a transport failure, and Retry
  // makes it two sends.
  const Case cases[] = {
      {413, refusal, false, {{1, 4003}}, 1},
      {413, Encrypted(refusal), true, {{1, 4003}}, 1},
      {429, refusal, false, {{1, 4003}}, 1},
      {413, R"({"code":4000,"message":"no"})", false, {{2, -1}}, 2},
      {500, "not json", false, {{2, -1}}, 2},
  };
  for (const Case& c : cases) {
    AnswerWith(c.status, c.body);
    // The server's list grows over all the cases, so each one counts only what it added.
    const std::size_t sentBefore = Seen().size();
    // Retry would send once more after a transport failure.
    const Outcome outcome = PostAndWait(Url("/game/setudata"), "{}", RetryState::Retry, c.encrypted);
    EXPECT_EQ(outcome.states, c.states) << c.status << " " << c.body;
    EXPECT_EQ(Seen().size() - sentBefore, c.sends) << c.status << " " << c.body;
    // The rows sent once are exactly the refusals; only they carry the server's own text to the
    // caller.
    if (c.sends == 1) {
      EXPECT_EQ(outcome.envelope.message, "The request is larger than this server accepts.") << c.status;
    }
  }
}

TEST_F(TransportTest, FourceAlsoResendsAnUnusableAnswer) {
  Answer([](int attempt, const httplib::Request&, httplib::Response& response) {
    // The status is 200 both times, so it is the unreadable body that causes the resend. The good
    // answer also comes as text/html and is still accepted: the content type does not decide.
    response.set_content(attempt == 0 ? "<html>maintenance</html>" : kOkAnswer, "text/html");
  });
  const Outcome outcome = PostAndWait(Url("/game/gamedata"), "{}", RetryState::Fource, false);
  EXPECT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
  EXPECT_EQ(Seen().size(), 2u);
}

// Every hostile answer ends in exactly one report of a failure, and none of
// it reaches the log.
TEST_F(TransportTest, HostileAnswersAreOneFailureEach) {
  // Apart from its 10,485,760 letters this is a well-formed code-0 envelope, so only the size
  // limit can turn it into a failure.
  const std::string tenMegabytes = "{\"code\":0,\"data\":\"" + std::string(10 * 1024 * 1024, 'z') + "\"}";
  const struct {
    const char* name;
    std::string body;
    bool isEncry;
    const char* failure;
  } cases[] = {
      {"not JSON", "<html><body>502 Bad Gateway</body></html>", false, "data error"},
      {"truncated JSON", R"({"code":0,"data":{"uid":)", false, "data error"},
      {"wrong types", R"({"code":"zero","data":{},"message":42})", false, "data error"},
      {"a JSON array", "[0,1]", false, "data error"},
      {"10 MB", tenMegabytes, false, "Maximum file size exceeded"},
      {"bad Base64", "%%%not*base64%%%", true, "data error"},
      {"bad padding", "PXhIfvzr/OAaC7zjd3xbLQ==", true, "data error"},
      {"ciphertext of no envelope", Encrypted("plain words"), true, "data error"},
      {"plain JSON where ciphertext was due", kOkAnswer, true, "data error"},
  };
  for (const auto& each : cases) {
    // The checks at the end of the loop then see only the lines of this case.
    lines.clear();
    AnswerWith(200, each.body);
    const Outcome outcome = PostAndWait(Url("/balance/report"), "{}", RetryState::Break, each.isEncry);
    ASSERT_EQ(outcome.states, (std::vector<MsgState>{{2, -1}})) << each.name;
    // Compares the beginning only, so a message may go on after the expected words. A missing
    // message becomes an empty string and fails.
    EXPECT_EQ(outcome.envelope.message.value_or("").rfind(each.failure, 0), 0u)
        << each.name << ": " << outcome.envelope.message.value_or("");
    EXPECT_TRUE(outcome.sourceTexts.empty()) << each.name;
    for (const TimedLine& line : lines) {
      EXPECT_LT(line.text.size(), 400u) << each.name << ": " << line.text.substr(0, 80);
      // The length limit above would let a shortened excerpt of the large body through; a run of
      // eight z catches that too.
      EXPECT_EQ(line.text.find("zzzzzzzz"), std::string::npos) << each.name;
    }
  }
}

TEST_F(TransportTest, UploadPostsTheFormAsItIsAndResendsTheSameForm) {
  Answer([](int attempt, const httplib::Request&, httplib::Response& response) {
    response.status = attempt == 0 ? 503 : 200;
    response.set_content(R"({"code":0,"data":"http://127.0.0.1:8081/pictures/7.png"})", "application/json");
  });
  // The length is given because the bytes end in two zeros: without it the string would stop after
  // 8 of the 10, and the test would not show that binary content survives.
  const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
  std::vector<Platform::HttpFormPart> form = {
      {"uid", "7", "", ""},
      {"userName", "uploader", "", ""},
      {"userToken", "up-token-0000016", "", ""},
      {"file", png, "avatar.png", "image/png"},
      {"width", "64", "", ""},
      {"height", "64", "", ""},
  };
  std::vector<MsgState> states;
  std::string dataJson;
  // Called directly because PostAndWait covers only the JSON overload; this one takes form parts
  // and no encryption argument.
  poster.HttpsPost("UploadT2d", Url("/file/upload"), form, RetryState::Retry,
                   [&](const MsgState& state, const GameMessage::MSGBaseResponse& envelope) {
                     states.push_back(state);
                     dataJson = envelope.dataJson;
                   });
  ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
  EXPECT_EQ(states, (std::vector<MsgState>{{0, 0}}));
  // The data member is a JSON string here, so its quotes are part of dataJson.
  EXPECT_EQ(dataJson, R"("http://127.0.0.1:8081/pictures/7.png")");
  const std::vector<SeenRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 2u);
  for (const SeenRequest& each : seen) {
    EXPECT_EQ(each.encrypted, "") << "an upload carries no encryption switch";
    EXPECT_EQ(each.contentType.rfind("multipart/form-data", 0), 0u);
    ASSERT_EQ(each.formFields.size(), 6u);
  }
  // The first attempt must not use up the form: the second has to carry the same names and
  // contents, file bytes included.
  EXPECT_EQ(seen[0].formFields, seen[1].formFields);
  bool sawFile = false;
  for (const auto& [name, content] : seen[1].formFields) {
    if (name == "file") sawFile = content == png;
  }
  EXPECT_TRUE(sawFile);
  EXPECT_FALSE(Logged("up-token-0000016"));
}

TEST_F(TransportTest, DebugLogsMaskSecretsAndTheRequestLineHasNoBody) {
  Platform::Log::SetSwitch("DEBUG_HTTP", true);
  // The request holds a password and an old token and the answer holds a new token, so masking is
  // checked in both directions.
  const std::string body =
      R"({"commonParam":{"uid":0,"accessToken":"tok-old-77","deviceId":"d1"},"email":"ann@example.test","pwd":"hunter2"})";
  AnswerWith(200, Encrypted(R"({"code":0,"data":{"uid":7,"accessToken":"tok-new-88"}})"));
  const Outcome outcome = PostAndWait(FennicUrl::LOGIN_POST_URL(), body, RetryState::Break, true, "Login");
  ASSERT_EQ(outcome.states, (std::vector<MsgState>{{0, 0}}));
  for (const char* secret : {"hunter2", "tok-old-77", "tok-new-88", ProtocolTesting::kKey, ProtocolTesting::kIv}) {
    EXPECT_FALSE(Logged(secret)) << secret;
  }
  EXPECT_FALSE(Logged(Encrypted(body))) << "ciphertext is shown by its size only";
  EXPECT_TRUE(Logged(R"("pwd":"***")"));
  EXPECT_TRUE(Logged("【Fennic Decrypt】:"));
  int requestLines = 0;
  for (const TimedLine& line : lines) {
    if (line.text.rfind("[FennicMsg]", 0) != 0) continue;
    ++requestLines;
    EXPECT_EQ(line.text, "[FennicMsg] Login /account/login -> 0/0");
    EXPECT_EQ(line.level, Platform::LogLevel::Debug);
  }
  // The checks in the loop would pass if no such line existed, so the count makes sure that there
  // was one.
  EXPECT_EQ(requestLines, 1);
}

TEST_F(TransportTest, WithoutTheSwitchOnlyTheRequestLineIsLogged) {
  AnswerWith(200, kOkAnswer);
  PostAndWait(Url("/game/gametime"), R"({"pwd":"x"})", RetryState::Break, false, "RequestServerTime");
  std::vector<std::string> texts;
  for (const TimedLine& line : lines) texts.push_back(line.text);
  // The whole log is compared, so any additional line fails the test, whatever its level.
  EXPECT_EQ(texts, (std::vector<std::string>{"[FennicMsg] RequestServerTime /game/gametime -> 0/0"}));
}

TEST_F(TransportTest, AnExpiredTokenFromTheServerEndsPlayWithoutACallback) {
  AnswerWith(200, R"({"code":5001,"message":"Please sign in again."})");
  bool called = false;
  poster.HttpsPost("ProfileUserInfo", FennicUrl::ACCOUNT_MODIFY_POST_URL(), "{}", RetryState::Retry, true,
                   [&called](const MsgState&, const GameMessage::MSGBaseResponse&) { called = true; }, {}, false);
  // Waits on the recorded actions, not on a callback: with code 5001 the callback never runs, and
  // PostAndWait would step until its deadline.
  ASSERT_TRUE(StepUntil([this] { return actions.outOfGame(); }));
  engine.RunFrames(3);
  EXPECT_FALSE(called);
  // The list fixes the order as well: the stored user data and sign-in go first, then the masks
  // close, and only then does the message appear, with leaving the game last.
  EXPECT_EQ(actions.calls, (std::vector<std::string>{"DeleteFennicBaseUserData", "DeleteEmailPwd",
                                                      "CloseMaskAndLoading", "ShowTipMsg:Please sign in again.",
                                                      "OutGame"}));
  EXPECT_TRUE(Logged("[FennicMsg] ProfileUserInfo /account/edit -> 1/5001"));
}

TEST_F(TransportTest, NoKeyConfiguredFailsOnALaterFrameWithoutSending) {
  // The empty braces replace the default DevSecrets, so the server address stays valid and only
  // the key and vector are missing.
  ProtocolTesting::UseSettings(ClientFramework::EUrlMode::Local, ProtocolTesting::ServerAt(Url("/")), {});
  AnswerWith(200, kOkAnswer);
  bool reported = false;
  runner.FennicPost(Url("/game/gamedata"), "{}", true, [&reported](bool success, const std::string&) {
    EXPECT_FALSE(success);
    reported = true;
  });
  // A caller may rely on its own code after the post running before the callback does, even when
  // the failure is known at once.
  EXPECT_FALSE(reported) << "never from inside the call";
  engine.RunFrames(2);
  EXPECT_TRUE(reported);
  // Without a key the body must not go out in clear instead; the server sees no request at all.
  EXPECT_TRUE(Seen().empty());
}

TEST_F(TransportTest, APosterGoneBeforeItsAnswerCallsNobody) {
  AnswerWith(200, kOkAnswer);
  bool called = false;
  {
    // The inner block destroys this poster before any frame is stepped, so the answer can arrive
    // only after it is gone.
    MessagePoster shortLived(actions);
    shortLived.HttpsPost("Test", Url("/game/gametime"), "{}", RetryState::Fource, false,
                         [&called](const MsgState&, const GameMessage::MSGBaseResponse&) { called = true; }, {},
                         false);
  }
  // The request still reaches the server without its poster. The server notes it before answering,
  // so more frames have to run for the answer to come back to the client.
  ASSERT_TRUE(StepUntil([this] { return !Seen().empty(); }));
  engine.RunFrames(30);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Protocol
