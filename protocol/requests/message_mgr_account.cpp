// The account family of the request manager: sign-in with its re-sign-in
// after an expired token, the e-mail account, the profile and the upload,
// the start-up data and the user's game-data record.

#include <utility>

#include "framework/settings/app_configs.h"
#include "platform/core/log.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/messages/result_codes.h"
#include "protocol/messages/upload_records.h"
#include "protocol/requests/fennic_event_mgr.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Protocol {

using GameMessage::CodeOf;
using GameMessage::EMessageErrorCode;
using GameMessage::MSGBaseResponse;
using GameMessage::TextOf;

namespace {

constexpr const char* kTag = "FennicMsg";

}  // namespace

// ---- sign-in ---------------------------------------------------------------

void FennicMessageMgr::Login(Action call) {
  if (call) _loginCalls.push_back(std::move(call));
  if (_loginInFlight) return;
  DoLogin();
}

void FennicMessageMgr::DoLogin() {
  if (!_fennicGameData->NeedPostLogin()) {
    LoginSuccess();
    return;
  }
  _loginInFlight = true;
  if (!_loginBackoff) _loginBackoff = NewBackoff();
  ResetLoginBody();
  Post("Login", FennicUrl::LOGIN_POST_URL(), Platform::Json::Write(_loginBody), RetryState::Fource, {},
       [this](const MsgState& state, const MSGBaseResponse& envelope) {
         if (IsSuccess(state.state)) {
           Platform::Result<GameMessage::MSGUserData> user = envelope.ReadData<GameMessage::MSGUserData>();
           if (user) {
             UpdateUserData(*user);
             LoginSuccess();
             return;
           }
           LogUnreadable("Login", user.error());
         } else if (state.code == CodeOf(EMessageErrorCode::SignInPasswordError)) {
           // The stored password no longer signs in: the device signs in
           // alone from now on.
           _fennicGameData->DeleteEmailPwd();
         }
         Platform::Log::Info(kTag, "[FennicMsg] Login refused with ", state.code, "; signing in again");
         AfterBackoff(*_loginBackoff, [this] { DoLogin(); });
       });
}

void FennicMessageMgr::ResetLoginBody() {
  _loginBody = GameMessage::MSGLoginBody{};
  _loginBody.commonParam = _cmnParam;
  _loginBody.deviceId = _cmnParam.deviceId;
  _loginBody.email = _fennicGameData->uAccountEmail();
  _loginBody.pwd = _fennicGameData->uAccountPswd();
}

void FennicMessageMgr::LoginSuccess() {
  _loginInFlight = false;
  if (_loginBackoff) _loginBackoff->Succeeded();
  SetUserDataInParam();
  // Actions queued by these actions wait for the next sign-in.
  std::vector<Action> calls = std::exchange(_loginCalls, {});
  for (Action& call : calls) call();
}

void FennicMessageMgr::SignInAgainThen(const std::string& tokenSent, Action repeat) {
  // An answer to a request sent before the last sign-in renewed the token
  // says nothing about the new token: repeat with it.
  const bool renewedSince = !tokenSent.empty() && tokenSent != TextOf(_cmnParam.accessToken) &&
                            !TextOf(_cmnParam.accessToken).empty();
  if (renewedSince) {
    repeat();
    return;
  }
  if (!_loginInFlight) DeleteFennicBaseUserData();
  Login(std::move(repeat));
}

// ---- the e-mail account ----------------------------------------------------

void FennicMessageMgr::RegisterAccountWithEmail(const std::string& email, const std::string& passward,
                                                BoolCall call) {
  _loginBody.commonParam = _cmnParam;
  _loginBody.email = email;
  _loginBody.pwd = passward;
  Post("RegisterAccountWithEmail", FennicUrl::REGISTER_POST_URL(), Platform::Json::Write(_loginBody),
       RetryState::Retry, {.tip = true, .loading = true},
       [this, email, passward, call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
         bool registered = false;
         if (IsSuccess(state.state)) {
           Platform::Result<GameMessage::MSGUserData> user = envelope.ReadData<GameMessage::MSGUserData>();
           if (user) {
             UpdateUserData(*user);
             PrefsUserAccountPsw(email, passward);
             _link.ReportRegistration(email);
             registered = true;
           } else {
             LogUnreadable("RegisterAccountWithEmail", user.error());
           }
         }
         if (call) call(registered);
       });
}

void FennicMessageMgr::LoginByEmail(const std::string& email, const std::string& passward,
                                    std::function<void(const GameMessage::MSGUserData*)> call) {
  _loginBody.commonParam = _cmnParam;
  _loginBody.email = email;
  _loginBody.pwd = passward;
  Post("LoginByEmail", FennicUrl::LOGIN_POST_URL(), Platform::Json::Write(_loginBody), RetryState::Retry,
       {.tip = true, .loading = true},
       [this, email, passward, call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
         if (IsSuccess(state.state)) {
           Platform::Result<GameMessage::MSGUserData> user = envelope.ReadData<GameMessage::MSGUserData>();
           if (user) {
             UpdateUserData(*user);
             PrefsUserAccountPsw(email, passward);
             LoginSuccess();
             if (call) call(&*user);
             return;
           }
           LogUnreadable("LoginByEmail", user.error());
         }
         if (call) call(nullptr);
       });
}

void FennicMessageMgr::ForgitPasswardPost(const std::string& email, BoolCall call) {
  _loginBody.commonParam = _cmnParam;
  _loginBody.email = email;
  _loginBody.pwd = std::string();
  Post("ForgitPasswardPost", FennicUrl::FORGOT_PASSWARD_POST_URL(), Platform::Json::Write(_loginBody),
       RetryState::Retry, {.tip = true, .loading = true},
       [call = std::move(call)](const MsgState& state, const MSGBaseResponse&) {
         if (call) call(IsSuccess(state.state));
       });
}

void FennicMessageMgr::RequestDeleteAccount(TextCall call) {
  PostCommon("RequestDeleteAccount", FennicUrl::DELETE_ACCOUNT(), RetryState::Retry, {.tip = true},
             TextOutcome(std::move(call)));
}

void FennicMessageMgr::ProfileUserInfo(const std::string& avatarValue, const std::string& nameValue,
                                       std::int32_t frameId, BoolCall call) {
  _profileEditBody.avatar = avatarValue;
  _profileEditBody.name = nameValue;
  _profileEditBody.frameId = frameId;
  Post("ProfileUserInfo", FennicUrl::ACCOUNT_MODIFY_POST_URL(), Filled(_profileEditBody), RetryState::Retry,
       {.tip = true}, [this, call = std::move(call)](const MsgState& state, const MSGBaseResponse& envelope) {
         bool edited = false;
         if (IsSuccess(state.state)) {
           Platform::Result<GameMessage::MSGUserData> user = envelope.ReadData<GameMessage::MSGUserData>();
           if (user) {
             UpdateUserData(*user);
             edited = true;
           } else {
             LogUnreadable("ProfileUserInfo", user.error());
           }
         }
         if (call) call(edited);
       });
}

void FennicMessageMgr::UploadT2d(const PngPicture& t2d, TextCall call) {
  const ClientFramework::Secrets& secrets = ClientFramework::AppConfigs::secrets();
  // The shared upload name and token ship in every client, so the server
  // also asks for the account's own token.
  std::vector<Platform::HttpFormPart> form = {
      {"uid", std::to_string(GetUserId()), "", ""},
      {"userName", secrets.UploadUserName, "", ""},
      {"userToken", secrets.UploadUserToken, "", ""},
      {"accessToken", std::string(TextOf(_cmnParam.accessToken)), "", ""},
      {"file", t2d.png, "picture.png", "image/png"},
      {"width", std::to_string(t2d.width), "", ""},
      {"height", std::to_string(t2d.height), "", ""},
  };
  _poster.HttpsPost("UploadT2d", FennicUrl::UPLOAD_PHOTO_URL(), std::move(form), RetryState::Retry,
                    TextOutcome(std::move(call)));
}

// ---- start-up data and the user's records -----------------------------------

void FennicMessageMgr::GameBaseData(std::int32_t gameStartType,
                                    std::function<void(const GameMessage::MSGGameBaseData&)> call) {
  GameBaseDataAttempt(gameStartType,
                      std::make_shared<std::function<void(const GameMessage::MSGGameBaseData&)>>(std::move(call)),
                      NewBackoff());
}

void FennicMessageMgr::GameBaseDataAttempt(
    std::int32_t gameStartType, std::shared_ptr<std::function<void(const GameMessage::MSGGameBaseData&)>> call,
    std::shared_ptr<Platform::Backoff> backoff) {
  constexpr std::int32_t kLogin = 1;  // EGameStartType::Login: the experience is taken too
  const std::string tokenSent(TextOf(_cmnParam.accessToken));
  PostCommon(
      "GameBaseData", FennicUrl::BASE_DATA_POST_URL(), RetryState::Fource, {},
      [this, gameStartType, call, backoff, tokenSent](const MsgState& state, const MSGBaseResponse& envelope) {
        const auto again = [this, gameStartType, call, backoff] { GameBaseDataAttempt(gameStartType, call, backoff); };
        if (IsSuccess(state.state)) {
          Platform::Result<GameMessage::MSGGameBaseData> data = envelope.ReadData<GameMessage::MSGGameBaseData>();
          if (data) {
            backoff->Succeeded();
            _link.SetFennicConfig(data->conf ? &*data->conf : nullptr);
            if (data->baseUserData) UpdateUserData(*data->baseUserData);
            UpdateUserAssets(gameStartType == kLogin, data->assets, true);
            events().SetEventObjectFromServer(data->eventObject);
            if (*call) (*call)(*data);
            return;
          }
          LogUnreadable("GameBaseData", data.error());
        } else if (CodeIsTokenExpired(state.code)) {
          SignInAgainThen(tokenSent, again);
          return;
        }
        Platform::Log::Info(kTag, "[FennicMsg] GameBaseData not given (", state.state, "/", state.code,
                            "); asking again");
        AfterBackoff(*backoff, again);
      });
}

void FennicMessageMgr::GetUserData(std::function<void(const std::string&)> call) {
  GetUserDataAttempt(std::make_shared<std::function<void(const std::string&)>>(std::move(call)), NewBackoff());
}

void FennicMessageMgr::GetUserDataAttempt(std::shared_ptr<std::function<void(const std::string&)>> call,
                                          std::shared_ptr<Platform::Backoff> backoff) {
  const std::string tokenSent(TextOf(_cmnParam.accessToken));
  Post("GetUserData", FennicUrl::GET_USER_DATA_POST_URL(), _cmnBodyJson, RetryState::Fource, {}, {},
       [this, call, backoff, tokenSent](const MsgState& state, const std::string& answerText) {
         const auto again = [this, call, backoff] { GetUserDataAttempt(call, backoff); };
         if (IsSuccess(state.state)) {
           if (*call) (*call)(answerText);
           return;
         }
         if (CodeIsTokenExpired(state.code)) {
           SignInAgainThen(tokenSent, again);
           return;
         }
         // Anything but the record leaves the login waiting for it, so it is
         // asked for again until it comes.
         Platform::Log::Info(kTag, "[FennicMsg] GetUserData refused with ", state.code, "; asking again");
         AfterBackoff(*backoff, again);
       });
}

void FennicMessageMgr::UpdateUserData(std::string userDataJson, BoolCall call) {
  _cmnGameDataBody.data = std::move(userDataJson);
  Post("UpdateUserData", FennicUrl::UPDATE_USER_DATA_POST_URL(), Filled(_cmnGameDataBody), RetryState::Fource, {},
       [call = std::move(call)](const MsgState& state, const MSGBaseResponse&) {
         if (call) call(IsSuccess(state.state));
       });
}

void FennicMessageMgr::RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp, BoolCall call) {
  PostCommon("RequestUserBalance", FennicUrl::ACCOUNT_BALANCE_GET_POST_URL(), RetryState::Fource,
             {.loading = showLoading},
             [this, synchronizeUI, setExp, call = std::move(call)](const MsgState& state,
                                                                    const MSGBaseResponse& envelope) {
               bool applied = false;
               if (IsSuccess(state.state)) {
                 Platform::Result<GameMessage::MSGBalanceData> balances =
                     envelope.ReadData<GameMessage::MSGBalanceData>();
                 if (balances) {
                   UpdateUserAssets(setExp, balances->assets, synchronizeUI);
                   applied = true;
                 } else {
                   LogUnreadable("RequestUserBalance", balances.error());
                 }
               }
               if (call) call(applied);
             });
}

void FennicMessageMgr::RequestServerTime(TypedCall<GameMessage::MSGTimeData> call) {
  PostCommon("RequestServerTime", FennicUrl::SERVER_TIME_POST_URL(), RetryState::Retry, {},
             Typed("RequestServerTime", std::move(call)));
}

}  // namespace Protocol
