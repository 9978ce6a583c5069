/*
 * Turns a finished report into one JSON object through a streaming writer. Keys come out in the
 * fixed order of the calls, and each object or array that is begun must be ended in reverse order
 * before the text is taken. Nothing here reads the table itself.
 */
#include "platform/core/json/json_writer.h"
#include "variants/runner/table_report.h"

namespace Tessary::Runner {

namespace {

// An unset value becomes null, so its key stays in the output.
void OptionalInt(Platform::Json::Writer& out, const std::optional<int>& value) {
  if (value)
    out.Int(*value);
  else
    out.Null();
}

}  // namespace

std::string WriteReportJson(const TableReport& report) {
  Platform::Json::Writer out;
  out.BeginObject();
  out.Key("variant");
  out.String(report.variant);
  out.Key("rule");
  out.String(report.rule);
  out.Key("won");
  out.Bool(report.won);
  out.Key("ended");
  out.Bool(report.ended);
  out.Key("score");
  out.Int(report.score);
  out.Key("steps");
  out.Int(report.steps);
  out.Key("time_left");
  out.Int(report.time_left);
  out.Key("total");
  OptionalInt(out, report.total);
  // The key is left out unless it was asked for, so a missing max_score means "not asked" while a
  // null one means "no bound".
  if (report.withMaxScore) {
    out.Key("max_score");
    OptionalInt(out, report.max_score);
  }
  out.Key("piles");
  out.BeginArray();
  for (const ReportPile& pile : report.piles) {
    out.BeginObject();
    out.Key("deck");
    out.Int(pile.deck);
    out.Key("type");
    out.String(pile.type);
    out.Key("cards");
    out.BeginArray();
    for (const ReportCard& card : pile.cards) {
      out.BeginObject();
      out.Key("n");
      out.Int(card.n);
      out.Key("up");
      out.Bool(card.up);
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
  }
  out.EndArray();
  out.Key("errors");
  out.BeginArray();
  for (const ReportError& error : report.errors) {
    out.BeginObject();
    out.Key("line");
    out.Int(error.line);
    out.Key("command");
    out.String(error.command);
    out.Key("error");
    out.String(error.error);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
  return out.Take();
}

}  // namespace Tessary::Runner
