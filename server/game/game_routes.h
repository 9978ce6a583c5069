#pragma once
// The gate every game endpoint's request passes: open the body (the one
// answer for anything that does not decrypt), read the common parameters,
// refuse blocked regions, check the uid and token where the endpoint needs
// a signed-in player and refuse blocked accounts; then the handler decides,
// and its answer goes back in the envelope, sealed as the request was.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/game_context.h"
#include "server/game/game_exchange.h"
#include "server/game/message_codec.h"
#include "server/http/router.h"

namespace Server {

enum class Access {
  Anonymous,  // no common parameters at all (the analytics events)
  Open,       // common parameters, no token (sign-in, registration)
  SignedIn,   // a live token of the uid it names
};

using GameHandler = std::function<GameResult(const GameRequest&)>;

class GameRoutes {
 public:
  explicit GameRoutes(GameContext& context)
      : _context(context), _codec(context.settings.PublicKey, context.settings.Iv) {}

  // `path` as the endpoint table gives it ("account/login"). Each endpoint
  // is served at its path and below "/skillbases/", where the production
  // base URL puts it.
  void Add(std::string_view path, Access access, GameHandler handler,
           std::size_t maxBodyBytes = Router::kDefaultBodyBytes);
  // An endpoint the protocol names that this server does not offer yet: it
  // answers 4003 with `message`, whatever the request, unless some route
  // serves the path.
  void AddUnbuilt(std::string_view path, std::string message);
  // After the last Add; the routes refer to this object, which must outlive
  // the router.
  void Mount(Router& router) const;

  // The prefix the production base URL puts before every endpoint.
  static constexpr std::string_view kProductPrefix = "/skillbases";

  // The answer to a body that does not decrypt or does not read as JSON, the
  // same for every such body; and to one over the size limit.
  static GameAnswer Unreadable();
  static GameAnswer TooLarge();
  static GameAnswer DiskFull();
  // Writes an answer the listener gives on its own (see HttpListener).
  void WriteRefusal(const httplib::Request& request, httplib::Response& response) const;

 private:
  struct Endpoint {
    std::string path;
    Access access;
    GameHandler handler;
    std::size_t maxBodyBytes;
  };
  struct Unbuilt {
    std::string path;
    std::string message;
  };
  void Serve(const Endpoint& endpoint, const RouteRequest& request, httplib::Response& response) const;
  GameResult Decide(const Endpoint& endpoint, const RouteRequest& request, bool encrypted) const;
  void Send(httplib::Response& response, bool encrypted, const GameAnswer& answer) const;

  GameContext& _context;
  MessageCodec _codec;
  std::vector<Endpoint> _endpoints;
  std::vector<Unbuilt> _unbuilt;
};

// The route of an endpoint of the shared table, by its field name
// ("LOGIN_POST_URL" -> "account/login").
std::string_view EndpointPath(std::string_view field);

}  // namespace Server
