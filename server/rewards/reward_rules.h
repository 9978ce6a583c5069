#pragma once
// The rules that decide what a reward report pays. The client's stated
// amounts are never paid as such: each rule works out the payment from the
// server's own state (how often it was claimed today, what the settings
// allow) and applies it to the balances in the report's transaction.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json/json_record.h"
#include "platform/core/result.h"
#include "server/settings/game_settings.h"
#include "server/storage/database.h"
#include "server/time/server_day.h"

namespace Server {

struct RewardReport {
  std::string type;
  std::string name;
  std::string orderId;
  std::vector<UnitAmount> rewards;
  FENNIC_JSON_FIELDS(type, name, orderId, rewards)
};

// A report's outcome: a result code with its message and, on success, the
// balances after payment.
struct ReportAnswer {
  std::int32_t code = 0;
  std::string message;
  std::vector<UnitAmount> assets;
  FENNIC_JSON_FIELDS(code, message, assets)
};

class RewardRule {
 public:
  virtual ~RewardRule() = default;
  // Runs inside the caller's write transaction.
  virtual Platform::Result<ReportAnswer> Pay(Connection& connection, std::int64_t uid, const RewardReport& report,
                                             const ServerDay& day) const = 0;
};

namespace RewardRules {

// Whether the server has a rule for reports of this type.
bool Known(std::string_view type);
std::unique_ptr<RewardRule> Make(std::string_view type, const RewardRuleSettings& settings);

}  // namespace RewardRules

}  // namespace Server
