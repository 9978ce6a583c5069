/*
 * Keeps GET and POST routes in two lists and gives each request to the first route that matches,
 * or answers 404. Install registers one catch-all per verb, so the real matching happens in
 * Dispatch. The installed lambdas hold this router's address and read the lists without a lock:
 * the router must stay in place while the server runs, and routes must be added before serving
 * starts.
 */
#include "server/http/router.h"

namespace Server {

std::string Router::CollapseSlashes(std::string_view path) {
  std::string collapsed;
  collapsed.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !collapsed.empty() && collapsed.back() == '/') continue;
    collapsed.push_back(c);
  }
  return collapsed;
}

void Router::Get(std::string path, RouteHandler handler) { _get.push_back({std::move(path), false, std::move(handler)}); }

void Router::GetPrefix(std::string prefix, RouteHandler handler) {
  _get.push_back({std::move(prefix), true, std::move(handler)});
}

void Router::Post(std::string path, RouteHandler handler) {
  _post.push_back({std::move(path), false, std::move(handler)});
}

void Router::Dispatch(const std::vector<Route>& routes, const httplib::Request& request,
                      httplib::Response& response) {
  const std::string path = CollapseSlashes(request.path);
  for (const Route& route : routes) {
    // Registration order decides: a prefix "/content/" added before an exact "/content/a" takes
    // that path too. For "/content/a/b" the handler gets "a/b" as the rest.
    if (route.prefix ? path.rfind(route.path, 0) == 0 : path == route.path) {
      RouteRequest routed{request, path, route.prefix ? path.substr(route.path.size()) : std::string()};
      route.handler(routed, response);
      return;
    }
  }
  response.status = 404;
}

void Router::Install(httplib::Server& server) const {
  // httplib serves HEAD through the GET handlers and leaves the body out.
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Dispatch(_get, request, response);
  });
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Dispatch(_post, request, response);
  });
}

}  // namespace Server
