/*
 * Holds the shared core that the named requests build on: the process's manager, the common
 * parameters with their ready-made JSON body, and the path of a post. A request goes through Post,
 * which shows the indicators and wraps the callback, into the poster; the answer comes back
 * through an adapter that turns the envelope into the caller's arguments. Account changes go to
 * the store first, then to the common parameters, then to the hall. Delayed and subscribed
 * callbacks hold a weak Life, so they do nothing once the manager is gone.
 */
#include "protocol/requests/fennic_message_mgr.h"

#include <utility>

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "protocol/device/common_param.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/messages/result_codes.h"
#include "protocol/requests/fennic_event_mgr.h"
#include "protocol/transport/after_wait.h"

namespace Protocol {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::MSGBaseResponse;
using GameMessage::TextOf;

namespace {

constexpr const char* kTag = "FennicMsg";

FennicHallLink& DefaultLink() {
  static FennicHallLink link;
  return link;
}

std::unique_ptr<FennicMessageMgr>& Process() {
  static std::unique_ptr<FennicMessageMgr> manager;
  return manager;
}

}  // namespace

// Only the manager owns this for long, so a weak pointer that still locks means the manager
// exists. It is the last member declared and so the first destroyed, which makes the callbacks
// inert before the other members go.
struct FennicMessageMgr::Life {
  FennicMessageMgr* manager;
};

// The posting layer's client-wide reactions go to the hall, except that
// forgetting the e-mail and password also clears them from the account
// store.
class FennicMessageMgr::PosterActions final : public ClientWideActions {
 public:
  explicit PosterActions(FennicMessageMgr& manager) : _manager(manager) {}

  void CloseMaskAndLoading() override { _manager._link.CloseMaskAndLoading(); }
  void ShowTipMsg(const std::string& message, std::function<void()> onConfirm) override {
    _manager._link.ShowTipMsg(message, std::move(onConfirm));
  }
  void DeleteEmailPwd() override {
    _manager._fennicGameData->DeleteEmailPwd();
    _manager._link.DeleteEmailPwd();
  }
  void DeleteFennicBaseUserData() override {
    // Forgotten here whatever the hall's reaction does; its default raises
    // the event the manager also listens to, and forgetting twice is
    // forgetting once.
    _manager.DeleteFennicBaseUserData();
    _manager._link.DeleteFennicBaseUserData();
  }
  void OutGame() override {
    ClientWideActions::OutGame();
    _manager._link.OutGame();
  }
  void ContactUs() override { _manager._link.ContactUs(); }
  void QuitApp() override { _manager._link.QuitApp(); }

 private:
  FennicMessageMgr& _manager;
};

// PosterActions receives *this before the later members exist. That works because it only stores
// the reference; it must not use the manager in its constructor.
FennicMessageMgr::FennicMessageMgr(FennicHallLink& link, std::unique_ptr<FennicPrefsData> prefs)
    : _link(link),
      _posterActions(std::make_unique<PosterActions>(*this)),
      _poster(*_posterActions),
      _fennicGameData(prefs ? std::move(prefs) : std::make_unique<MemoryFennicPrefsData>()),
      _life(std::make_shared<Life>(Life{this})) {}

FennicMessageMgr::~FennicMessageMgr() {
  if (_isInit) {
    (void)UniEvent::RemoveListener<>(GameEventType::DeleteFennicBaseUserData,
                               ClientFramework::Callback<>::Bind<&FennicMessageMgr::DeleteFennicBaseUserData>(this));
  }
}

FennicMessageMgr& FennicMessageMgr::Instance() {
  std::unique_ptr<FennicMessageMgr>& manager = Process();
  if (!manager) manager = std::make_unique<FennicMessageMgr>(DefaultLink());
  return *manager;
}

FennicMessageMgr& FennicMessageMgr::Use(FennicHallLink& link, std::unique_ptr<FennicPrefsData> prefs) {
  std::unique_ptr<FennicMessageMgr>& manager = Process();
  // Destroys the old manager before the new one is built, so the two never exist together and the
  // old listener is gone first. References taken from Instance() earlier end here.
  manager.reset();
  manager = std::make_unique<FennicMessageMgr>(link, std::move(prefs));
  return *manager;
}

void FennicMessageMgr::SetBackoffRandom(Platform::Backoff::RandomSource random) {
  // Copied here before the move on the next line empties the parameter.
  _backoffRandom = random;
  _poster.SetBackoffRandom(std::move(random));
  // The kept sign-in back-off was built on the earlier source, so it is dropped.
  _loginBackoff.reset();
}

std::shared_ptr<Platform::Backoff> FennicMessageMgr::NewBackoff() const {
  return _backoffRandom ? std::make_shared<Platform::Backoff>(_backoffRandom) : std::make_shared<Platform::Backoff>();
}

// Failed() counts the failure and gives the wait, so call this once per failed attempt and pass
// the same back-off along for the waits to grow.
void FennicMessageMgr::AfterBackoff(Platform::Backoff& backoff, Action then) {
  const Platform::Micros wait = backoff.Failed();
  Platform::StartRoutine(AfterWait(1, wait, [life = std::weak_ptr<Life>(_life), then = std::move(then)] {
    // `then` may use the manager freely, since it runs only while the manager lives.
    if (life.lock()) then();
  }));
}

// ---- lifecycle and shared state ------------------------------------------

void FennicMessageMgr::Init() {
  if (_isInit) return;
  _isInit = true;
  // Has to come before the subscription: it replaces _cmnParam as a whole, so a token reported
  // during SubscribePushToken would otherwise be lost.
  InitMSGBody();
  _link.SubscribePushToken([life = std::weak_ptr<Life>(_life)](const std::string& pushToken) {
    if (const auto live = life.lock()) live->manager->SetPushToken(pushToken);
  });
  if (Platform::Status added = UniEvent::AddListener<>(
          GameEventType::DeleteFennicBaseUserData,
          ClientFramework::Callback<>::Bind<&FennicMessageMgr::DeleteFennicBaseUserData>(this));
      !added) {
    Platform::Log::Error(kTag, "cannot listen to DeleteFennicBaseUserData: ", added.message());
  }
  _events = std::make_unique<FennicEventMgr>(*this);
}

FennicEventMgr& FennicMessageMgr::events() {
  // Init puts a new event manager in place, so take this reference after Init.
  if (!_events) _events = std::make_unique<FennicEventMgr>(*this);
  return *_events;
}

void FennicMessageMgr::InitMSGBody() {
  _cmnParam = NewCommonParam();
  _cmnBody.commonParam = _cmnParam;
  RenewCmnBodyJson();
}

// Keeps _cmnBody and _cmnBodyJson equal to _cmnParam. Every change to _cmnParam must end with this
// call, or PostCommon goes on sending the old account or push token.
void FennicMessageMgr::RenewCmnBodyJson() {
  _cmnBody.commonParam = _cmnParam;
  _cmnBodyJson = Platform::Json::Write(_cmnBody);
}

// A stored id of 0 means no account and is reported as -1, while 42 is returned as 42. The common
// parameters carry the 0 itself.
std::int32_t FennicMessageMgr::GetUserId() const {
  return _fennicGameData->uId() != 0 ? _fennicGameData->uId() : -1;
}

void FennicMessageMgr::SetPushToken(const std::string& pushToken) {
  _cmnParam.pushToken = pushToken;
  RenewCmnBodyJson();
}

void FennicMessageMgr::SetUserDataInParam() {
  bool changed = false;
  const std::int32_t storedId = _fennicGameData->uId();
  const std::string storedToken = _fennicGameData->uToken();
  if (_cmnParam.uid != storedId) {
    _cmnParam.uid = storedId;
    changed = true;
  }
  // An empty token always counts as changed, so the body is rewritten even when the stored token
  // is empty too.
  if (TextOf(_cmnParam.accessToken).empty() || TextOf(_cmnParam.accessToken) != storedToken) {
    _cmnParam.accessToken = storedToken;
    changed = true;
  }
  if (changed) RenewCmnBodyJson();
  // From here on runs even when nothing changed. The body is already renewed, so a listener that
  // posts a request sends the new account.
  _link.SetAttributionUserId(storedId);
  UniEvent::Run<std::string, std::int32_t>(GameEventType::FennicBaseUserData, storedToken, storedId);
}

void FennicMessageMgr::DeleteFennicBaseUserData() {
  _fennicGameData->DeleteBaseUserData();
  _cmnParam.uid = 0;
  _cmnParam.accessToken = std::string();
  RenewCmnBodyJson();
}

void FennicMessageMgr::UpdateUserData(const GameMessage::MSGUserData& userData) {
  // The store comes first because SetUserDataInParam reads the id and token back from it.
  _fennicGameData->PrefsData(userData);
  SetUserDataInParam();
  _link.UpdateUserData(userData);
}

void FennicMessageMgr::UpdateUserData(const std::string& dataJson) {
  Platform::Result<GameMessage::MSGUserData> user = Platform::Json::Read<GameMessage::MSGUserData>(dataJson);
  if (!user) {
    LogUnreadable("UpdateUserData", user.error());
    return;
  }
  UpdateUserData(*user);
}

void FennicMessageMgr::UpdateUserAssets(bool setExp, const std::vector<GameMessage::MSGUnit>& assets,
                                        bool synchronizeUI) {
  // The hall gets the balances before the event, so a listener redrawing the assets finds the new
  // amounts.
  _link.UpdateUserAssets(setExp, assets);
  if (synchronizeUI) UniEvent::Run<>(GameEventType::UpdateUserAssetsUI);
}

void FennicMessageMgr::UpdateUserAssets(bool setExp, const std::string& dataJson, bool synchronizeUI) {
  Platform::Result<GameMessage::MSGBalanceData> balances = Platform::Json::Read<GameMessage::MSGBalanceData>(dataJson);
  if (!balances) {
    LogUnreadable("UpdateUserAssets", balances.error());
    return;
  }
  UpdateUserAssets(setExp, balances->assets, synchronizeUI);
}

void FennicMessageMgr::PrefsUserAccountPsw(const std::string& email, const std::string& psw) {
  _fennicGameData->SetAccountEmail(email);
  _fennicGameData->SetAccountPswd(psw);
}

void FennicMessageMgr::ShowTipMsg(const std::string& msg, Action call) {
  // Takes down the mask and loading indicator first, so they do not stay up with the message.
  _link.CloseMaskAndLoading();
  _link.ShowTipMsg(msg, std::move(call));
}

// ---- posting ----------------------------------------------------------------

void FennicMessageMgr::LogUnreadable(const char* operation, const std::string& why) {
  Platform::Log::Warning(kTag, "[FennicMsg] ", operation, ": the payload does not read: ", why);
}

// On failure the caller gets an empty text, even if the envelope carried data.
EnvelopeCallback FennicMessageMgr::TextOutcome(TextCall call) {
  return [call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
    if (!call) return;
    if (IsSuccess(state.state)) return call(true, envelope.dataJson);
    call(false, std::string());
  };
}

// Failures are dropped silently, so a caller that must undo something on refusal needs TextOutcome
// instead.
EnvelopeCallback FennicMessageMgr::DataOnSuccess(DataCall call) {
  return [call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
    if (call && IsSuccess(state.state)) call(envelope.dataJson);
  };
}

void FennicMessageMgr::Post(const char* operation, const std::string& url, std::string body, RetryState retry,
                            Shown shown, EnvelopeCallback call, SourceDataCallback sourceDataCall) {
  if (shown.loading) _link.ShowLoading();
  if (shown.mask) _link.ShowMaskEmpty();
  if (shown.loading || shown.mask) {
    call = [this, life = std::weak_ptr<Life>(_life), shown, call = std::move(call)](const MsgState& state,
                                                                                     const MSGBaseResponse& envelope) {
      // Guards _link, which is reached through the manager. The caller's callback below runs even
      // if the manager is gone.
      if (life.lock()) {
        // Closed before the callback, so a follow-up request started there can show its own
        // indicator without this answer closing it.
        if (shown.loading) _link.CloseLoading();
        if (shown.mask) _link.CloseMaskEmpty();
      }
      if (call) call(state, envelope);
    };
  }
  _poster.HttpsPost(operation, url, std::move(body), retry, shown.tip, std::move(call), std::move(sourceDataCall),
                    true);
}

void FennicMessageMgr::PostCommon(const char* operation, const std::string& url, RetryState retry, Shown shown,
                                  EnvelopeCallback call) {
  // Passes a copy of the ready text, so renewing the common parameters later does not alter this
  // request or its resends.
  Post(operation, url, _cmnBodyJson, retry, shown, std::move(call));
}

// Goes straight to the poster, bypassing Post, so no indicator is shown. The final false leaves
// the body unencrypted, where Post passes true.
void FennicMessageMgr::EventPost(std::string postData, bool force) {
  _poster.HttpsPost("EventPost", FennicUrl::EVENT_URL(), std::move(postData),
                    force ? RetryState::Fource : RetryState::Retry, false, {}, {}, false);
}

}  // namespace Protocol
