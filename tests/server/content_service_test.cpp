/*
 * Serves a temporary folder through the content service on a real loopback listener and checks
 * what comes back over HTTP: whole files, byte ranges, refused paths, conditional requests and the
 * generated address file. The fixture binds the listener first, since the service and the client
 * both need the port it got, then mounts the service on its router and starts it. One test leaves
 * HTTP out and calls OpenFileBelow directly, holding its two resolution modes to the same results.
 * The last two tests run the server as a process of its own and judge it by the line it prints,
 * its answers and its exit status.
 */
#include "server/content/content_service.h"
#include "server/content/safe_file.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/http/http_listener.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

class ContentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each byte is the digit of its own offset, so a range answer shows at a glance which bytes
    // were sent.
    root.Write("content/fennic/ostrel/PC/1.0.0/version_bundle.txt", "0123456789");
    root.Write("content/pkg/file.bin", std::string(300000, 'x'));
    // Lies beside the content folder, not in it. Its text is the word the refusal test looks for
    // in the answers.
    root.Write("outside/secret.txt", "secret");
    root.Write("content/.hidden", "hidden");
    // One link to a file and one to a folder: the links lie inside the content folder, their
    // targets outside it.
    fs::create_symlink(root / "outside/secret.txt", root / "content/link.txt");
    fs::create_symlink(root / "outside", root / "content/linkdir");
    // Port 0 lets the system pick a free port. BaseUrl() and Port() below depend on that choice,
    // so binding comes first.
    ASSERT_TRUE(listener.Bind("127.0.0.1", 0));
    service = std::make_unique<ContentService>((root / "content").string(), ServerSettings{}, listener.BaseUrl());
    service->Mount(listener.router());
    listener.Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", listener.Port());
    client->set_url_encode(false);  // send each hostile path exactly as written
  }
  // Members are destroyed in reverse order, the service before the listener it is mounted on, so
  // the listener is stopped here while both still exist.
  void TearDown() override { listener.Stop(); }

  TestSupport::TempFolder root;
  HttpListener listener;
  // Held by pointer because it can only be built once the listener is bound and has a base URL.
  std::unique_ptr<ContentService> service;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(ContentServiceTest, ServesFilesWithExactLengthsAndDoubledSlashes) {
  for (const char* path : {"/content/fennic/ostrel/PC/1.0.0/version_bundle.txt",
                           "/content//fennic//ostrel/PC/1.0.0//version_bundle.txt", "//content/fennic/ostrel/PC/1.0.0/version_bundle.txt"}) {
    auto answer = client->Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 200) << path;
    EXPECT_EQ(answer->body, "0123456789");
    EXPECT_EQ(answer->get_header_value("Content-Length"), "10");
  }
  auto big = client->Get("/content/pkg/file.bin");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->body.size(), 300000u);
  // HEAD has to announce the length a GET would send, 300000, while sending no body.
  auto head = client->Head("/content/pkg/file.bin");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->get_header_value("Content-Length"), "300000");
  EXPECT_TRUE(head->body.empty());
}

TEST_F(ContentServiceTest, AnswersRanges) {
  struct Case {
    const char* range;
    int status;
    std::string body;
    // Empty means the answer must carry no Content-Range header, since a missing header reads as
    // an empty string.
    std::string contentRange;
  };
  // Both ends of a range count, so 2-5 is four bytes. A suffix counts from the end: -3 of ten
  // bytes starts at 10 - 3 = 7. An end past the file is cut to the last byte, 9, but a start at 10
  // has no byte to give and gets 416 with the size alone.
  const Case cases[] = {
      {"bytes=2-5", 206, "2345", "bytes 2-5/10"},
      {"bytes=7-", 206, "789", "bytes 7-9/10"},
      {"bytes=-3", 206, "789", "bytes 7-9/10"},
      {"bytes=8-100", 206, "89", "bytes 8-9/10"},
      {"bytes=10-", 416, "", "bytes */10"},
      {"bytes=0-0", 206, "0", "bytes 0-0/10"},
      // A header that does not parse is ignored, as HTTP says: the whole file.
      {"bytes=5-2", 200, "0123456789", ""},
      {"bytes=abc", 200, "0123456789", ""},
      {"lines=1-2", 200, "0123456789", ""},
      {"bytes=0-1,x", 200, "0123456789", ""},
  };
  for (const Case& c : cases) {
    auto answer = client->Get("/content/fennic/ostrel/PC/1.0.0/version_bundle.txt", {{"Range", c.range}});
    ASSERT_TRUE(answer) << c.range;
    EXPECT_EQ(answer->status, c.status) << c.range;
    EXPECT_EQ(answer->body, c.body) << c.range;
    EXPECT_EQ(answer->get_header_value("Content-Range"), c.contentRange) << c.range;
  }
  // A HEAD with a broken range still reads like the GET.
  auto head = client->Head("/content/fennic/ostrel/PC/1.0.0/version_bundle.txt", {{"Range", "bytes=x"}});
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "10");
}

TEST_F(ContentServiceTest, RefusesEveryPathThatLeavesTheFolder) {
  // Plain and escaped forms of the same tricks: %2e is a dot, %2f a slash, %5c a backslash and %00
  // a NUL. The links and the hidden file are refused although their own names lie inside the
  // folder.
  const char* refused[] = {
      "/content/../outside/secret.txt",    "/content/pkg/../../outside/secret.txt",
      "/content/%2e%2e/outside/secret.txt", "/content/%2E%2e%2foutside%2fsecret.txt",
      "/content/link.txt",                 "/content/linkdir/secret.txt",
      "/content/.hidden",                  "/content/pkg/..%5c..%5coutside%5csecret.txt",
      "/content/pkg%00/file.bin",
  };
  for (const char* path : refused) {
    auto answer = client->Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 403) << path;
    // Several of these paths contain the word too, so a refusal may neither leak the file nor echo
    // the request path.
    EXPECT_EQ(answer->body.find("secret"), std::string::npos) << path;
  }
  // An absolute path inside the request stays below the folder.
  // A file name with a slash after it names a folder, which is never served.
  for (const char* path : {"/content//etc/passwd", "/content/", "/content/pkg", "/content/missing.txt", "/other/x",
                           "/content/pkg/file.bin/", "/content/pkg/file.bin//", "/content/Vellmar/game_url.txt/"}) {
    auto answer = client->Get(path);
    ASSERT_TRUE(answer) << path;
    // A folder, a missing file and a path outside the mount all get the same answer. The generated
    // address file also answers only to its exact name, not with a slash after it.
    EXPECT_EQ(answer->status, 404) << path;
    EXPECT_EQ(answer->reason, "Not Found") << path;
  }
}

TEST_F(ContentServiceTest, BothWaysOfResolvingAPathAgree) {
  struct Case {
    // Relative to the content folder, without the /content/ prefix of a URL.
    const char* path;
    int status;  // 0: opened
  };
  const Case cases[] = {
      {"pkg/file.bin", 0},          {"pkg//file.bin", 0},      {"fennic/ostrel/PC/1.0.0/version_bundle.txt", 0},
      {"link.txt", 403},            {"linkdir/secret.txt", 403}, {"../outside/secret.txt", 403},
      {"pkg/../../outside/secret.txt", 403}, {".hidden", 403},  {"missing.txt", 404},
      {"pkg", 404},                 {"pkg/file.bin/x", 404},
  };
  // Every case has one expected status for both modes, so a path that one mode opens and the other
  // refuses fails here.
  for (const Resolution resolution : {Resolution::Best, Resolution::SegmentWalk}) {
    for (const Case& c : cases) {
      auto opened = OpenFileBelow((root / "content").string(), c.path, resolution);
      // An opened file has no error status to read, so success is mapped to 0 before the
      // comparison.
      EXPECT_EQ(opened ? 0 : opened.status().code(), c.status) << c.path;
      if (opened) {
        EXPECT_GT(opened->size, 0u) << c.path;
      }
    }
  }
}

TEST_F(ContentServiceTest, AnswersNotModifiedToACurrentCopy) {
  const char* path = "/content/pkg/file.bin";
  auto first = client->Get(path);
  ASSERT_TRUE(first);
  // The tag and the date come from the server's own answer, so the cases below need no fixed
  // values. Both must be non-empty, or the matching cases would prove nothing.
  const std::string tag = first->get_header_value("ETag");
  const std::string modified = first->get_header_value("Last-Modified");
  ASSERT_FALSE(tag.empty());
  ASSERT_FALSE(modified.empty());
  struct Case {
    const char* what;
    httplib::Headers headers;
    int status;
  };
  // If-None-Match compares weakly, so a W/ before the tag still matches. For dates, a copy as new
  // as the file or newer is current, and an unreadable date counts as no condition.
  const Case cases[] = {
      {"the same tag", {{"If-None-Match", tag}}, 304},
      {"the tag among others", {{"If-None-Match", "\"other\", W/" + tag}}, 304},
      {"any tag", {{"If-None-Match", "*"}}, 304},
      {"another tag", {{"If-None-Match", "\"other\""}}, 200},
      {"the same date", {{"If-Modified-Since", modified}}, 304},
      {"a later date", {{"If-Modified-Since", "Fri, 01 Jan 2100 00:00:00 GMT"}}, 304},
      {"an earlier date", {{"If-Modified-Since", "Sat, 01 Jan 2000 00:00:00 GMT"}}, 200},
      {"a date that does not parse", {{"If-Modified-Since", "yesterday"}}, 200},
      // The tag decides when both are sent.
      {"another tag and the same date", {{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}, 200},
  };
  for (const Case& c : cases) {
    auto answer = client->Get(path, c.headers);
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    // A 304 has no body but still names the tag, which the next check expects for both statuses.
    EXPECT_EQ(answer->body.size(), c.status == 304 ? 0u : 300000u) << c.what;
    EXPECT_EQ(answer->get_header_value("ETag"), tag) << c.what;
  }
  // A changed file has a new tag, and the old one no longer matches.
  root.Write("content/pkg/file.bin", std::string(300001, 'y'));
  auto changed = client->Get(path, {{"If-None-Match", tag}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), tag);
}

TEST_F(ContentServiceTest, ServesTheBackupAddressFile) {
  // SetUp writes no such file; the service makes the answer itself. With default settings its
  // addresses are built on the base URL passed to the constructor.
  auto answer = client->Get("/content/Vellmar/game_url.txt");
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  const auto file = nlohmann::json::parse(answer->body);
  EXPECT_EQ(file["bundle"], listener.BaseUrl() + "/content");
  EXPECT_EQ(file["server"], listener.BaseUrl() + "/");
  EXPECT_EQ(file["self"], listener.BaseUrl() + "/content/Vellmar/game_url.txt");
}

TEST(FennicServerProcessTest, PortZeroPrintsTheAddressAndServesUntilTerminated) {
  TestSupport::TempFolder root;
  root.Write("content/hello.txt", "hello");
  // Replaces the bundle address that would otherwise come from the listener, as the check on the
  // backup file below shows.
  root.Write("settings.json", R"({"BackupBundle": "http://127.0.0.1:1/content"})");
  TestSupport::ServerProcess server({"--content-dir", (root / "content").string(), "--data-dir",
                                     (root / "data").string(), "--settings", (root / "settings.json").string()});
  ASSERT_GT(server.port(), 0) << server.line();
  EXPECT_EQ(server.line(), "listening on 127.0.0.1:" + std::to_string(server.port()) + "\n");
  httplib::Client client("127.0.0.1", server.port());
  auto answer = client.Get("/content/hello.txt");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "hello");
  auto backup = client.Get("/content/Vellmar/game_url.txt");
  ASSERT_TRUE(backup);
  EXPECT_EQ(nlohmann::json::parse(backup->body)["bundle"], "http://127.0.0.1:1/content");
  // The test never makes this folder, so the server must have created it at its start.
  EXPECT_TRUE(fs::is_directory(root / "data"));
  EXPECT_EQ(server.Stop(), 0);
}

TEST(FennicServerProcessTest, ABrokenSettingsFileStopsTheStart) {
  // One wrong value each: a number for a text, a negative count, a text for a number, and a count
  // that is too large.
  for (const char* text : {R"({"BackupBundle": 5})", R"({"loopThreads": -1})", R"({"workerThreads": "many"})",
                           R"({"workerThreads": 5000})"}) {
    TestSupport::TempFolder root;
    root.Write("settings.json", text);
    TestSupport::ServerProcess server({"--settings", (root / "settings.json").string()});
    // No port was announced, and the exit status is 1, where a server that started and was stopped
    // gives 0.
    EXPECT_EQ(server.port(), 0) << text;
    EXPECT_EQ(server.Stop(), 1) << text;
  }
}

}  // namespace
}  // namespace Server
