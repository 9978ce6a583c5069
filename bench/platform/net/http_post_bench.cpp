// 1,000 sequential JSON POSTs over loopback: through the frame-polled client
// with an unpaced poll loop, and through one blocking libcurl easy handle,
// the floor the client is measured against.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "platform/core/net/http_client.h"
#include "tests/platform/core/net/loopback_server.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr int kPosts = 1000;
const std::string kBody(512, 'j');

// One server for the whole run, answering like the game server's envelope.
Testing::LoopbackServer& Server() {
  static Testing::LoopbackServer* server = [] {
    auto* made = new Testing::LoopbackServer();
    made->server().Post("/game/post", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"code":0,"message":"ok","data":{"coins":1200}})", "application/json");
    });
    if (!made->Start()) std::abort();
    return made;
  }();
  return *server;
}

void BM_ClientPostsUnpaced(benchmark::State& state) {
  const std::string url = Server().Url("/game/post");
  HttpClient client;
  int failures = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPosts; ++i) {
      bool done = false;
      client.Start(HttpRequest::PostJson(url, kBody, 30s), [&](HttpResponse response) {
        failures += response.ok() ? 0 : 1;
        done = true;
      });
      while (!done) client.Poll();
    }
  }
  state.counters["failures"] = failures;
}
BENCHMARK(BM_ClientPostsUnpaced)->Unit(benchmark::kMillisecond)->UseRealTime();

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

void BM_BlockingEasyPosts(benchmark::State& state) {
  const std::string url = Server().Url("/game/post");
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  headers = curl_slist_append(headers, "Expect:");
  std::string answer;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kBody.size()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 30000L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  int failures = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPosts; ++i) {
      answer.clear();
      long status = 0;
      const CURLcode result = curl_easy_perform(easy);
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      failures += result == CURLE_OK && status == 200 ? 0 : 1;
    }
  }
  state.counters["failures"] = failures;
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_BlockingEasyPosts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Platform
