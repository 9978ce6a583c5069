/*
 * Answers the account requests: sign-in, registration, password reset, profile edit, balance and
 * deletion. AddAccountEndpoints ties each handler to its route, and those that need a body get it
 * parsed through WithBody. A handler returns a failed status when a store or the database fails,
 * and a refusing GameAnswer when the request breaks a rule. The handlers keep no state of their
 * own; accounts, limits and settings are reached through the shared GameContext.
 */
#include "server/game/account_endpoints.h"

#include <algorithm>

#include <cctype>
#include <vector>

#include "platform/core/log.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/request_bodies.h"
#include "server/accounts/password_hash.h"
#include "server/balances/balance_book.h"
#include "server/game/frame_rules.h"
#include "server/game/payload_records.h"
#include "protocol/messages/profile_name.h"
#include "server/limits/rate_limiter.h"
#include "server/uploads/avatar_rule.h"

namespace Server {

namespace {

using GameMessage::TextOf;

constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kShortestPassword = 6;
// Hashing cost grows with the length; no person types more.
constexpr std::size_t kLongestPassword = 64;
constexpr std::size_t kLongestDeviceId = 128;

GameAnswer Malformed(const std::string& why) { return GameAnswer::Refuse(ResultCode::BadRequest, why); }

// Given alike for an unknown address, a wrong password and one that is too long, so the text does
// not tell which it was.
GameAnswer WrongPassword() {
  return GameAnswer::Refuse(ResultCode::WrongPassword, "The email or password is incorrect.");
}

GameAnswer Blocked() {
  return GameAnswer::Refuse(ResultCode::UserBlocked, "This account has been blocked. Please contact us.");
}

GameAnswer SessionExpired() {
  return GameAnswer::Refuse(ResultCode::TokenExpired, "Your session has expired. Please sign in again.");
}

GameAnswer TooManyAccounts() {
  return GameAnswer::Refuse(ResultCode::RuleRefused,
                            "Too many new accounts were made from your network. Please try again later.");
}

// The caller chooses the token: a sign-in or a new account passes the one just returned by the
// store, while a bound e-mail or a profile edit passes back the token the request came with.
GameAnswer AccountAnswer(const GameContext& context, const Account& account, std::string_view token) {
  return GameAnswer::Of(UserDataOf(account, token, context.settings.AppId));
}

// The bucket new accounts from the request's address are counted in.
std::string CreationKey(const GameRequest& request) { return "create:" + request.clientAddress; }

// The device of a login: the body's own id, else the common parameters'.
std::string_view DeviceOf(const GameRequest& request, const GameMessage::MSGLoginBody& body) {
  const std::string_view device = TextOf(body.deviceId);
  return device.empty() ? TextOf(request.common.deviceId) : device;
}

// With an e-mail the password decides; without one the device id is enough and signs in a guest.
// An e-mail that normalizes to nothing takes the guest path too.
GameResult Login(GameContext& context, const GameRequest& request, const GameMessage::MSGLoginBody& body) {
  const std::string email = NormalizeEmail(TextOf(body.email));
  if (email.empty()) {
    // A device login never reaches an account with an e-mail bound: that
    // one needs its password, so the device gets (or keeps) a guest.
    const std::string_view device = DeviceOf(request, body);
    if (device.empty()) return Malformed("A device id or an email is needed to sign in.");
    if (device.size() > kLongestDeviceId) return Malformed("The device id is too long.");
    // The limiter runs on the connection SignInGuest hands to the callback, not through
    // context.limits as in Register.
    auto signedIn = context.accounts.SignInGuest(device, request.nowMs, [&](Connection& connection) {
      return RateLimiter::Take(connection, CreationKey(request), context.settings.rateLimits.guestCreation,
                               request.nowMs);
    });
    if (!signedIn) return signedIn.status();
    // Two layers are unpacked here: a failed result is a server error, while a good result holding
    // no value is answered as the creation limit being reached.
    if (!*signedIn) return TooManyAccounts();
    // The guest's uid is known only from the sign-in result, so the block is checked after it,
    // unlike the password path below.
    if (context.IsBlockedUser((*signedIn)->account.uid)) return Blocked();
    return AccountAnswer(context, (*signedIn)->account, (*signedIn)->accessToken);
  }
  const std::string_view password = TextOf(body.pwd);
  // Register refuses such a length as well, so the lookup and the costly hash are skipped.
  if (password.size() > kLongestPassword) return WrongPassword();
  auto found = context.accounts.FindByEmail(email);
  if (!found) return found.status();
  if (!*found) {
    // As slow as a wrong password, so the answer's timing does not tell
    // which addresses have accounts.
    PasswordHash::Waste(password, context.settings.PasswordHashIterations);
    return WrongPassword();
  }
  if (!PasswordHash::Verify(password, (*found)->passwordHash)) return WrongPassword();
  // Checked after the password, so only someone who knows it learns of the block, and before
  // SignIn, so a blocked account gets no new access token.
  if (context.IsBlockedUser((*found)->account.uid)) return Blocked();
  auto signedIn = context.accounts.SignIn((*found)->account.uid, request.nowMs);
  if (!signedIn) return signedIn.status();
  return AccountAnswer(context, signedIn->account, signedIn->accessToken);
}

// Ends in one of two writes: a valid session binds the address to its existing account, and a
// request with neither uid nor token creates a new one. The cheap checks come first and the
// password is hashed only once they have passed.
GameResult Register(GameContext& context, const GameRequest& request, const GameMessage::MSGLoginBody& body) {
  const std::string email = NormalizeEmail(TextOf(body.email));
  const std::string_view password = TextOf(body.pwd);
  if (!IsEmail(email)) return Malformed("Email format is not correct!");
  if (password.size() < kShortestPassword || password.size() > kLongestPassword)
    return Malformed("Set a password of 6 to 64 characters.");
  // Built once because three places return it: the early lookup, the bind outcome and the creation
  // that yields no account.
  const GameAnswer taken = GameAnswer::Refuse(ResultCode::RuleRefused, "This email is already registered.");
  // A signed-in guest binds the address to its own account. A request that
  // names an account or a token that does not hold is refused as such, and
  // makes no new account in its place.
  auto check = context.accounts.CheckToken(request.common.uid, request.accessToken(), request.nowMs);
  if (!check) return check.status();
  const bool signedIn = *check == TokenCheck::Valid;
  // Uid 0 with an empty token passes on to creation; uid 42 with a token that is not valid stops
  // here.
  if (!signedIn && (request.common.uid != 0 || !request.accessToken().empty())) return SessionExpired();
  // Checked before the slow hash; the write below checks again.
  auto existing = context.accounts.FindByEmail(email);
  if (!existing) return existing.status();
  if (*existing) return taken;
  auto hash = PasswordHash::Make(password, context.settings.PasswordHashIterations);
  if (!hash) return hash.status();

  if (signedIn) {
    if (context.IsBlockedUser(request.common.uid)) return Blocked();
    auto bound = context.accounts.BindEmail(request.common.uid, email, *hash);
    if (!bound) return bound.status();
    // Each outcome returns, so a signed-in request does not run on into the account creation
    // below.
    switch (*bound) {
      case AccountStore::BindOutcome::EmailTaken:
        return taken;
      case AccountStore::BindOutcome::AlreadyHasEmail:
        return GameAnswer::Refuse(ResultCode::RuleRefused, "This account already has an email.");
      case AccountStore::BindOutcome::Bound: {
        // Read again after the write, so the answer is built from the account as stored and not
        // from what the request claimed.
        auto account = context.accounts.Find(request.common.uid);
        if (!account) return account.status();
        if (*account) return AccountAnswer(context, **account, request.accessToken());
        return SessionExpired();  // deleted meanwhile
      }
      case AccountStore::BindOutcome::NoAccount:
        return SessionExpired();
    }
  }
  // Draws on the same key and limit as new guests in Login, so changing from one route to the
  // other brings no fresh allowance. Binding an address to an existing guest returns earlier and
  // costs nothing here.
  auto allowed = context.limits.Take(CreationKey(request), context.settings.rateLimits.guestCreation, request.nowMs);
  if (!allowed) return allowed.status();
  if (!*allowed) return TooManyAccounts();
  auto created = context.accounts.CreateWithEmail(DeviceOf(request, body), email, *hash, request.nowMs);
  if (!created) return created.status();
  // No value means the address was taken between the lookup above and this write.
  if (!*created) return taken;
  return AccountAnswer(context, (*created)->account, (*created)->accessToken);
}

// Notes the request in the inbox and answers Ok; no mail goes out. The limit is taken before the
// inbox is written, so a refused request leaves no entry there.
GameResult FindPassword(GameContext& context, const GameRequest& request, const GameMessage::MSGLoginBody& body) {
  const std::string_view email = TextOf(body.email);
  if (!IsEmail(email)) return Malformed("Email format is not correct!");
  // Counted per account; an address with none is counted per client
  // address, so made-up addresses cannot fill the table either.
  auto owner = context.accounts.FindByEmail(email);
  if (!owner) return owner.status();
  // Account 42 is counted under "findpwd:42" whichever client asks, so changing the client address
  // does not get round its limit.
  const std::string key = *owner ? "findpwd:" + std::to_string((*owner)->account.uid)
                                 : "findpwd-from:" + request.clientAddress;
  auto allowed = context.limits.Take(key, context.settings.rateLimits.findPassword, request.nowMs);
  if (!allowed) return allowed.status();
  if (!*allowed) {
    return GameAnswer::Refuse(ResultCode::RuleRefused, "Too many password reset requests. Please try again later.");
  }
  if (auto kept = context.inbox.PasswordReset(email, request.nowMs); !kept) return kept;
  // The same answer whether or not the address has an account.
  Platform::Log::Info("[FennicServer]", "a password reset was asked for; this server sends no mail");
  return GameAnswer::Ok();
}

// The frame the account wears already (or 0, which keeps it), or one whose
// task the account has met.
GameResult CheckFrame(GameContext& context, std::int64_t uid, std::int32_t frameId) {
  using GameMessage::FramesConfig;
  auto account = context.accounts.Find(uid);
  // Only a failed read stops here. An account that is not found goes on to the task check, since
  // the frame comparison below tests for it before reading it.
  if (!account) return account.status();
  // Zero keeps the frame worn.
  if (frameId <= 0 || (*account && (**account).frameId == frameId)) return GameAnswer::Ok();
  const auto task = FramesConfig::Task(frameId);
  if (!task) return GameAnswer::Refuse(ResultCode::RuleRefused, "There is no such frame.");
  // The progress is read only for a frame that exists and is not already worn, which spares the
  // database on ordinary edits.
  auto progress = context.database.Read(
      [&](Connection& connection) { return FrameProgressOf(connection, context.catalog, uid); });
  if (!progress) return progress.status();
  if (FramesConfig::Unlocked(frameId, *progress)) return GameAnswer::Ok();
  std::string need = FramesConfig::TasksDes(task->kind);
  // With a target of 10, "{0}" becomes "10". Each task text must contain "{0}": find would
  // otherwise give npos, and replace throws std::out_of_range for that position.
  need.replace(need.find("{0}"), 3, std::to_string(task->target));
  return GameAnswer::Refuse(ResultCode::RuleRefused, "This frame is still locked: " + need + ".");
}

// Name, frame and avatar are all checked before the single accounts.Edit call, so a refused field
// leaves the whole profile as it was.
GameResult Edit(GameContext& context, const GameRequest& request, const GameMessage::MSGProfileEditBody& body) {
  // An empty field keeps what the profile has.
  const std::string_view sentName = TextOf(body.name);
  const std::string_view avatar = TextOf(body.avatar);
  std::string name;
  if (!sentName.empty()) {
    auto clean = GameMessage::CleanProfileName(sentName);
    if (!clean) return Malformed("A name has 1 to 24 characters and no control characters.");
    name = std::move(*clean);
  }
  if (body.frameId < 0) return Malformed("frameId cannot be negative.");
  // CheckFrame reports a database failure through the status and a locked frame through the
  // answer's code, so both are tested. The status comes first because the code can be read only
  // when there is an answer.
  if (auto frame = CheckFrame(context, request.uid(), body.frameId); !frame || frame->code != ResultCode::Success) {
    return frame;
  }
  auto accepted = AcceptAvatar(avatar, context.pictures, request.nowMs);
  if (!accepted) return accepted.status();
  if (!*accepted) return Malformed("The avatar must be a built-in one or a picture uploaded to this server.");
  auto edited = context.accounts.Edit(request.uid(), name, avatar, body.frameId);
  if (!edited) return edited.status();
  // The route admits signed-in requests only, so a missing account here is reported as a server
  // failure and not as a refusal.
  if (!*edited) return Platform::Status::Fail("the signed-in account is gone");
  return AccountAnswer(context, **edited, request.accessToken());
}

GameResult Balance(GameContext& context, const GameRequest& request) {
  auto balances =
      context.database.Read([&](Connection& connection) { return BalanceBook::Read(connection, request.uid()); });
  if (!balances) return balances.status();
  return GameAnswer::Of(GameMessage::MSGBalanceData{UnitsOf(*balances)});
}

// Takes no body: the account deleted is the one request.uid() gives. The log line is written only
// after the deletion succeeded.
GameResult DeleteAccount(GameContext& context, const GameRequest& request) {
  if (auto deleted = context.accounts.Delete(request.uid()); !deleted) return deleted;
  Platform::Log::Info("[FennicServer]", "account ", request.uid(), " deleted at its own request");
  return GameAnswer::Ok();
}

}  // namespace

bool IsEmail(std::string_view text) {
  // The client's pattern, ^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$, by hand.
  if (text.empty() || text.size() > kLongestEmail) return false;
  // std::isspace and std::isalnum are undefined for negative values, which a plain char above 127
  // can have, hence the casts.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  const auto at = text.find('@');
  if (at == std::string_view::npos) return false;
  // Keeps empty pieces, so "a..b" gives "a", "" and "b", and word() then refuses the empty one.
  // There is at least one piece even for empty text, which makes front() and back() valid below.
  const auto split = [](std::string_view part) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
      const auto dot = part.find('.', start);
      pieces.push_back(part.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
      if (dot == std::string_view::npos) return pieces;
      start = dot + 1;
    }
  };
  const auto word = [](std::string_view piece, bool hyphen) {
    if (piece.empty()) return false;
    for (char c : piece) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && !(hyphen && c == '-')) return false;
    }
    return true;
  };
  const auto local = split(text.substr(0, at));
  const auto domain = split(text.substr(at + 1));
  if (!word(local.front(), /*hyphen=*/true)) return false;
  for (std::size_t i = 1; i < local.size(); ++i) {
    if (!word(local[i], false)) return false;
  }
  if (domain.size() < 2) return false;
  for (const auto piece : domain) {
    if (!word(piece, false)) return false;
  }
  return domain.back().size() >= 2 && domain.back().size() <= 5;
}

// The handlers capture the context by reference, so it must live as long as the routes can be
// called.
void AddAccountEndpoints(GameRoutes& routes, GameContext& context) {
  using GameMessage::MSGLoginBody;
  routes.Add(EndpointPath("LOGIN_POST_URL"), Access::Open, [&context](const GameRequest& request) {
    return WithBody<MSGLoginBody>(request, [&](const MSGLoginBody& body) { return Login(context, request, body); });
  });
  // Open even though it may act for a signed-in guest: Register checks the token itself, because a
  // request without one is valid too.
  routes.Add(EndpointPath("REGISTER_POST_URL"), Access::Open, [&context](const GameRequest& request) {
    return WithBody<MSGLoginBody>(request, [&](const MSGLoginBody& body) { return Register(context, request, body); });
  });
  routes.Add(EndpointPath("FORGOT_PASSWARD_POST_URL"), Access::Open, [&context](const GameRequest& request) {
    return WithBody<MSGLoginBody>(request,
                                  [&](const MSGLoginBody& body) { return FindPassword(context, request, body); });
  });
  routes.Add(EndpointPath("ACCOUNT_MODIFY_POST_URL"), Access::SignedIn, [&context](const GameRequest& request) {
    return WithBody<GameMessage::MSGProfileEditBody>(
        request, [&](const GameMessage::MSGProfileEditBody& body) { return Edit(context, request, body); });
  });
  routes.Add(EndpointPath("ACCOUNT_BALANCE_GET_POST_URL"), Access::SignedIn,
             [&context](const GameRequest& request) { return Balance(context, request); });
  routes.Add(EndpointPath("DELETE_ACCOUNT"), Access::SignedIn,
             [&context](const GameRequest& request) { return DeleteAccount(context, request); });
}

}  // namespace Server
