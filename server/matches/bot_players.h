#pragma once
// Plays the seats no person took: a scheduler thread seats bots in matches
// whose wait is over and expires seats past their deadline; a bounded pool
// of workers runs the table runner for each bot seat (fennic-table --bot,
// a child process with an argument vector, never a shell) and scores its
// total. Any failure (no runner, a crash, a hang past the timeout, output
// that does not read) scores the seat 0 with a log line. Nothing here runs
// on a request thread.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/matches/match_book.h"
#include "server/settings/game_settings.h"
#include "server/time/server_clock.h"

namespace Server {

class BotPlayers {
 public:
  BotPlayers(MatchBook& book, const BotSettings& settings, std::int32_t scorePerSecond, const ServerClock& clock);
  ~BotPlayers();
  BotPlayers(const BotPlayers&) = delete;
  BotPlayers& operator=(const BotPlayers&) = delete;

  // The runner's arguments for one seat.
  std::vector<std::string> Command(const BotSeat& seat, double thinkSeconds) const;

 private:
  void Schedule();
  void Work();
  void Play(const BotSeat& seat);

  MatchBook& _book;
  const BotSettings& _settings;
  const std::int32_t _scorePerSecond;
  const ServerClock& _clock;
  std::filesystem::path _table;

  std::mutex _lock;
  std::condition_variable _wake;
  bool _stopping = false;
  std::deque<BotSeat> _queue;
  std::set<BotSeat> _known;  // queued or being played
  std::mt19937_64 _random;
  std::vector<std::thread> _threads;
};

}  // namespace Server
