#pragma once
// The picture upload ("file/upload", a multipart form) and the pictures it
// publishes ("GET /pictures/<32 hex>.png").
//
// An upload names its account (`uid`) and proves it with the account's own
// `accessToken`; the shared upload name and token ship in every client, so
// they are checked (in constant time) but prove nothing alone. The picture
// must be a PNG of at most the settings' size whose header states the sent
// `width` x `height`; it is decoded and re-encoded under a random 128-bit
// id. The answer is the envelope, never encrypted, with MSGUploadPhotoData;
// refusals are 4000 (malformed), 4003 (the hourly limit), 5001 (no valid
// token for the uid) and 5012 (a blocked account).
//
// A picture is served only by a name of the id's exact pattern, so no
// request text ever becomes part of a path.

#include "server/game/game_context.h"
#include "server/http/router.h"
#include "server/uploads/picture_store.h"

namespace Server {

class UploadEndpoints {
 public:
  UploadEndpoints(GameContext& context, PictureStore& pictures) : _context(context), _pictures(pictures) {}

  // The routes refer to this object, which must outlive the router.
  void Mount(Router& router) const;

 private:
  void Upload(const RouteRequest& request, httplib::Response& response) const;
  void Picture(const RouteRequest& request, httplib::Response& response) const;

  GameContext& _context;
  PictureStore& _pictures;
};

}  // namespace Server
