// The event-driven listener: idle keep-alive connections hold no thread, so
// a fresh request is answered however many of them wait; a client too slow
// to send its header is cut off; a taken address is refused.

#include "server/http/http_listener.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/server/raw_exchange.h"

namespace Server {
namespace {

using Testing::RawAnswer;

constexpr const char* kPing = "GET /ping HTTP/1.1\r\nHost: x\r\n\r\n";

class HttpListenerTest : public ::testing::Test {
 protected:
  void Serve(HttpLimits limits = {}) {
    listener.SetThreads(2, 2);
    listener.SetLimits(limits);
    listener.router().Get("/ping", [](const RouteRequest&, httplib::Response& response) {
      response.set_content("pong", "text/plain");
    });
    ASSERT_TRUE(listener.Bind("127.0.0.1", 0));
    listener.Start();
  }

  HttpListener listener;
};

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads until `fd` has a whole "pong" answer or the deadline passes.
bool ReadPong(int fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string bytes;
  while (bytes.find("\r\n\r\npong") == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[512];
    const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
    if (got <= 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

TEST_F(HttpListenerTest, AThousandIdleKeepAliveConnectionsLeaveAFreshRequestAnsweredAtOnce) {
  constexpr int kIdle = 1000;
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  // Both ends of every connection live in this process.
  const rlim_t needed = 2 * kIdle + 100;
  if (files.rlim_cur < needed) {
    if (files.rlim_max < needed) GTEST_SKIP() << "the open-file limit is below " << needed;
    files.rlim_cur = needed;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
  }
  Serve();
  std::vector<int> idle;
  for (int i = 0; i < kIdle; ++i) {
    const int fd = Connect(listener.Port());
    ASSERT_GE(fd, 0) << "connection " << i;
    ASSERT_EQ(::send(fd, kPing, std::strlen(kPing), 0), static_cast<ssize_t>(std::strlen(kPing)));
    idle.push_back(fd);
  }
  // Each has had its answer and stays open, waiting.
  for (int fd : idle) ASSERT_TRUE(ReadPong(fd, std::chrono::seconds(10)));
  const int fresh = Connect(listener.Port());
  ASSERT_GE(fresh, 0);
  ASSERT_EQ(::send(fresh, kPing, std::strlen(kPing), 0), static_cast<ssize_t>(std::strlen(kPing)));
  EXPECT_TRUE(ReadPong(fresh, std::chrono::milliseconds(100)));
  // The idle ones are still served too.
  ASSERT_EQ(::send(idle.front(), kPing, std::strlen(kPing), 0), static_cast<ssize_t>(std::strlen(kPing)));
  EXPECT_TRUE(ReadPong(idle.front(), std::chrono::seconds(1)));
  ::close(fresh);
  for (int fd : idle) ::close(fd);
}

// Whether the server closes `fd` before the deadline.
bool ClosedByServer(int fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[512];
    if (::recv(fd, buffer, sizeof(buffer), 0) <= 0) return true;
  }
}

TEST_F(HttpListenerTest, ClientsTooSlowForTheirTimeOutsAreCutOff) {
  HttpLimits limits;
  limits.idle = std::chrono::milliseconds(300);
  limits.header = std::chrono::milliseconds(300);
  limits.body = std::chrono::milliseconds(300);
  Serve(limits);
  struct Case {
    const char* what;
    std::string sent;
  };
  const Case cases[] = {
      {"a connection that never sends", ""},
      {"a header that never ends", "GET /ping HTTP/1.1\r\nHost: x\r\n"},
      {"a body that never comes", "POST /ping HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc"},
  };
  for (const Case& c : cases) {
    const int fd = Connect(listener.Port());
    ASSERT_GE(fd, 0);
    if (!c.sent.empty()) {
      ASSERT_EQ(::send(fd, c.sent.data(), c.sent.size(), 0), static_cast<ssize_t>(c.sent.size()));
    }
    EXPECT_TRUE(ClosedByServer(fd, std::chrono::seconds(5))) << c.what;
    ::close(fd);
  }
  // A header much larger than the limit is refused, not read on and on.
  const std::string huge = "GET /ping HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(64 * 1024, 'p') + "\r\n\r\n";
  const RawAnswer refused = Testing::Exchange(listener.Port(), huge);
  EXPECT_EQ(refused.statusLine, "HTTP/1.1 422 Unprocessable Entity");
}

TEST_F(HttpListenerTest, ATakenAddressIsRefused) {
  Serve();
  HttpListener second;
  auto bound = second.Bind("127.0.0.1", listener.Port());
  ASSERT_FALSE(bound);
  EXPECT_EQ(bound.error(), "address in use: 127.0.0.1:" + std::to_string(listener.Port()));
}

}  // namespace
}  // namespace Server

namespace Server {
namespace {

// A stop drains: the request being decided when it comes is answered (and
// its connection closed), and no connection is accepted after it.
TEST(HttpListenerDrainTest, ARequestInHandIsAnsweredAndNoNewOneIsTaken) {
  HttpListener listener;
  listener.SetThreads(1, 2);
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false, release = false;
  listener.router().Post("/slow", [&](const RouteRequest&, httplib::Response& response) {
    std::unique_lock held(lock);
    entered = true;
    changed.notify_all();
    changed.wait(held, [&] { return release; });
    response.set_content("done", "text/plain");
  });
  auto port = listener.Bind("127.0.0.1", 0);
  ASSERT_TRUE(port);
  listener.Start();

  Testing::RawAnswer answer;
  std::thread client([&] {
    answer = Testing::Exchange(*port, "POST /slow HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
  });
  {
    std::unique_lock held(lock);
    ASSERT_TRUE(changed.wait_for(held, std::chrono::seconds(10), [&] { return entered; }));
  }
  std::thread stopper([&] { listener.Drain(std::chrono::seconds(10)); });
  // Once the acceptor has closed, a new connection is refused.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int fd = -1;
  while ((fd = Connect(*port)) >= 0 && std::chrono::steady_clock::now() < deadline) {
    ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_LT(fd, 0) << "still accepting while draining";
  {
    std::lock_guard held(lock);
    release = true;
  }
  changed.notify_all();
  client.join();
  stopper.join();
  EXPECT_EQ(answer.statusLine, "HTTP/1.1 200 OK");
  EXPECT_EQ(answer.body, "done");
}

}  // namespace
}  // namespace Server
