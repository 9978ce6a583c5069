/*
 * Keeps the routes in three lists and hands each request to the first one that fits its collapsed
 * path. Within a list the order of registration decides, not the longest match, so a broad prefix
 * added early hides later routes under it. For a POST the fallback list is searched only after the
 * regular one found nothing.
 */
#include "server/http/router.h"

namespace Server {

std::string Router::CollapseSlashes(std::string_view path) {
  std::string collapsed;
  collapsed.reserve(path.size());
  for (char c : path) {
    // Only a slash that follows a kept slash is dropped: "//a///b" becomes "/a/b".
    if (c == '/' && !collapsed.empty() && collapsed.back() == '/') continue;
    collapsed.push_back(c);
  }
  return collapsed;
}

void Router::Get(std::string path, RouteHandler handler) { _get.push_back({std::move(path), false, std::move(handler)}); }

void Router::GetPrefix(std::string prefix, RouteHandler handler) {
  _get.push_back({std::move(prefix), true, std::move(handler)});
}

void Router::Post(std::string path, RouteHandler handler, std::size_t maxBodyBytes) {
  _post.push_back({std::move(path), false, std::move(handler), maxBodyBytes});
}

void Router::PostFallback(std::string path, RouteHandler handler) {
  _postFallback.push_back({std::move(path), false, std::move(handler)});
}

const Router::Route* Router::Find(const std::vector<Route>& routes, std::string_view path) {
  for (const Route& route : routes) {
    if (route.prefix ? path.starts_with(route.path) : path == route.path) return &route;
  }
  return nullptr;
}

std::size_t Router::BodyLimitOf(std::string_view path) const {
  const std::string collapsed = CollapseSlashes(path);
  if (const Route* route = Find(_post, collapsed)) return route->maxBodyBytes;
  // Paths served by a fallback, or by no route, get the default limit.
  return kDefaultBodyBytes;
}

void Router::Dispatch(std::initializer_list<const std::vector<Route>*> lists, const httplib::Request& request,
                      httplib::Response& response, FileAnswer* file) {
  const std::string path = CollapseSlashes(request.path);
  for (const std::vector<Route>* routes : lists) {
    if (const Route* route = Find(*routes, path)) {
      // For the prefix "/content/" and the path "/content//a/b" the handler gets "/content/a/b" as
      // the path and "a/b" as the rest.
      RouteRequest routed{request, path, route->prefix ? path.substr(route->path.size()) : std::string(), file};
      route->handler(routed, response);
      return;
    }
  }
  response.status = 404;
}

void Router::ServeGet(const httplib::Request& request, httplib::Response& response, FileAnswer* file) const {
  Dispatch({&_get}, request, response, file);
}

void Router::ServePost(const httplib::Request& request, httplib::Response& response) const {
  Dispatch({&_post, &_postFallback}, request, response, nullptr);
}

}  // namespace Server
