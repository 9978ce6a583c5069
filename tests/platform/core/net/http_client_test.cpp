#include "platform/core/net/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/core/net/loopback_server.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

using Testing::Fetch;
using Testing::LoopbackServer;
using Testing::PollUntil;
using namespace std::chrono_literals;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Files in `folder` other than the expected ones (leftover temporary files).
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // directory_iterator promises no order, so sorting is what makes the list comparable with an
  // expected vector.
  std::sort(names.begin(), names.end());
  return names;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zero initialisation leaves the port at 0, which asks the kernel for a free one at bind.
  // getsockname then reads back the number, and the socket is closed without ever listening, so a
  // connection there is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Fills a string with a repeatable letter sequence. The step 7 shares no factor with 26, so all 26
// letters appear before it repeats: a, h, o, v, c, j and so on. Lost or shifted bytes therefore
// show up in a comparison unless the shift is a multiple of 26.
std::string Pattern(std::size_t bytes) {
  std::string data(bytes, '\0');
  for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>('a' + (i * 7) % 26);
  return data;
}

class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    httplib::Server& server = _loopback.server();
    server.Get("/hello",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"detail":"stack trace"})", "application/json");
    });
    server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server.Get("/nocontent", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    // 599 has no standard reason phrase, so it shows what the error text looks like with the
    // number alone.
    server.Get("/teapot", [](const httplib::Request&, httplib::Response& res) { res.status = 599; });
    // Sends back what arrived as content type, X-Trace, expect or no-expect, and body, joined by
    // bars, so one string comparison covers headers and body together.
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Trace") + "|" +
                          (req.has_header("Expect") ? "expect" : "no-expect") + "|" + req.body,
                      "text/plain");
    });
    // Hold() blocks this handler until the server is stopped or 30 seconds pass, so a request with
    // a shorter timeout ends before any answer is sent.
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      _loopback.Hold();
      res.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Pattern(kBigBytes), "application/octet-stream");
    });
    // Chunked encoding sends no Content-Length, so the client cannot know the size in advance. The
    // provider is called with the offset reached so far and writes 64 KiB each time: 80 calls make
    // 5 MiB, and the one at offset 79 * 65536 calls done(). Each chunk restarts the pattern, so
    // the whole differs from Pattern(kBigBytes).
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        const std::string chunk = Pattern(64 * 1024);
        sink.write(chunk.data(), chunk.size());
        if (offset + chunk.size() >= kBigBytes) sink.done();
        return true;
      });
    });
    server.Get("/to-file",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // The server compares the file with Pattern(3000) itself and answers with a verdict, which
    // keeps the reply short while still covering every byte.
    server.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
      const httplib::MultipartFormData token = req.get_file_value("token");
      const httplib::MultipartFormData picture = req.get_file_value("file");
      res.set_content(token.content + "|" + picture.filename + "|" + picture.content_type + "|" +
                          std::to_string(picture.content.size()) + "|" +
                          (picture.content == Pattern(3000) ? "same" : "differs"),
                      "text/plain");
    });
    // A fatal failure in SetUp keeps the test body from running, so no test builds a URL from a
    // port that was never bound.
    ASSERT_TRUE(_loopback.Start());
  }

  // Stop() releases handlers waiting in Hold() before it joins the server thread. Without that
  // release, a test that used /slow could wait out the rest of the 30 seconds here.
  void TearDown() override { _loopback.Stop(); }

  static constexpr std::size_t kBigBytes = 5 * 1024 * 1024;
  LoopbackServer _loopback;
  ScratchFolder _scratch;
  // Members are initialised in declaration order, so this reference has to stay below _scratch,
  // which it is bound from.
  const std::filesystem::path& _folder = _scratch.path();
};

TEST_F(HttpClientTest, AnswersAndTheirErrorTexts) {
  HttpClient client;
  struct Case {
    HttpRequest request;
    long status;
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {HttpRequest::Get(_loopback.Url("/hello")), 200, "hi there", ""},
      {HttpRequest::Get(_loopback.Url("/moved")), 200, "hi there", ""},
      {HttpRequest::Get(_loopback.Url("/missing")), 404, "no such page", "404 Not Found"},
      // The error text is the status, not the body the server sent with it.
      {HttpRequest::PostJson(_loopback.Url("/broken"), "{}"), 500, R"({"detail":"stack trace"})",
       "500 Internal Server Error"},
      {HttpRequest::Get(_loopback.Url("/empty")), 200, "", ""},
      {HttpRequest::Get(_loopback.Url("/nocontent")), 204, "", ""},
      {HttpRequest::Get(_loopback.Url("/teapot")), 599, "", "599"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.url);
    std::optional<HttpResponse> response = Fetch(client, c.request);
    // Fetch gives nullopt when the request did not end in time, so this must stop the test before
    // the dereferences below.
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body, c.body);
    EXPECT_EQ(response->error, c.error);
    // ok() and the error text must agree: a response is ok exactly when its error is empty, so the
    // 204 row counts as success while 404, 500 and 599 do not.
    EXPECT_EQ(response->ok(), c.error.empty());
  }
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, JsonPostCarriesBodyAndHeaders) {
  HttpClient client;
  // libcurl can add "Expect: 100-continue" to larger posts and then hold the body back while it
  // waits for the server's go-ahead. The 4000-byte body checks that no such header goes out.
  HttpRequest request = HttpRequest::PostJson(_loopback.Url("/echo"), std::string(4000, 'j'), 30s);
  request.headers.emplace_back("X-Trace", "t-1");
  std::optional<HttpResponse> response = Fetch(client, request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "application/json|t-1|no-expect|" + std::string(4000, 'j'));
}

TEST_F(HttpClientTest, TransportFailuresUseLibcurlTexts) {
  HttpClient client;
  std::optional<HttpResponse> slow = Fetch(client, HttpRequest::Get(_loopback.Url("/slow"), 200ms));
  ASSERT_TRUE(slow);
  // No status line arrived before the 200 ms ran out, so the status stays 0 and only the error
  // tells what happened.
  EXPECT_EQ(slow->status, 0);
  // rfind(text, 0) can match only at position 0, which makes it a prefix test. The rest of the
  // message holds measured times and differs from run to run.
  EXPECT_EQ(slow->error.rfind("Timeout was reached: Operation timed out after ", 0), 0u) << slow->error;

  std::optional<HttpResponse> refused =
      Fetch(client, HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error.rfind("Couldn't connect to server", 0), 0u) << refused->error;

  // The port is not a number, so this request fails on its URL, before any connection. It must
  // still be reported through the callback, or Fetch would time out.
  std::optional<HttpResponse> malformed = Fetch(client, HttpRequest::Get("http://127.0.0.1:notaport/"));
  ASSERT_TRUE(malformed);
  EXPECT_FALSE(malformed->ok());
}

TEST_F(HttpClientTest, CallbacksRunOnlyFromPollExactlyOnce) {
  HttpClient client;
  int calls = 0;
  client.Start(HttpRequest::Get("ftp://127.0.0.1/"), [&](HttpResponse response) {
    ++calls;
    EXPECT_EQ(response.error.rfind("Unsupported protocol", 0), 0u) << response.error;
  });
  int helloCalls = 0;
  client.Start(HttpRequest::Get(_loopback.Url("/hello")), [&](HttpResponse) { ++helloCalls; });
  // Even a request that cannot succeed must not call back from inside Start(). It counts as
  // pending until a Poll() delivers its failure, hence 2 below.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.Pending(), 2u);
  ASSERT_TRUE(PollUntil(client, [&] { return calls > 0 && helloCalls > 0; }));
  // Further polls after both answers would expose a callback that is delivered twice.
  for (int i = 0; i < 20; ++i) client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(helloCalls, 1);
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelRequests) {
  HttpClient client;
  std::vector<std::string> order;
  // The id is held in a local captured by reference, so the /hello callback can cancel this
  // request. That callback runs during a later poll, when the id has already been assigned.
  HttpClient::RequestId slow =
      client.Start(HttpRequest::Get(_loopback.Url("/slow")), [&](HttpResponse) { order.push_back("slow"); });
  client.Start(HttpRequest::Get(_loopback.Url("/hello")), [&](HttpResponse first) {
    order.push_back(first.body);
    client.Cancel(slow);
    client.Start(HttpRequest::Get(_loopback.Url("/missing")),
                 [&](HttpResponse second) { order.push_back(second.error); });
  });
  // The condition is checked between polls, never inside a callback. By the time it sees the first
  // request gone, the callback has already started the follow-up, so the count cannot reach 0 too
  // early.
  ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
  EXPECT_EQ(order, (std::vector<std::string>{"hi there", "404 Not Found"}));
}

TEST_F(HttpClientTest, LargeDownloadReportsProgressAndLandsWhole) {
  HttpClient client;
  const std::filesystem::path target = _folder / "package.bundle";
  HttpRequest request = HttpRequest::Download(_loopback.Url("/big"), target, 60s);
  std::vector<HttpProgress> progress;
  request.onProgress = [&](const HttpProgress& now) { progress.push_back(now); };
  std::optional<HttpResponse> response = Fetch(client, request);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->ok()) << response->error;
  // The data went to the target file, so nothing is kept in memory as well.
  EXPECT_TRUE(response->body.empty());
  EXPECT_EQ(ReadFile(target), Pattern(kBigBytes));
  EXPECT_EQ(FilesIn(_folder), std::vector<std::string>{"package.bundle"});

  // With fewer than two reports the loop below would compare nothing and pass.
  ASSERT_GE(progress.size(), 2u);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].received, progress[i - 1].received);
  EXPECT_EQ(progress.back().received, kBigBytes);
  // /big is sent with its length, so the expected total is known and must equal the 5242880 bytes
  // received.
  EXPECT_EQ(progress.back().expected, kBigBytes);
}

TEST_F(HttpClientTest, FailedDownloadKeepsTheOldFileAndLeavesNoTemporary) {
  HttpClient client;
  const std::filesystem::path target = _folder / "version.txt";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the download starts.
  std::ofstream(target) << "old version";
  std::optional<HttpResponse> missing = Fetch(client, HttpRequest::Download(_loopback.Url("/missing"), target));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->error, "404 Not Found");
  std::optional<HttpResponse> slow = Fetch(client, HttpRequest::Download(_loopback.Url("/slow"), target, 100ms));
  ASSERT_TRUE(slow);
  EXPECT_FALSE(slow->ok());
  EXPECT_EQ(ReadFile(target), "old version");
  EXPECT_EQ(FilesIn(_folder), std::vector<std::string>{"version.txt"});

  // A cancelled download removes its temporary file at once.
  client.Start(HttpRequest::Download(_loopback.Url("/slow"), _folder / "never.bin"),
               [](HttpResponse) { ADD_FAILURE() << "a cancelled request reported"; });
  // The two files are version.txt and the temporary file of never.bin, which exists as soon as
  // Start() returns, since nothing has been polled yet.
  EXPECT_EQ(FilesIn(_folder).size(), 2u);
  // Cancelling straight after starting must remove this request's own temporary file and leave
  // that of never.bin, so the count stays at 2. The empty callback is allowed because it is never
  // called.
  client.Cancel(client.Start(HttpRequest::Download(_loopback.Url("/slow"), _folder / "other.bin"), {}));
  EXPECT_EQ(FilesIn(_folder).size(), 2u);

  std::optional<HttpResponse> noFolder =
      Fetch(client, HttpRequest::Download(_loopback.Url("/hello"), _folder / "no" / "x"));
  ASSERT_TRUE(noFolder);
  // The folder "no" does not exist and the client does not create it. The failure comes back as an
  // ordinary response with its own message.
  EXPECT_EQ(noFolder->error.rfind("cannot write ", 0), 0u) << noFolder->error;
}

TEST_F(HttpClientTest, MultipartUpload) {
  HttpClient client;
  // Each part is name, content, file name and content type. Leaving the last two empty makes a
  // plain field, as with the token.
  std::vector<HttpFormPart> form = {
      {"token", "upload-token", "", ""},
      {"file", Pattern(3000), "avatar.png", "image/png"},
  };
  std::optional<HttpResponse> response = Fetch(client, HttpRequest::PostForm(_loopback.Url("/upload"), form, 60s));
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->ok()) << response->error;
  EXPECT_EQ(response->body, "upload-token|avatar.png|image/png|3000|same");
}

TEST_F(HttpClientTest, MemoryBodiesAreCapped) {
  HttpClientSettings settings;
  settings.maxBodyBytes = 1024 * 1024;
  HttpClient client(settings);
  // /big announces its 5 MiB up front, while /big-chunked does not, so the 1 MiB cap must also
  // hold while bytes are arriving.
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    std::optional<HttpResponse> response = Fetch(client, HttpRequest::Get(_loopback.Url(path)));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error.rfind("Maximum file size exceeded", 0), 0u) << response->error;
    EXPECT_LE(response->body.size(), settings.maxBodyBytes);
  }
  // A download to a file has no memory to protect: the cap does not apply.
  std::optional<HttpResponse> download = Fetch(client, HttpRequest::Download(_loopback.Url("/big"), _folder / "big"));
  ASSERT_TRUE(download);
  EXPECT_TRUE(download->ok()) << download->error;
  // A request can set its own cap either way.
  HttpRequest small = HttpRequest::Download(_loopback.Url("/big-chunked"), _folder / "small");
  // The client's own cap does not touch downloads, but one set on the request does. Going over 100
  // bytes fails it, and no target file may be left.
  small.maxBodyBytes = 100;
  std::optional<HttpResponse> capped = Fetch(client, small);
  ASSERT_TRUE(capped);
  EXPECT_FALSE(capped->ok());
  EXPECT_FALSE(std::filesystem::exists(_folder / "small"));
}

TEST_F(HttpClientTest, LocalFilesOnlyWhenAsked) {
  HttpClient client;
  const std::filesystem::path picture = _folder / "avatar.png";
  std::ofstream(picture, std::ios::binary) << "PNG bytes";
  const std::string url = "file://" + picture.string();

  // allowFile is off unless set, so the same URL that works further down must fail here.
  std::optional<HttpResponse> refused = Fetch(client, HttpRequest::Get(url));
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok());

  HttpRequest local = HttpRequest::Get(url);
  local.allowFile = true;
  std::optional<HttpResponse> read = Fetch(client, local);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->ok()) << read->error;
  EXPECT_EQ(read->body, "PNG bytes");

  // A missing file has to be an error, not a success with an empty body.
  local.url = "file://" + (_folder / "gone.png").string();
  std::optional<HttpResponse> gone = Fetch(client, local);
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->ok());

  // A server cannot send a request to a local file, even one allowed to read files.
  HttpRequest redirected = HttpRequest::Get(_loopback.Url("/to-file"));
  redirected.allowFile = true;
  std::optional<HttpResponse> bounced = Fetch(client, redirected);
  ASSERT_TRUE(bounced);
  EXPECT_EQ(bounced->error.rfind("Unsupported protocol", 0), 0u) << bounced->error;
}

TEST_F(HttpClientTest, RedirectsStayOnTheOriginOrTheListedHostsWhenAsked) {
  // A second server is another origin: same address, another port.
  LoopbackServer other;
  other.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("elsewhere", "text/plain");
  });
  ASSERT_TRUE(other.Start());
  const std::string elsewhere = "127.0.0.1:" + std::to_string(other.port()) + "/hello";
  _loopback.server().Get("/away", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://" + elsewhere);
  });
  _loopback.server().Get("/away-by-name", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://localhost:" + std::to_string(other.port()) + "/hello");
  });
  HttpClient client;
  struct Case {
    const char* path;
    // Three settings differ: nullopt follows redirects to other origins, an empty list allows the
    // same origin only, and a filled list also allows the hosts it names.
    std::optional<std::vector<std::string>> hosts;
    std::string body;   // on success
    std::string error;  // a fragment, on failure
  };
  const Case cases[] = {
      {"/moved", std::vector<std::string>{}, "hi there", ""},  // same origin
      {"/away", std::nullopt, "elsewhere", ""},               // no policy: followed
      {"/away", std::vector<std::string>{}, "", "redirect to http://" + elsewhere + " refused"},
      {"/away-by-name", std::vector<std::string>{"127.0.0.1"}, "", "refused"},
      {"/away-by-name", std::vector<std::string>{"LocalHost"}, "elsewhere", ""},
      {"/to-file", std::vector<std::string>{"127.0.0.1"}, "", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpRequest request = HttpRequest::Get(_loopback.Url(c.path), 10s);
    request.redirectHosts = c.hosts;
    auto response = Testing::Fetch(client, std::move(request));
    ASSERT_TRUE(response.has_value());
    if (c.error.empty()) {
      EXPECT_TRUE(response->ok()) << response->error;
      EXPECT_EQ(response->body, c.body);
    } else {
      EXPECT_NE(response->error.find(c.error), std::string::npos) << response->error;
      // The refused redirect must not pass on any text as a body, neither its own nor that of the
      // target.
      EXPECT_EQ(response->body, "");
    }
  }
}

TEST(HttpReasonPhraseTest, StandardPhrases) {
  EXPECT_EQ(HttpReasonPhrase(404), "Not Found");
  EXPECT_EQ(HttpReasonPhrase(500), "Internal Server Error");
  EXPECT_EQ(HttpReasonPhrase(503), "Service Unavailable");
  // An unknown code gives an empty phrase instead of a made-up one.
  EXPECT_EQ(HttpReasonPhrase(799), "");
}

}  // namespace
}  // namespace Platform
