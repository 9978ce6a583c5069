/*
 * Takes picture uploads and serves the stored pictures. An upload goes through the form, the
 * shared name and token, the account's token, the block list and the size before the costly
 * re-encoding; then expired pictures are swept, the new one is stored, and its address is sent
 * back. Refusals leave the HTTP status alone and speak through the envelope, while a failed token
 * check or store also sets 500. The picture route answers with plain statuses and no envelope.
 */
#include "server/uploads/upload_endpoints.h"

#include <openssl/crypto.h>

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "protocol/endpoints/endpoint_paths.h"
#include "protocol/messages/upload_records.h"
#include "server/game/game_exchange.h"
#include "server/game/game_routes.h"
#include "server/http/multipart_form.h"
#include "server/uploads/png_picture.h"

namespace Server {

namespace {

constexpr const char* kTag = "[FennicServer]";
constexpr std::string_view kPicturesPrefix = "/pictures/";
// Room in an upload's body for the form's other fields and its boundaries,
// beyond the picture itself.
constexpr std::size_t kFormOverheadBytes = 16 * 1024;

// Equal texts, compared without an early exit on the first difference.
bool SameSecret(std::string_view sent, std::string_view expected) {
  // CRYPTO_memcmp reads the same length from both texts, so the sizes must agree first. An empty
  // expected text matches nothing: while the upload name or token is not set, every upload is
  // refused.
  if (sent.size() != expected.size() || expected.empty()) return false;
  return CRYPTO_memcmp(sent.data(), expected.data(), expected.size()) == 0;
}

const std::string* Field(const MultipartForm& form, const char* name) {
  const FormPart* part = form.Find(name);
  return part == nullptr ? nullptr : &part->content;
}

std::optional<std::int64_t> Number(const std::string* text) {
  // Ten characters reach 9999999999 at most, well within 64 bits. The whole text must be a number:
  // "12px" stops the parser early and is refused. A minus sign passes here, and a negative width
  // or height fails later against the picture's limits.
  if (text == nullptr || text->empty() || text->size() > 10) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

void Send(httplib::Response& response, const GameAnswer& answer) {
  response.set_content(answer.envelope, "application/json");
}

}  // namespace

void UploadEndpoints::Mount(Router& router) const {
  const std::string upload = Router::CollapseSlashes("/" + std::string(EndpointPath("UPLOAD_PHOTO_URL")));
  // A picture of the largest size the settings allow still fits; a longer
  // body is refused on its header with the 4003 envelope.
  const std::size_t maxBodyBytes = static_cast<std::size_t>(_context.settings.Uploads.MaxBytes) + kFormOverheadBytes;
  // Like every endpoint, at its path and below the production prefix.
  for (const std::string& path : {upload, std::string(GameRoutes::kProductPrefix) + upload}) {
    // With the default settings the cap is 512 * 1024 + 16 * 1024 = 540672 bytes. It covers the
    // whole form, so Upload still tests the picture's own size.
    router.Post(
        path, [this](const RouteRequest& request, httplib::Response& response) { Upload(request, response); },
        maxBodyBytes);
  }
  router.GetPrefix(std::string(kPicturesPrefix),
                   [this](const RouteRequest& request, httplib::Response& response) { Picture(request, response); });
}

void UploadEndpoints::Upload(const RouteRequest& request, httplib::Response& response) const {
  const UploadSettings& settings = _context.settings.Uploads;
  const httplib::Request& http = request.http;
  const auto malformed = [&](const std::string& why) {
    Send(response, GameAnswer::Refuse(ResultCode::BadRequest, why));
  };
  // The field pointers taken below point into this form, so it must stay alive and unchanged until
  // the upload is done.
  const auto form = MultipartForm::Parse(http.get_header_value("Content-Type"), http.body);
  if (!form) return malformed(form.error());
  const std::optional<std::int64_t> uid = Number(Field(*form, "uid"));
  const std::optional<std::int64_t> width = Number(Field(*form, "width"));
  const std::optional<std::int64_t> height = Number(Field(*form, "height"));
  const std::string* userName = Field(*form, "userName");
  const std::string* userToken = Field(*form, "userToken");
  const std::string* accessToken = Field(*form, "accessToken");
  const std::string* file = Field(*form, "file");
  if (!uid || !width || !height || userName == nullptr || userToken == nullptr || accessToken == nullptr ||
      file == nullptr)
    return malformed("The upload needs uid, userName, userToken, accessToken, file, width and height.");
  // Both compared, whatever the first gives, so the timing tells nothing.
  const bool nameMatches = SameSecret(*userName, settings.UserName);
  const bool tokenMatches = SameSecret(*userToken, settings.UserToken);
  if (!nameMatches || !tokenMatches) return malformed("The upload account is not this server's.");

  const std::int64_t nowMs = _context.clock.NowMillis();
  // Until this check passes, the uid is only what the sender claims; nothing may be stored or
  // counted for the account before it.
  auto check = _context.accounts.CheckToken(*uid, *accessToken, nowMs);
  if (!check) {
    Platform::Log::Error(kTag, "file/upload failed: ", check.error());
    response.status = 500;
    return Send(response, GameAnswer::Refuse(-1, "The server could not finish the request. Please try again."));
  }
  if (*check != TokenCheck::Valid)
    return Send(response,
                GameAnswer::Refuse(ResultCode::TokenExpired, "Your session has expired. Please sign in again."));
  // Asked only after the token has passed, so a sender without a valid token gets the expired
  // answer and does not learn that the account is blocked.
  if (_context.IsBlockedUser(*uid))
    return Send(response,
                GameAnswer::Refuse(ResultCode::UserBlocked, "This account has been blocked. Please contact us."));
  // The limit is on the bytes as sent, not on the re-encoded picture.
  if (static_cast<std::int64_t>(file->size()) > settings.MaxBytes)
    return malformed("The picture is larger than " + std::to_string(settings.MaxBytes / 1024) + " KiB.");

  auto png = ReencodePng(*file, *width, *height, {settings.MinSide, settings.MaxSide});
  if (!png) return malformed(png.error());
  // Each upload that gets this far also clears out expired pictures. A failed sweep is only
  // logged, because Bind and Read test the age themselves and do not depend on it.
  if (auto swept = _pictures.Sweep(nowMs); !swept) Platform::Log::Warning(kTag, "upload sweep: ", swept.message());
  auto stored = _pictures.Add(*uid, nowMs, *png);
  if (!stored) {
    Platform::Log::Error(kTag, "file/upload failed: ", stored.error());
    response.status = 500;
    return Send(response, GameAnswer::Refuse(-1, "The server could not finish the request. Please try again."));
  }
  // Two layers: a failed store was handled above, and an empty value here means the hourly limit,
  // which is an ordinary refusal and no server error.
  if (!*stored)
    return Send(response, GameAnswer::Refuse(ResultCode::RuleRefused,
                                             "Too many pictures uploaded in the last hour. Please try again later."));
  Platform::Log::Debug(kTag, "/file/upload -> 0");
  Send(response, GameAnswer::Of(GameMessage::MSGUploadPhotoData{_pictures.UrlOf(**stored)}));
}

void UploadEndpoints::Picture(const RouteRequest& request, httplib::Response& response) const {
  constexpr std::string_view kSuffix = ".png";
  const std::string_view name = request.rest;
  // The size is compared first because substr(32) throws on a shorter name. Only 32 digits plus
  // ".png", 36 characters, pass.
  const bool wellFormed = name.size() == 32 + kSuffix.size() && name.substr(32) == kSuffix &&
                          PictureStore::IsPictureId(name.substr(0, 32));
  if (!wellFormed) {
    response.status = 404;
    return;
  }
  auto bytes = _pictures.Read(name.substr(0, 32), _context.clock.NowMillis());
  if (!bytes) {
    Platform::Log::Error(kTag, "picture read failed: ", bytes.error());
    response.status = 500;
    return;
  }
  // An unknown id, an expired picture and a missing file all give the same 404.
  if (!*bytes) {
    response.status = 404;
    return;
  }
  // Tells browsers to keep to the image/png type and not guess another from the bytes.
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_content(std::move(**bytes), "image/png");
}

}  // namespace Server
