/*
 * Fills and plays bot seats on threads of its own. The scheduler thread asks the match book for
 * seats and queues the new ones; each worker takes a seat, runs the table runner as a child
 * process and gives the total back to the book. One mutex guards the queue, the set of known
 * seats, the stop flag and the random generator, and it is released during calls to the book and
 * while a child runs. The book, settings and clock are held by reference and must outlive this
 * object.
 */
#include "server/matches/bot_players.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/core/log.h"
#include "server/matches/child_process.h"
#include "server/matches/deal_table.h"

namespace Server {

namespace {

constexpr const char* kTag = "[Bots]";
constexpr std::size_t kMostOutputBytes = 64 * 1024;
// How often the scheduler looks for matches whose wait is over.
constexpr auto kSchedulePeriod = std::chrono::milliseconds(100);

std::filesystem::path DefaultTable() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The runner is expected beside the server's own executable. If the link cannot be read, the
  // bare name is left, which RunChild looks up in the working directory and not in PATH.
  return error ? std::filesystem::path("fennic-table") : self.parent_path() / "fennic-table";
}

std::optional<std::int32_t> TotalOf(const std::string& output) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
  // object test below.
  const nlohmann::json report = nlohmann::json::parse(output, nullptr, false);
  if (!report.is_object() || !report.contains("total") || !report["total"].is_number_integer()) return std::nullopt;
  const auto total = report["total"].get<std::int64_t>();
  if (total < 0 || total > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(total);
}

}  // namespace

BotPlayers::BotPlayers(MatchBook& book, const BotSettings& settings, std::int32_t scorePerSecond,
                       const ServerClock& clock)
    : _book(book),
      _settings(settings),
      _scorePerSecond(scorePerSecond),
      _clock(clock),
      _table(settings.tablePath.empty() ? DefaultTable() : std::filesystem::path(settings.tablePath)),
      _random(std::random_device{}()) {
  // The threads use the other members at once, so they start here, after all of those are
  // initialized.
  _threads.emplace_back([this] { Schedule(); });
  for (std::int64_t i = 0; i < _settings.workers; ++i) _threads.emplace_back([this] { Work(); });
}

BotPlayers::~BotPlayers() {
  {
    std::lock_guard lock(_lock);
    _stopping = true;
  }
  _wake.notify_all();
  // A worker in the middle of a seat finishes it first, so this can wait as long as the runner's
  // timeout. Seats still in the queue are not played.
  for (auto& thread : _threads) thread.join();
}

std::vector<std::string> BotPlayers::Command(const BotSeat& seat, double thinkSeconds) const {
  const DealTable table = TableOf(seat.kind);
  std::vector<std::string> argv = {_table.string(), "--variant", std::string(table.variant)};
  if (!table.rule.empty()) {
    argv.push_back("--rule");
    argv.push_back(std::string(table.rule));
  }
  char think[32];
  std::snprintf(think, sizeof think, "%.2f", thinkSeconds);
  // The game id is the seed, so the runner's deal follows from the game and not from the seat.
  for (std::string arg : {std::string("--seed"), std::to_string(seat.gameId), std::string("--bot"),
                          std::string("--instant"), std::string("--headless"), std::string("--json"),
                          std::string("--score-per-second"), std::to_string(_scorePerSecond), std::string("--think"),
                          std::string(think)})
    argv.push_back(std::move(arg));
  return argv;
}

void BotPlayers::Schedule() {
  std::unique_lock lock(_lock);
  while (!_stopping) {
    lock.unlock();
    const std::int64_t now = _clock.NowMillis();
    if (auto expired = _book.ExpireSeats(now); !expired)
      Platform::Log::Warning(kTag, "cannot expire seats: ", expired.message());
    auto seats = _book.SeatBots(now);
    if (!seats) Platform::Log::Warning(kTag, "cannot seat bots: ", seats.error());
    lock.lock();
    if (seats) {
      for (const BotSeat& seat : *seats) {
        // The book may report a seat again while it is queued or being played; only a seat not yet
        // known is queued.
        if (_known.insert(seat).second) _queue.push_back(seat);
      }
      if (!_queue.empty()) _wake.notify_all();
    }
    // New work does not cut this wait short, only stopping does.
    _wake.wait_for(lock, kSchedulePeriod, [this] { return _stopping; });
  }
}

void BotPlayers::Work() {
  std::unique_lock lock(_lock);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
    if (_stopping) return;
    // A copy, because the queue's element is gone after the pop and the seat is used without the
    // lock.
    const BotSeat seat = _queue.front();
    _queue.pop_front();
    lock.unlock();
    Play(seat);
    lock.lock();
    // Forgotten only after Play has handed in the score, so that no second worker takes the seat
    // meanwhile. If the score could not be kept, a later round can queue the seat again.
    _known.erase(seat);
  }
}

void BotPlayers::Play(const BotSeat& seat) {
  double think = 0;
  {
    // The workers share one generator, which is not made for use by several threads at once.
    std::lock_guard lock(_lock);
    think = std::uniform_real_distribution<double>(_settings.thinkSeconds[0], _settings.thinkSeconds[1])(_random);
  }
  // Stays 0 on each failure below, and the score is handed in all the same, so a broken runner
  // does not leave the seat open.
  std::int32_t score = 0;
  auto ran = RunChild(Command(seat, think), std::chrono::seconds(_settings.timeoutSeconds), kMostOutputBytes);
  if (!ran) {
    Platform::Log::Warning(kTag, "match ", seat.seqId, " seat ", seat.seat, ": ", ran.error(), "; the seat scores 0");
  } else if (ran->exitStatus != 0) {
    Platform::Log::Warning(kTag, "match ", seat.seqId, " seat ", seat.seat, ": the runner exited with ",
                           ran->exitStatus, "; the seat scores 0");
  } else if (auto total = TotalOf(ran->output)) {
    score = *total;
  } else {
    Platform::Log::Warning(kTag, "match ", seat.seqId, " seat ", seat.seat,
                           ": the runner's report has no total; the seat scores 0");
  }
  if (auto kept = _book.ScoreBot(seat, score, _clock.NowMillis()); !kept)
    Platform::Log::Warning(kTag, "match ", seat.seqId, " seat ", seat.seat, ": cannot keep the score: ", kept.message());
}

}  // namespace Server
