#pragma once
// The server's one router. Every module (content, game endpoints) registers
// its routes here; the listener hands every request to it. Requests and
// answers are httplib's plain Request and Response records. Paths are matched
// after doubled slashes are collapsed, so "/content//a" is "/content/a".

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

// An answer whose body is a whole open file, which the listener sends with
// sendfile (ranges applied) rather than through the response's body.
struct FileAnswer {
  std::shared_ptr<void> owner;  // keeps `fd` open until the answer is sent
  int fd = -1;
  std::uint64_t size = 0;
};

struct RouteRequest {
  const httplib::Request& http;
  std::string path;  // the request path with doubled slashes collapsed
  std::string rest;  // for a prefix route: the part after the prefix
  // Where a route may leave a file as its answer's body; null when the
  // front cannot send one (the route then sets a content provider).
  FileAnswer* file = nullptr;
};

using RouteHandler = std::function<void(const RouteRequest&, httplib::Response&)>;

class Router {
 public:
  // What a POST may carry unless its route says otherwise.
  static constexpr std::size_t kDefaultBodyBytes = 16 * 1024;

  // Exact paths ("/game/gametime") and prefixes ending in '/' ("/content/").
  void Get(std::string path, RouteHandler handler);
  void GetPrefix(std::string prefix, RouteHandler handler);
  // A POST body longer than `maxBodyBytes` is refused before it is read
  // (see HttpListener::SetRequestGuard).
  void Post(std::string path, RouteHandler handler, std::size_t maxBodyBytes = kDefaultBodyBytes);
  // Serves `path` only while no Post route has it, whichever was added
  // first: the stand-in answer of an endpoint not built yet.
  void PostFallback(std::string path, RouteHandler handler);

  // The body limit of the POST route for `path` (doubled slashes allowed).
  std::size_t BodyLimitOf(std::string_view path) const;

  // Serves one GET or HEAD, or one POST: a 404 when no route has the path.
  void ServeGet(const httplib::Request& request, httplib::Response& response, FileAnswer* file = nullptr) const;
  void ServePost(const httplib::Request& request, httplib::Response& response) const;

  static std::string CollapseSlashes(std::string_view path);

 private:
  struct Route {
    std::string path;
    bool prefix = false;
    RouteHandler handler;
    std::size_t maxBodyBytes = kDefaultBodyBytes;
  };
  static const Route* Find(const std::vector<Route>& routes, std::string_view path);
  static void Dispatch(std::initializer_list<const std::vector<Route>*> lists, const httplib::Request& request,
                       httplib::Response& response, FileAnswer* file);

  std::vector<Route> _get;
  std::vector<Route> _post;
  std::vector<Route> _postFallback;
};

}  // namespace Server
