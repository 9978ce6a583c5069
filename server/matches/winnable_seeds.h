#pragma once
// Seeds the table's bot wins, for matches dealt with deals.winnableOnly: a
// pool per table (three-card Klondike, one-card Klondike, TriPeaks) that a
// background worker keeps at `poolSize` seeds. The worker draws random
// seeds and keeps the first the bot wins, at most kTriesPerSeed tries per
// pooled seed; a slot it gives up on is logged and that pool rests until a
// seed is taken from it or `rest` has passed, so a table the bot hardly
// ever wins does not keep a core busy. Taking never waits: an empty pool answers none
// and the caller deals a plain seed. Nothing here runs on a request thread.

#include <array>
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "protocol/messages/game_list_records.h"
#include "server/matches/deal_table.h"

namespace Server {

class WinnableSeeds {
 public:
  static constexpr std::size_t kPoolSize = 32;
  static constexpr int kTriesPerSeed = 20;

  static constexpr std::chrono::milliseconds kRest{100};

  explicit WinnableSeeds(std::unique_ptr<SeedCheck> check, std::size_t poolSize = kPoolSize,
                         std::chrono::milliseconds rest = kRest);
  ~WinnableSeeds();
  WinnableSeeds(const WinnableSeeds&) = delete;
  WinnableSeeds& operator=(const WinnableSeeds&) = delete;

  // A pooled seed for a match of `kind`, or none when its pool is empty.
  std::optional<std::int32_t> Take(GameMessage::ESolitaireGameItemType kind);
  std::size_t Pooled(GameMessage::ESolitaireGameItemType kind) const;

 private:
  struct Pool {
    DealTable table;
    std::deque<std::int32_t> seeds;
    // Gave up a slot: waits for the next take or this time.
    std::optional<std::chrono::steady_clock::time_point> restingUntil;
  };
  void Fill();
  Pool* Short(std::chrono::steady_clock::time_point now);
  // The earliest end of a pool's rest, if any rests.
  std::optional<std::chrono::steady_clock::time_point> NextRestEnd() const;
  // The pool of the table `kind` is played on.
  std::size_t IndexOf(GameMessage::ESolitaireGameItemType kind) const;

  const std::unique_ptr<SeedCheck> _check;
  const std::size_t _poolSize;
  const std::chrono::milliseconds _rest;
  mutable std::mutex _lock;
  std::condition_variable _wake;
  std::atomic<bool> _stopping{false};
  std::array<Pool, 3> _pools;
  std::mt19937_64 _random;
  std::thread _worker;
};

}  // namespace Server
