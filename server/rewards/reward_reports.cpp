/*
 * Takes a reward report, finds the rule for its type and lets it pay, making a resend of the same
 * report harmless. The lookup of an earlier answer, the payment and the storing of the new answer
 * happen in one database write, in that order. Order ids are kept per account, so two players may
 * use the same one.
 */
#include "server/rewards/reward_reports.h"

#include "server/game/result_codes.h"
#include "server/matches/round_experience_rule.h"
#include "server/rewards/level_up_rule.h"

namespace Server {

namespace {

// Client order ids are 32 hex digits; anything far longer is not one.
constexpr std::size_t kLongestOrderId = 128;

// What identifies a report's body for the resend check: everything the
// rule reads, in one fixed form.
std::string RequestText(const RewardReport& report) {
  RewardReport body = report;
  // The id is already the key the stored report is found by, so only the rest of the body is
  // compared.
  body.orderId.clear();
  return Platform::Json::Write(body);
}

Platform::Result<std::optional<ReportAnswer>> Replay(Connection& connection, std::int64_t uid,
                                                     const RewardReport& report, const std::string& request) {
  auto query = connection.Prepare("SELECT request, answer FROM reward_reports WHERE uid = ? AND order_id = ?");
  query.Bind(uid).Bind(report.orderId);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<ReportAnswer>();
  // The same id with another body is refused; answering with the stored result would report a
  // payment for something else.
  if (query.Text(0) != request) {
    return std::optional<ReportAnswer>(
        ReportAnswer{ResultCode::BadRequest, "This order id belongs to a different report.", {}});
  }
  auto answer = Platform::Json::Read<ReportAnswer>(query.Text(1));
  if (!answer) return Platform::Status::Fail("stored report answer unreadable: " + answer.error());
  return std::optional<ReportAnswer>(std::move(answer).value());
}

}  // namespace

RewardReports::RewardReports(Database& database, const GameSettings& settings, std::int32_t level2Exp)
    : _database(database) {
  // emplace keeps an entry that is already there, so a rule from the settings wins over a built-in
  // one of the same type below.
  for (const auto& [type, rule] : settings.RewardRules) _rules.emplace(type, RewardRules::Make(type, rule));
  _rules.emplace(kRoundExperienceType, std::make_unique<RoundExperienceRule>(settings.rewards.roundExperience));
  _rules.emplace(kLevelUpType, std::make_unique<LevelUpRule>(settings.rewards.levelUpDiamonds, level2Exp));
}

Platform::Result<ReportAnswer> RewardReports::Submit(std::int64_t uid, const RewardReport& report, const ServerDay& day,
                                                     std::int64_t nowMs) {
  if (report.orderId.size() > kLongestOrderId)
    return ReportAnswer{ResultCode::BadRequest, "The order id is too long.", {}};
  const std::string request = RequestText(report);
  return _database.Write([&](Connection& connection) -> Platform::Result<ReportAnswer> {
    // A report without an order id is neither looked up nor stored, so sending it again runs the
    // rule again and only the rule's own limits apply.
    if (!report.orderId.empty()) {
      auto replayed = Replay(connection, uid, report, request);
      if (!replayed) return replayed.status();
      if (*replayed) return std::move(**replayed);
    }
    ReportAnswer answer;
    const auto rule = _rules.find(report.type);
    // A type can be registered with a null rule; it is refused like an unknown type.
    if (rule == _rules.end() || !rule->second) {
      answer = {ResultCode::RuleRefused, "Reports of type \"" + report.type + "\" are not paid.", {}};
    } else {
      auto paid = rule->second->Pay(connection, uid, report, day);
      // A failure leaves before the answer is stored, so a retry with the same id is not answered
      // with that failure.
      if (!paid) return paid.status();
      answer = std::move(paid).value();
    }
    // Refusals are kept as well as payments, so a resend gets the first answer even if the rule
    // would decide differently by then.
    if (!report.orderId.empty()) {
      auto keep = connection.Prepare(
          "INSERT INTO reward_reports (uid, order_id, request, answer, created_ms) VALUES (?, ?, ?, ?, ?)");
      keep.Bind(uid).Bind(report.orderId).Bind(request).Bind(Platform::Json::Write(answer)).Bind(nowMs);
      if (auto ran = keep.Run(); !ran) return ran;
    }
    return answer;
  });
}

}  // namespace Server
