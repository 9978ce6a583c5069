/*
 * Runs coroutines that wait for HTTP requests to a local server while the test steps the engine. A
 * routine builds an HttpCall on a client and suspends in Wait; the client, hooked in by
 * PollEachFrame, is polled as frames pass, and the routine then resumes and writes to an Outcome.
 * The test owns that Outcome, so it must outlive the routine. Two tests end things early, by
 * stopping the routine or by destroying its client first.
 */
#include "platform/core/net/http_call.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/engine.h"
#include "tests/platform/core/engine_fixture.h"
#include "tests/platform/core/net/loopback_server.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

struct Outcome {
  bool finished = false;
  std::string text;
};

// Routines are free functions taking what they need by pointer (see routine.h).
Routine FetchText(HttpClient* client, std::string url, Outcome* outcome) {
  HttpCall call(*client, HttpRequest::Get(std::move(url), 10s));
  co_await call.Wait();
  outcome->text = call.response().ok() ? call.response().body : call.response().error;
  outcome->finished = true;
}

Routine FetchTwoInTurn(HttpClient* client, std::string first, std::string second, Outcome* outcome) {
  HttpCall one(*client, HttpRequest::Get(std::move(first), 10s));
  co_await one.Wait();
  // Built only after the first wait has ended, so the requests run one after the other.
  HttpCall two(*client, HttpRequest::Get(std::move(second), 10s));
  co_await two.Wait();
  outcome->text = one.response().body + "+" + two.response().error;
  outcome->finished = true;
}

class HttpCallTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Routes are registered before Start, so the server has them when the first request arrives.
    _loopback.server().Get(
        "/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    _loopback.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      _loopback.Hold();
      res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(_loopback.Start());
  }
  void TearDown() override {
    _loopback.Stop();
    EngineTest::TearDown();
  }

  // Steps frames until `done()` holds; false when the deadline passes first.
  template <class Done>
  bool StepUntil(Done done) {
    // Longer than the 10 seconds one request may take, so a single timeout shows up as a wrong
    // text rather than as a failed wait.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->Step();
      // Gives the server's threads time to answer instead of spinning through frames.
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  Testing::LoopbackServer _loopback;
};

TEST_F(HttpCallTest, RoutinesAwaitRequestsPolledByTheFrameLoop) {
  HttpClient client;
  // Without this hook nothing here would poll the client, and the wait would run to its deadline.
  client.PollEachFrame(*engine);
  Outcome outcome;
  const RoutineHandle handle =
      StartRoutine(FetchTwoInTurn(&client, _loopback.Url("/hello"), _loopback.Url("/missing"), &outcome));
  EXPECT_TRUE(handle.IsRunning());
  ASSERT_TRUE(StepUntil([&] { return outcome.finished; }));
  // No route is registered for /missing, so the server itself answers 404.
  EXPECT_EQ(outcome.text, "hi there+404 Not Found");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpCallTest, StoppingTheRoutineCancelsItsRequest) {
  HttpClient client;
  client.PollEachFrame(*engine);
  Outcome outcome;
  RoutineHandle handle = StartRoutine(FetchText(&client, _loopback.Url("/slow"), &outcome));
  Frames(3);
  EXPECT_EQ(client.Pending(), 1u);
  handle.Stop();
  EXPECT_EQ(client.Pending(), 0u);
  // A routine still alive after Stop would get the chance to resume in these frames.
  Frames(3);
  EXPECT_FALSE(outcome.finished);
}

TEST_F(HttpCallTest, ACallMayOutliveItsClient) {
  Outcome outcome;
  // Declared outside the block so that the routine outlives the client made inside it.
  RoutineHandle handle;
  {
    HttpClient client;
    client.PollEachFrame(*engine);
    handle = StartRoutine(FetchText(&client, _loopback.Url("/slow"), &outcome));
    Frames(2);
  }
  // The client's hook went with it; the frame loop runs on, and stopping the
  // routine destroys a call whose client is gone.
  Frames(2);
  handle.Stop();
  EXPECT_FALSE(outcome.finished);
}

}  // namespace
}  // namespace Platform
