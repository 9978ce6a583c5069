#include "protocol/transport/message_poster.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/messages/result_codes.h"
#include "protocol/transport/after_wait.h"
#include "protocol/transport/https_manager.h"
#include "protocol/transport/log_masking.h"

namespace Protocol {

using GameMessage::CodeOf;
using GameMessage::EMessageErrorCode;
using GameMessage::MSGBaseResponse;

namespace {

constexpr const char* kTag = "FennicMsg";
constexpr int kRetryDelayFrames = 2;

constexpr std::int32_t StateOf(EMessageState state) { return static_cast<std::int32_t>(state); }

}  // namespace

struct MessagePoster::Post {
  std::string operation;
  std::string url;
  std::string postData;
  std::vector<Platform::HttpFormPart> form;
  bool isForm = false;
  RetryState retry = RetryState::Break;
  bool showTip = false;
  EnvelopeCallback call;
  SourceDataCallback sourceDataCall;
  bool isEncry = false;
  Platform::Backoff backoff;

  void LogAttempt(const MsgState& outcome) const {
    Platform::Log::Debug(kTag, "[FennicMsg] ", operation, " ", LogMasking::Path(url), " -> ", outcome.state, "/",
                         outcome.code);
  }
};

struct MessagePoster::Life {
  MessagePoster* poster;
};

MessagePoster::MessagePoster(ClientWideActions& actions)
    : _actions(actions),
      _netErrorState{StateOf(EMessageState::Failed), kNoAnswerCode},
      _life(std::make_shared<Life>(Life{this})) {
  _errorResponse.code = kNoAnswerCode;
}

MessagePoster::~MessagePoster() = default;

bool MessagePoster::CodeIsTokenExpired(std::int32_t code) { return code == CodeOf(EMessageErrorCode::TokenExpires); }

void MessagePoster::HttpsPost(std::string operation, std::string url, std::string postData, RetryState retry,
                              bool showTip, EnvelopeCallback call, SourceDataCallback sourceDataCall, bool isEncry) {
  auto post = std::make_shared<Post>(Post{std::move(operation), std::move(url), std::move(postData), {}, false, retry,
                                          showTip, std::move(call), std::move(sourceDataCall), isEncry,
                                          _backoffRandom ? Platform::Backoff(_backoffRandom) : Platform::Backoff()});
  Send(post);
}

void MessagePoster::HttpsPost(std::string operation, std::string url, std::vector<Platform::HttpFormPart> form,
                              RetryState retry, EnvelopeCallback call) {
  auto post = std::make_shared<Post>(Post{std::move(operation), std::move(url), {}, std::move(form), true, retry,
                                          false, std::move(call), {}, false,
                                          _backoffRandom ? Platform::Backoff(_backoffRandom) : Platform::Backoff()});
  Send(post);
}

void MessagePoster::Send(const std::shared_ptr<Post>& post) {
  HttpsManager* runner = HttpsManager::Instance();
  if (runner == nullptr) {
    Platform::Log::Error(kTag, "no HTTP runner to send ", post->operation);
    OnFailure(post, "no HTTP runner");
    return;
  }
  auto done = [life = std::weak_ptr<Life>(_life), post](bool success, const std::string& text) {
    if (const std::shared_ptr<Life> live = life.lock()) live->poster->OnDone(post, success, text);
  };
  if (post->isForm) {
    // A resend posts the same form again.
    runner->FennicUploadPost(post->url, post->form, std::move(done));
  } else {
    runner->FennicPost(post->url, post->postData, post->isEncry, std::move(done));
  }
}

void MessagePoster::OnDone(const std::shared_ptr<Post>& post, bool success, const std::string& dataBack) {
  if (!success) {
    OnFailure(post, dataBack);
    return;
  }
  const std::optional<MsgState> outcome = Analysis(post->url, dataBack, post->showTip, post->call,
                                                   post->sourceDataCall);
  if (outcome) {
    post->LogAttempt(*outcome);
    return;
  }
  // Not JSON, or not an envelope: as unusable as no answer. The text itself
  // stays out of the log, it could carry anything.
  Platform::Log::Warning(kTag, "[FennicMsg] ", post->operation, " ", LogMasking::Path(post->url),
                         ": the answer is not a response envelope (", dataBack.size(), " bytes)");
  OnFailure(post, std::string(HttpsManager::kDataError));
}

void MessagePoster::OnFailure(const std::shared_ptr<Post>& post, const std::string& failureText) {
  post->LogAttempt(_netErrorState);
  auto resend = [life = std::weak_ptr<Life>(_life), post] {
    if (const std::shared_ptr<Life> live = life.lock()) live->poster->Send(post);
  };
  switch (post->retry) {
    case RetryState::Fource:
      // Repeated until the transport succeeds, but never faster than the
      // back-off allows: a server that is down is not hammered.
      Platform::StartRoutine(AfterWait(1, post->backoff.Failed(), std::move(resend)));
      return;
    case RetryState::Retry:
      post->retry = RetryState::Break;
      Platform::StartRoutine(AfterWait(kRetryDelayFrames, 0, std::move(resend)));
      return;
    case RetryState::Break:
      break;
  }
  _errorResponse.message = failureText;
  if (post->call) post->call(_netErrorState, _errorResponse);
}

std::optional<MsgState> MessagePoster::Analysis(const std::string& url, const std::string& dataBack, bool showTip,
                                                const EnvelopeCallback& call,
                                                const SourceDataCallback& sourceDataCall) {
  Platform::Result<Platform::Json::Document> document = Platform::Json::Document::Parse(dataBack);
  // "null" would read as an envelope with every key at its default.
  if (!document || document->Root().kind() != Platform::Json::Kind::Object) return std::nullopt;
  Platform::Result<MSGBaseResponse> read = Platform::Json::ReadFrom<MSGBaseResponse>(document->Root());
  if (!read) return std::nullopt;
  MSGBaseResponse& envelope = *read;
  envelope.answer = std::make_shared<const Platform::Json::Document>(std::move(*document));
  const MsgState ended{StateOf(EMessageState::Success_CodeError), envelope.code};

  EMessageState state = EMessageState::Success_CodeError;
  switch (envelope.code) {
    case CodeOf(EMessageErrorCode::Success):
      envelope.dataJson = envelope.data.text;
      state = EMessageState::Success;
      break;
    case CodeOf(EMessageErrorCode::EmailNotRegister):
      _actions.DeleteEmailPwd();
      break;
    case CodeOf(EMessageErrorCode::TokenExpires):
      // The start-up and user-data requests sign in again themselves.
      if (url == FennicUrl::BASE_DATA_POST_URL() || url == FennicUrl::GET_USER_DATA_POST_URL()) break;
      _actions.DeleteFennicBaseUserData();
      _actions.DeleteEmailPwd();
      QuitOnConfirm(envelope);
      _actions.OutGame();
      return ended;
    case CodeOf(EMessageErrorCode::UserBlocked): {
      ClientWideActions* actions = &_actions;
      ShowMessage(envelope, [actions] {
        actions->ContactUs();
        actions->QuitApp();
      });
      _actions.OutGame();
      return ended;
    }
    case CodeOf(EMessageErrorCode::AreaNotSupport):
      QuitOnConfirm(envelope);
      return ended;
    default:
      if (showTip) ShowMessage(envelope, {});
      break;
  }

  const MsgState outcome{StateOf(state), envelope.code};
  if (call) call(outcome, envelope);
  if (sourceDataCall) sourceDataCall(outcome, dataBack);
  return outcome;
}

void MessagePoster::ShowMessage(const MSGBaseResponse& envelope, std::function<void()> onConfirm) {
  _actions.CloseMaskAndLoading();
  _actions.ShowTipMsg(std::string(GameMessage::TextOf(envelope.message)), std::move(onConfirm));
}

void MessagePoster::QuitOnConfirm(const MSGBaseResponse& envelope) {
  ClientWideActions* actions = &_actions;
  ShowMessage(envelope, [actions] { actions->QuitApp(); });
}

}  // namespace Protocol
