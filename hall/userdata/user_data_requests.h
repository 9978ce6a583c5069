#pragma once
// The four server calls of the user data store, as the request manager
// answers them. Every completion runs exactly once, on the main thread and on
// a later frame than the call that asked for it.
//
// The request manager fills this interface and installs itself with
// UserDataRequests::Install; the user data store only ever calls
// UserDataRequests::Get(). Tests install a scripted double.

#include <functional>
#include <string>

#include "hall/userdata/service_slot.h"
#include "protocol/messages/account_records.h"

namespace Hall {

class IUserDataRequests {
 public:
  using AnswerTextCall = std::function<void(const std::string& answerText)>;
  using DoneCall = std::function<void(bool ok)>;
  using TimeCall = std::function<void(bool ok, const GameMessage::MSGTimeData& time)>;

  virtual ~IUserDataRequests() = default;

  // Reads the account's game-data record ("game/getudata"). `call` gets the
  // whole answer text ({"code":0,"data":...,"message":...}) of a code-0
  // answer. Transport failures and other codes are the request manager's to
  // repeat (it signs in again on an expired token), so `call` runs only once
  // a code-0 answer has come.
  virtual void GetUserData(AnswerTextCall call) = 0;

  // Stores the whole record ("game/setudata", `recordJson` as the body's
  // `data`). `call(true)` on a code-0 answer; `call(false)` on any other code
  // or when the request gave up.
  virtual void UpdateUserData(std::string recordJson, DoneCall call) = 0;

  // Fetches the balances ("account/balance"). On a code-0 answer the manager
  // applies them to UserInfo (experience only with `setExp`) and raises
  // UpdateUserAssetsUI when `synchronizeUI`, then runs `call(true)`. Any
  // other end runs `call(false)` and leaves the balances alone.
  virtual void RequestUserBalance(bool showLoading, bool synchronizeUI, bool setExp, DoneCall call) = 0;

  // Reads the server clock ("game/gametime"): `call(true, time)` on a code-0
  // answer, `call(false, {})` otherwise.
  virtual void RequestServerTime(TimeCall call) = 0;

  // Used while no request manager is installed: every call is logged as
  // unanswered; `UpdateUserData`, `RequestUserBalance` and
  // `RequestServerTime` fail on the next frame, `GetUserData` never answers
  // (it has no failure to report).
  static IUserDataRequests& Fallback();
};

// The slot the request manager fills: UserDataRequests::Install(&manager).
using UserDataRequests = ServiceSlot<IUserDataRequests>;

}  // namespace Hall
