#pragma once
// The signed-in user: the account record from the server and the balances
// (credits and bonus credits in hundredths of a credit, diamonds,
// experience). The request manager stores what the server answers; features
// read the balances, change them locally between answers and ask for a
// refresh. One per process (Instance()), main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hall/userdata/user_assets_item.h"
#include "hall/userdata/user_exp_data.h"
#include "protocol/messages/account_records.h"

namespace Hall {

class UserInfo {
 public:
  using Call = std::function<void()>;

  static UserInfo& Instance();

  // Empty until the first account answer.
  std::optional<GameMessage::MSGUserData> selfData;
  // -1: an uploaded picture ("http..."); the number for a decimal text; 0 otherwise.
  int selfAvatorId = 0;
  UserAssetsItem UserCredits_T;
  UserAssetsItem UserCredits_F;
  UserAssetsItem UserDiamond;
  UserExpData UserExperience;
  bool isUserBalanceSyncing = false;
  std::vector<Call> syncUserBalanceCall;
  std::vector<Call> syncUserBalanceFlyRewardsCall;

  // Stores the account (a frame id of 0 or less becomes 1) and raises
  // UserDataUpdate.
  void UpdateUserData(const GameMessage::MSGUserData& data);

  // Replaces credits, bonus credits and diamonds from the list (absent units
  // read 0, a later entry of a unit wins); with `expSet` the experience too
  // (0 when the list has none). Raises nothing: the caller redraws.
  void UpdateUserAssets(bool expSet, const std::vector<GameMessage::MSGUnit>& units);
  void SetUserAssets(const std::vector<GameMessage::MSGUnit>& units) { UpdateUserAssets(false, units); }
  void SetUserData(const std::vector<GameMessage::MSGUnit>& units, const GameMessage::MSGUserData& data);

  int Credits_All() const { return Credits_T() + Credits_F(); }
  int Credits_T() const { return UserCredits_T.Value(); }
  int Credits_F() const { return UserCredits_F.Value(); }
  int Diamond() const { return UserDiamond.Value(); }
  void CreditsTChange(int delta) { UserCredits_T.Change(delta); }
  void CreditsFChange(int delta) { UserCredits_F.Change(delta); }
  void DiamondChange(int delta) { UserDiamond.Change(delta); }
  bool CreditsTEnough(int value) const { return UserCredits_T.Enough(value); }
  bool CreditsFEnough(int value) const { return UserCredits_F.Enough(value); }
  bool DiamondEnough(int value) const { return UserDiamond.Enough(value); }
  // How a price splits: bonus credits first, the rest from credits. Only
  // computes; whether the credits suffice is the caller's question.
  void CreditsCost(int total, int& creditsTCost, int& creditsFCost) const;

  int Experience() const { return UserExperience.Experience; }
  int Level() const { return UserExperience.Level; }
  float LevelFill() const { return UserExperience.Fill; }
  int ExpToNext() const { return UserExperience.ExpToNext; }
  void ExpChange(int delta);

  // Fetches the balances. While a refresh runs, a second one sends nothing:
  // its completions join the running one's, whose flags stay in force.
  // `syncCall` runs when the refresh is answered, whether or not it
  // succeeded; with `flyRewards` the credited amounts then fly and
  // `flyRewardsCall` runs when the flight ends (at once after a failure,
  // which credited nothing).
  void SyncUserBalance(bool showLoading, bool setExp, bool syncUI, Call syncCall, bool flyRewards,
                       Call flyRewardsCall);

  // Account queries; before the account record exists each logs
  // "Self data is null !!!" and answers its empty value.
  std::string UserName() const;
  std::string UserAvator() const;
  std::string UserEmail() const;
  int UserFrameId() const;
  int UserId() const;
  bool UserHasRegister() const;
  void AvatorIdUsing(int id) { selfAvatorId = id; }
  bool HasSelfData() const;

 private:
  struct Balances {
    int creditsT = 0;
    int creditsF = 0;
    int diamond = 0;
    int experience = 0;
  };
  Balances Current() const;
  void OnBalanceAnswered(bool ok, bool flyRewards, Balances before);
  static int AvatorIdOf(const std::string& avatar);
};

}  // namespace Hall
