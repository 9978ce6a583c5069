/*
 * Keeps pools of seeds filled on a background thread while callers take from them. Take pops a
 * seed under the lock and wakes the worker; Fill picks a pool that is below its size, plays deals
 * with the lock released, and pushes the winner back under the lock. The pools and their rest
 * times are shared and guarded by the lock, whereas the checker and the random generator are used
 * by the worker thread alone.
 */
#include "server/matches/winnable_seeds.h"

#include <string>

#include "platform/core/log.h"

namespace Server {

namespace {
constexpr const char* kTag = "[WinnableSeeds]";
}

WinnableSeeds::WinnableSeeds(std::unique_ptr<SeedCheck> check, std::size_t poolSize, std::chrono::milliseconds rest)
    : _check(std::move(check)),
      _poolSize(poolSize),
      _rest(rest),
      _pools{Pool{kThreeCardKlondike, {}, {}}, Pool{kOneCardKlondike, {}, {}}, Pool{kTripeaks, {}, {}}},
      _random(std::random_device{}()) {
  // Started in the body, once every member is built, because Fill uses them all at once.
  _worker = std::thread([this] { Fill(); });
}

WinnableSeeds::~WinnableSeeds() {
  {
    // Set under the lock so that the worker cannot test the flag, miss the notification and then
    // sleep for good; the join would never return.
    std::lock_guard lock(_lock);
    _stopping = true;
  }
  _wake.notify_all();
  _worker.join();
}

std::size_t WinnableSeeds::IndexOf(GameMessage::ESolitaireGameItemType kind) const {
  const DealTable table = TableOf(kind);
  for (std::size_t i = 0; i < _pools.size(); ++i)
    if (_pools[i].table == table) return i;
  // A kind whose table matches no pool is served from the first one, three-card Klondike.
  return 0;
}

std::optional<std::int32_t> WinnableSeeds::Take(GameMessage::ESolitaireGameItemType kind) {
  std::optional<std::int32_t> seed;
  {
    std::lock_guard lock(_lock);
    Pool& pool = _pools[IndexOf(kind)];
    // The rest ends even if the pool turns out to be empty, so demand alone sets the worker trying
    // again.
    pool.restingUntil.reset();
    if (!pool.seeds.empty()) {
      seed = pool.seeds.front();
      pool.seeds.pop_front();
    }
  }
  _wake.notify_all();
  return seed;
}

std::size_t WinnableSeeds::Pooled(GameMessage::ESolitaireGameItemType kind) const {
  std::lock_guard lock(_lock);
  return _pools[IndexOf(kind)].seeds.size();
}

WinnableSeeds::Pool* WinnableSeeds::Short(std::chrono::steady_clock::time_point now) {
  for (Pool& pool : _pools) {
    // Pools are tried in array order, so an earlier short pool is filled before a later one.
    if (pool.restingUntil && now < *pool.restingUntil) continue;
    if (pool.seeds.size() < _poolSize) return &pool;
  }
  return nullptr;
}

std::optional<std::chrono::steady_clock::time_point> WinnableSeeds::NextRestEnd() const {
  std::optional<std::chrono::steady_clock::time_point> next;
  for (const Pool& pool : _pools) {
    if (pool.restingUntil && (!next || *pool.restingUntil < *next)) next = pool.restingUntil;
  }
  return next;
}

void WinnableSeeds::Fill() {
  std::unique_lock lock(_lock);
  while (!_stopping) {
    Pool* pool = Short(std::chrono::steady_clock::now());
    if (pool == nullptr) {
      // Nothing to do: the table goes until a take or a rest's end needs one again.
      lock.unlock();
      _check->Close();
      lock.lock();
      auto ready = [this] { return _stopping || Short(std::chrono::steady_clock::now()) != nullptr; };
      if (auto restEnd = NextRestEnd())
        _wake.wait_until(lock, *restEnd, ready);
      else
        _wake.wait(lock, ready);
      continue;
    }
    const DealTable table = pool->table;
    // Playing deals is the slow part, so Take can go on meanwhile. The pool pointer stays valid
    // because the pools sit in a fixed array.
    lock.unlock();
    std::optional<std::int32_t> found;
    // The atomic flag is read here without the lock, so a shutdown waits for the deal in play at
    // most, not for the remaining tries.
    for (int tries = 0; tries < kTriesPerSeed && !_stopping; ++tries) {
      const std::int32_t seed = DrawSeed(_random);
      if (_check->BotWins(table, seed)) {
        found = seed;
        break;
      }
    }
    lock.lock();
    if (found) {
      pool->seeds.push_back(*found);
    } else if (!_stopping) {
      pool->restingUntil = std::chrono::steady_clock::now() + _rest;
      Platform::Log::Info(kTag, "the bot won none of ", kTriesPerSeed, " ", std::string(table.variant), " ",
                             std::string(table.rule), " deals; that pool rests at ", pool->seeds.size(), " seeds");
    }
  }
  lock.unlock();
  _check->Close();
}

}  // namespace Server
