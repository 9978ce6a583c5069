#pragma once
// The server's one router. Every module (content, game endpoints) registers
// its routes here; the listener hands every request to it. Paths are matched
// after doubled slashes are collapsed, so "/content//a" is "/content/a".

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

struct RouteRequest {
  const httplib::Request& http;
  std::string path;  // the request path with doubled slashes collapsed
  std::string rest;  // for a prefix route: the part after the prefix
};

using RouteHandler = std::function<void(const RouteRequest&, httplib::Response&)>;

class Router {
 public:
  // Exact paths ("/game/gametime") and prefixes ending in '/' ("/content/").
  void Get(std::string path, RouteHandler handler);
  void GetPrefix(std::string prefix, RouteHandler handler);
  void Post(std::string path, RouteHandler handler);

  // Routes every GET/HEAD and POST of the server through this router.
  void Install(httplib::Server& server) const;

  static std::string CollapseSlashes(std::string_view path);

 private:
  struct Route {
    std::string path;
    bool prefix = false;
    RouteHandler handler;
  };
  static void Dispatch(const std::vector<Route>& routes, const httplib::Request& request,
                       httplib::Response& response);

  std::vector<Route> _get;
  std::vector<Route> _post;
};

}  // namespace Server
