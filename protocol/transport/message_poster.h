#pragma once
// The posting layer of the request manager: posts a request through the
// runner, applies its resend policy, reads the answer's envelope, handles
// the result codes that concern the whole client, and reports the outcome
// to the request's callbacks on the main thread.
//
// Resend policies (after a transport failure, or an answer that is not an
// envelope; an HTTP error status whose body is a 4003 envelope, a refusal
// by rule, is an answer and is never resent):
//  - Fource: send again after the back-off (full jitter from 0.5 s, doubling
//    to 30 s, on the unscaled frame clock); repeat until the transport
//    succeeds, so the callbacks never see a transport failure;
//  - Retry: send once more two frames later; a second failure is reported;
//  - Break: report the failure at once.
// A reported failure is MsgState(Failed, -1) with the shared ErrorResponse,
// whose `message` holds the failure text; read it before the callback
// returns, the next failure overwrites it.
//
// Result codes: 0 is a success, its `data` written back as `dataJson` (and
// the parsed answer kept, which MSGBaseResponse::ReadData reads from); 400
// forgets the stored e-mail and password and shows nothing; 5001 outside
// the start-up and user-data endpoints forgets the account, shows the
// server's message and quits, reaching no callback (on those two endpoints
// it reaches the caller, which signs in again); 5012 shows the message, then
// the contact-us flow, then quits; 5023 shows the message and quits; any
// other code shows the message when `showTip` is set.
//
// At debug level every attempt writes one line without body:
// "[FennicMsg] <Operation> <path> -> <state>/<code>".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/backoff.h"
#include "platform/core/net/http_client.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/transport/client_wide_actions.h"
#include "protocol/transport/message_state.h"

namespace Protocol {

class HttpsManager;

using EnvelopeCallback = std::function<void(const MsgState&, const GameMessage::MSGBaseResponse&)>;
using SourceDataCallback = std::function<void(const MsgState&, const std::string&)>;

class MessagePoster {
 public:
  // Posts through HttpsManager::Instance(); `actions` (not owned) does the
  // client-wide work and must outlive the poster.
  explicit MessagePoster(ClientWideActions& actions);
  ~MessagePoster();
  MessagePoster(const MessagePoster&) = delete;
  MessagePoster& operator=(const MessagePoster&) = delete;

  // Posts JSON text. `operation` names the request in the log line; either
  // callback may be empty. `sourceDataCall` gets the (decrypted) answer text
  // as it came, after `call`, and never on a failure.
  void HttpsPost(std::string operation, std::string url, std::string postData, RetryState retry, bool showTip,
                 EnvelopeCallback call, SourceDataCallback sourceDataCall, bool isEncry);
  // Posts a multipart form: never encrypted, no message shown, no raw text.
  void HttpsPost(std::string operation, std::string url, std::vector<Platform::HttpFormPart> form, RetryState retry,
                 EnvelopeCallback call);

  // Reads one answer and dispatches it as above. Returns the outcome, or
  // nothing (and calls nobody) when `dataBack` is not a response envelope.
  std::optional<MsgState> Analysis(const std::string& url, const std::string& dataBack, bool showTip,
                                   const EnvelopeCallback& call, const SourceDataCallback& sourceDataCall);

  static bool IsSuccess(std::int32_t state) { return state == static_cast<std::int32_t>(EMessageState::Success); }
  static bool CodeIsTokenExpired(std::int32_t code);

  // The shared failure outcome: state Failed, code -1.
  const MsgState& netErrorState() const { return _netErrorState; }
  const GameMessage::MSGBaseResponse& ErrorResponse() const { return _errorResponse; }

  // The random source of every later request's back-off (tests pin it).
  void SetBackoffRandom(Platform::Backoff::RandomSource random) { _backoffRandom = std::move(random); }

 private:
  struct Post;
  struct Life;

  void Send(const std::shared_ptr<Post>& post);
  void OnDone(const std::shared_ptr<Post>& post, bool success, const std::string& dataBack);
  void OnFailure(const std::shared_ptr<Post>& post, const std::string& failureText);
  void ShowMessage(const GameMessage::MSGBaseResponse& envelope, std::function<void()> onConfirm);
  void QuitOnConfirm(const GameMessage::MSGBaseResponse& envelope);

  ClientWideActions& _actions;
  MsgState _netErrorState;
  GameMessage::MSGBaseResponse _errorResponse;
  Platform::Backoff::RandomSource _backoffRandom;
  // Handlers and waiting resends hold it weakly: a poster gone stops them.
  std::shared_ptr<Life> _life;
};

}  // namespace Protocol
