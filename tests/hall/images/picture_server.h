/*
 * One GET handler answers every path and shares the maps and counters with the test's thread under
 * a single mutex. A request first counts itself, then waits while its path is held, and looks up
 * its body last, so a body set during the hold is the one sent. Hold therefore has to come before
 * the request it should stop.
 */
#pragma once
// A loopback picture server for the cache tests: serves set bodies by path,
// counts the requests per path and how many are open at once, and can hold
// the answer of a path until the test lets it go.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "tests/platform/core/net/loopback_server.h"

namespace Hall::Testing {

class PictureServer {
 public:
  PictureServer() {
    _loopback.server().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock<std::mutex> lock(_mutex);
      ++_counts[request.path];
      // A path that is not held keeps the lock from here until its answer is set, so Open shows
      // just the waiting requests. With two held and a third passing through, Open reads 2 and
      // Peak 3.
      ++_open;
      _peak = std::max(_peak, _open);
      _changed.notify_all();
      // The wait gives up the lock, so other requests and the test can go on. After 20 seconds the
      // answer goes out even if the path is still held.
      _changed.wait_for(lock, std::chrono::seconds(20), [&] { return !_held.contains(request.path) || _stopping; });
      --_open;
      const auto body = _bodies.find(request.path);
      if (body == _bodies.end()) {
        response.status = 404;
      } else {
        response.set_content(body->second, "image/png");
      }
    });
    _loopback.Start();
  }
  ~PictureServer() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      // Set before Stop, so that held handlers wake and finish instead of waiting out their 20
      // seconds.
      _stopping = true;
    }
    _changed.notify_all();
    _loopback.Stop();
  }

  void Serve(const std::string& path, std::string body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _bodies[path] = std::move(body);
  }
  void Hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _held.insert(path);
  }
  void Release(const std::string& path) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _held.erase(path);
    }
    _changed.notify_all();
  }
  int Count(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Asking for an unseen path adds an entry of 0, which leaves Total unchanged.
    return _counts[path];
  }
  int Total() {
    std::lock_guard<std::mutex> lock(_mutex);
    int total = 0;
    for (const auto& [path, count] : _counts) total += count;
    return total;
  }
  int Open() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _open;
  }
  int Peak() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _peak;
  }

  std::string Url(const std::string& path) const { return _loopback.Url(path); }
  std::string Origin() const { return _loopback.Url(""); }
  int port() const { return _loopback.port(); }

 private:
  Platform::Testing::LoopbackServer _loopback;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, std::string> _bodies;
  std::map<std::string, int> _counts;
  std::set<std::string> _held;
  int _open = 0;
  int _peak = 0;
  bool _stopping = false;
};

}  // namespace Hall::Testing
