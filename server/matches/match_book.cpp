/*
 * Runs a match from entry to payout, each public change inside one database write. Enter returns a
 * player to a seat already held, or charges the fee and seats them in an open or new match. Submit
 * stores a player's score, while SeatBots and ScoreBot fill and score the seats left free. Scores
 * from players, bots and passed deadlines all lead to CompleteIfDone, which closes the match and
 * calls PayOut. In match_seats a null uid marks a bot and a null score a seat still to be played.
 * Threads share the random generator under _randomLock.
 */
#include "server/matches/match_book.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "protocol/levels/user_exp_config.h"
#include "server/accounts/account_store.h"
#include "server/balances/balance_book.h"
#include "server/balances/prize_units.h"
#include "server/game/result_codes.h"
#include "server/matches/deal_table.h"
#include "server/matches/entry_fee.h"
#include "server/matches/match_records.h"
#include "server/matches/match_rows.h"
#include "server/balances/player_level.h"
#include "server/time/server_day.h"

namespace Server {

namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;
using GameMessage::MSGGameResultData;
using GameMessage::MSGSolitaireData;
using GameMessage::MSGUnit;
using GameMessage::TextOf;

constexpr const char* kTag = "[Matches]";
constexpr int kDeckCards = 52;
constexpr int kMostPlayers = 100;
constexpr int kBuiltInAvatars = 30;

// A refusal is an ordinary value with a code and a message, not a failed Result. Failed results
// are left for errors such as a query that does not run.
template <class Record>
MatchAnswer<Record> Refusal(std::int32_t code, std::string message) {
  return {code, std::move(message), {}};
}

// Builds what the client needs to play. The cards are not stored with the match: they are dealt
// again from gameId each time, so every seat of a match gets the same deal.
MSGSolitaireData RecordOf(const MatchRow& match, const MSGGameData& entry, const std::vector<SeatRow>& seats) {
  MSGSolitaireData record;
  record.balls = Platform::PinnedDeal(static_cast<std::uint64_t>(match.gameId), kDeckCards);
  record.id = match.entryId;
  record.title = entry.title;
  record.pkSeqId = match.seqId;
  record.playerCount = match.playerCount;
  record.gameId = match.gameId;
  for (const SeatRow& seat : seats) {
    GameMessage::MSGGamePlayerData player;
    player.id = seat.seat;
    player.pkId = match.entryId;
    player.pkSeqId = match.seqId;
    player.avatar = seat.avatar;
    // A bot's seat has no account and goes out as uid 0.
    player.uid = static_cast<std::int32_t>(seat.uid.value_or(0));
    player.userName = seat.name;
    player.note = "";
    record.pkUserList.push_back(std::move(player));
  }
  return record;
}

// A regular match pays each human seat its prize once, when it completes.
// Races are paid when the prize is claimed.
// Experience in a prize is a percentage of the level's cost (level2Exp picks
// the level table).
Platform::Status PayOut(Connection& connection, const MatchRow& match, const MSGGameData& entry, std::int64_t nowMs,
                        std::int32_t level2Exp) {
  if (IsRace(entry.playKind)) return Platform::Status::Ok();
  // Only the ranks and prizes are read here, never the date.
  auto result = ResultOf(connection, match, entry, 0);
  if (!result) return result.status();
  for (const auto& row : result->rankList) {
    if (row.uid == 0 || row.rewards.empty()) continue;
    // The payout row is written before the credit and decides whether there is one. If the seat
    // was paid before, the insert conflicts and does nothing, Changes() is 0 and the credit is
    // skipped. Crediting first would lose that protection.
    auto mark = connection.Prepare(
        "INSERT INTO match_payouts (seq_id, uid, rewards, paid_ms) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING");
    if (auto ran = mark.Bind(match.seqId).Bind(std::int64_t{row.uid}).Bind(Platform::Json::Write(row.rewards)).Bind(nowMs).Run(); !ran)
      return ran;
    if (connection.Changes() == 0) continue;
    auto credited = CreditPrize(connection, row.uid, row.rewards, level2Exp);
    if (!credited) return credited.status();
    // A prize that does not fit is logged instead of returned as a failure, so the match still
    // completes and the other seats are still paid.
    if (credited->empty())
      Platform::Log::Warning(kTag, "match ", match.seqId, ": the prize of account ", row.uid, " does not fit its balance");
  }
  return Platform::Status::Ok();
}

// Completes the match once every seat is taken and scored (or its deadline
// has passed with every seat scored), and pays it.
Platform::Status CompleteIfDone(Connection& connection, MatchRow& match, const MSGGameData& entry, std::int64_t nowMs,
                                std::int32_t level2Exp) {
  if (match.completed) return Platform::Status::Ok();
  // COUNT(score) leaves out null scores, so the two counts are the seats taken and the seats
  // scored.
  auto count = connection.Prepare("SELECT COUNT(*), COUNT(score) FROM match_seats WHERE seq_id = ?");
  count.Bind(match.seqId);
  auto row = count.Next();
  if (!row) return row.status();
  const std::int64_t seated = count.Int(0);
  const std::int64_t scored = count.Int(1);
  // With 5 players wanted and 3 seats taken and scored, the match stays open until its deadline,
  // because others may still join. With 3 taken and 2 scored it stays open even after it, which is
  // why ExpireMatch writes the zeros first. A match without seats is not completed.
  if (scored < seated || (seated < match.playerCount && nowMs < match.deadlineMs) || seated == 0)
    return Platform::Status::Ok();
  auto done = connection.Prepare("UPDATE matches SET completed_ms = ? WHERE seq_id = ? AND completed_ms IS NULL");
  if (auto ran = done.Bind(nowMs).Bind(match.seqId).Run(); !ran) return ran;
  // The caller's copy is updated along with the row, since Submit looks at it afterwards to see
  // whether this call closed the match.
  match.completed = true;
  return PayOut(connection, match, entry, nowMs, level2Exp);
}

// Gives 0 to the seats still unscored once the deadline is reached, and does nothing before that
// or on a completed match. Afterwards every taken seat has a score and the time condition in
// CompleteIfDone holds, so a match with at least one seat ends up completed and its flag set in
// the caller's copy.
Platform::Status ExpireMatch(Connection& connection, MatchRow& match, const MSGGameData& entry, std::int64_t nowMs,
                             std::int32_t level2Exp) {
  if (match.completed || nowMs < match.deadlineMs) return Platform::Status::Ok();
  auto expire = connection.Prepare(
      "UPDATE match_seats SET score = 0, scored_ms = ? WHERE seq_id = ? AND score IS NULL");
  if (auto ran = expire.Bind(nowMs).Bind(match.seqId).Run(); !ran) return ran;
  if (connection.Changes() > 0)
    Platform::Log::Info(kTag, "match ", match.seqId, ": ", connection.Changes(), " seats past the deadline score 0");
  // Runs even when no seat was changed: a match that never filled but has all its scores can only
  // complete once the deadline has passed.
  return CompleteIfDone(connection, match, entry, nowMs, level2Exp);
}

// The seat the caller holds unscored in a match of this entry, taken within
// the rejoin window.
Platform::Result<std::optional<std::string>> RejoinableSeat(Connection& connection, std::int64_t uid,
                                                            std::int32_t entryId, std::int64_t sinceMs) {
  // If several seats qualify, the one joined last is taken. An empty optional means there is none,
  // while a failed query comes back as a status.
  auto query = connection.Prepare(
      "SELECT s.seq_id FROM match_seats s JOIN matches m ON m.seq_id = s.seq_id "
      "WHERE s.uid = ? AND m.entry_id = ? AND s.score IS NULL AND s.joined_ms >= ? AND m.completed_ms IS NULL "
      "ORDER BY s.joined_ms DESC LIMIT 1");
  query.Bind(uid).Bind(std::int64_t{entryId}).Bind(sinceMs);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<std::string>();
  return std::optional<std::string>(query.Text(0));
}

// The entry's newest open match with a free seat whose wait is not over
// and that the caller is not in.
Platform::Result<std::optional<std::string>> OpenMatch(Connection& connection, std::int64_t uid, std::int32_t entryId,
                                                       std::int64_t nowMs) {
  // A match takes players while wait_end_ms > now, and SeatBots picks it up at wait_end_ms <= now,
  // so at a given time it is due for one or the other. The NOT EXISTS part matters for a player
  // who has scored here while the match is still open: entering again must lead to a different
  // match.
  auto query = connection.Prepare(
      "SELECT m.seq_id FROM matches m WHERE m.entry_id = ? AND m.completed_ms IS NULL AND m.wait_end_ms > ? "
      "AND (SELECT COUNT(*) FROM match_seats s WHERE s.seq_id = m.seq_id) < m.player_count "
      "AND NOT EXISTS (SELECT 1 FROM match_seats s WHERE s.seq_id = m.seq_id AND s.uid = ?) "
      "ORDER BY m.created_ms DESC LIMIT 1");
  query.Bind(std::int64_t{entryId}).Bind(nowMs).Bind(uid);
  auto row = query.Next();
  if (!row) return row.status();
  if (!*row) return std::optional<std::string>();
  return std::optional<std::string>(query.Text(0));
}

// Adds the next seat to a match, for a player or, without a uid, for a bot. Seats are numbered
// from 1 by counting those present, so with two seats taken the new one is 3. Counting and
// inserting are one statement, but whether a seat is free must be checked by the caller.
Platform::Status TakeSeat(Connection& connection, std::string_view seqId, std::optional<std::int64_t> uid,
                          const std::string& name, const std::string& avatar, std::int32_t frameId, std::int64_t nowMs) {
  auto insert = connection.Prepare(
      "INSERT INTO match_seats (seq_id, seat, uid, name, avatar, frame_id, joined_ms) "
      "VALUES (?1, (SELECT COUNT(*) + 1 FROM match_seats WHERE seq_id = ?1), ?2, ?3, ?4, ?5, ?6)");
  insert.Bind(seqId);
  if (uid) {
    insert.Bind(*uid);
  } else {
    // The null must still be bound, as it holds the place of ?2; without it the name would land in
    // the uid column.
    insert.BindNull();
  }
  return insert.Bind(name).Bind(avatar).Bind(std::int64_t{frameId}).Bind(nowMs).Run();
}

// Checks the wait between two plays of an advert entry and, if it is over, starts the next one in
// the same call. It must therefore be called only when the player is about to be seated. Coming
// back too early leaves the stored time alone, so it does not lengthen the wait.
Platform::Status AdvertWait(Connection& connection, std::int64_t uid, const MSGGameData& entry, std::int64_t nowMs,
                            bool& mustWait) {
  auto query = connection.Prepare("SELECT next_ms FROM advert_plays WHERE uid = ? AND entry_id = ?");
  query.Bind(uid).Bind(std::int64_t{entry.id});
  auto row = query.Next();
  if (!row) return row.status();
  mustWait = *row && query.Int(0) > nowMs;
  if (mustWait) return Platform::Status::Ok();
  auto keep = connection.Prepare(
      "INSERT INTO advert_plays (uid, entry_id, next_ms) VALUES (?, ?, ?) "
      "ON CONFLICT (uid, entry_id) DO UPDATE SET next_ms = excluded.next_ms");
  // The interval is in seconds: with 30, a play at 1000000 ms allows the next one from 1030000 ms.
  return keep.Bind(uid).Bind(std::int64_t{entry.id}).Bind(nowMs + std::int64_t{entry.advIntervalTime} * 1000).Run();
}

}  // namespace

// The database, settings and catalog are kept by reference and must outlive the book. The seed
// pool may be null, which NewMatchSeed handles.
MatchBook::MatchBook(Database& database, const GameSettings& settings, const GameCatalog& catalog, ScoreBound bound,
                     WinnableSeeds* winnable)
    : _database(database),
      _settings(settings),
      _catalog(catalog),
      _bound(bound),
      _winnable(winnable),
      _random(std::random_device{}()) {}

// The pointer leads into the catalog's own list, so it holds only while that list is unchanged.
// Matches store just the entry id, and an entry may be missing from the catalog, so callers must
// test for null.
const MSGGameData* MatchBook::EntryOf(std::int32_t entryId) const {
  for (const MSGGameData& entry : _catalog.games) {
    if (entry.id == entryId) return &entry;
  }
  return nullptr;
}

// Makes "pk" followed by 16 hex digits, zero padded; with the closing null that fills the 19
// characters exactly. The lock is needed because the generator cannot be used by two threads at
// once.
std::string MatchBook::NewSeqId() {
  std::lock_guard lock(_randomLock);
  char text[19];
  std::snprintf(text, sizeof text, "pk%016llx", static_cast<unsigned long long>(_random()));
  return text;
}

// Takes the same lock as NewSeqId. The mutex is not recursive, so neither may be called with it
// already held.
std::int32_t MatchBook::NewGameId() {
  std::lock_guard lock(_randomLock);
  return DrawSeed(_random);
}

// Prefers a pooled seed for this kind of game. An empty pool does not stop a match from being
// made: it gets a plain random seed and a warning is logged. Without a pool, plain seeds are the
// normal case and nothing is logged.
std::int32_t MatchBook::NewMatchSeed(ESolitaireGameItemType kind) {
  if (_winnable == nullptr) return NewGameId();
  if (auto seed = _winnable->Take(kind)) return *seed;
  Platform::Log::Warning(kTag, "no winnable seed is pooled for play kind ", static_cast<int>(kind),
                         "; the match deals a plain random seed");
  return NewGameId();
}

// Checks the entry, the player's level and the account, then looks for a seat to return to. Only
// if there is none does it go through fee, advert wait, charge, match and seat, in that order.
// Both paths end by reading the match back for the answer.
Platform::Result<MatchAnswer<MSGSolitaireData>> MatchBook::Enter(std::int64_t uid,
                                                                 const GameMessage::MSGGameDataRequest& request,
                                                                 std::int64_t nowMs) {
  using Answer = MatchAnswer<MSGSolitaireData>;
  const MSGGameData* entry = EntryOf(request.pkId);
  if (entry == nullptr) return Refusal<MSGSolitaireData>(ResultCode::BadRequest, "There is no such game.");
  if (entry->playerCount < 1 || entry->playerCount > kMostPlayers)
    return Refusal<MSGSolitaireData>(ResultCode::RuleRefused, "This game cannot be played on this server.");
  // Used only if a new match has to be made; a player who rejoins or finds an open match leaves it
  // unused.
  const std::string seqIdIfNew = NewSeqId();
  return _database.Write([&](Connection& connection) -> Platform::Result<Answer> {
    auto level = LevelOf(connection, uid, _catalog.conf.level2Exp);
    if (!level) return level.status();
    if (*level < entry->unlockLevel)
      return Refusal<MSGSolitaireData>(ResultCode::RuleRefused, "This game unlocks at level " +
                                                                    std::to_string(entry->unlockLevel) + ".");
    auto account = AccountStore::Find(connection, uid);
    if (!account) return account.status();
    if (!*account) return Refusal<MSGSolitaireData>(ResultCode::RuleRefused, "There is no such account.");

    // This comes before the fee, so a player who lost the connection gets the same match back
    // without paying again, and the note sent along is not looked at. With a window of 60 seconds,
    // seats joined up to 60000 ms ago count.
    auto rejoin = RejoinableSeat(connection, uid, entry->id, nowMs - _settings.match.rejoinWindowSeconds * 1000);
    if (!rejoin) return rejoin.status();
    std::optional<std::string> seqId = *rejoin;
    if (!seqId) {
      const FeeCheck fee = CheckEntryFee(*entry, TextOf(request.note));
      if (fee.code != ResultCode::Success) return Refusal<MSGSolitaireData>(fee.code, fee.message);
      if (fee.fee.advert) {
        bool mustWait = false;
        if (auto waited = AdvertWait(connection, uid, *entry, nowMs, mustWait); !waited) return waited;
        if (mustWait) return Refusal<MSGSolitaireData>(ResultCode::RuleRefused, "This game can be played again later.");
      }
      // For an advert entry the charge list is empty. For others the fee must come off before a
      // seat is looked for, so a player who cannot pay takes none.
      auto paid = BalanceBook::Apply(connection, uid, fee.fee.charge);
      if (!paid) return paid.status();
      if (*paid != BalanceBook::ApplyOutcome::Applied)
        return Refusal<MSGSolitaireData>(ResultCode::RuleRefused, "Insufficient balance!");
      auto open = OpenMatch(connection, uid, entry->id, nowMs);
      if (!open) return open.status();
      seqId = *open;
      if (!seqId) {
        auto made = connection.Prepare(
            "INSERT INTO matches (seq_id, entry_id, game_id, player_count, max_score, created_ms, wait_end_ms, "
            "deadline_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // The highest possible score is stored with the match, so Submit and ScoreBot judge by the
        // bound that held when it was made. The seat wait and the result deadline both run from
        // this moment, not from when a later player joins.
        made.Bind(seqIdIfNew).Bind(std::int64_t{entry->id}).Bind(std::int64_t{NewMatchSeed(entry->playKind)})
            .Bind(std::int64_t{entry->playerCount}).Bind(std::int64_t{_bound.Of(entry->playKind)}).Bind(nowMs)
            .Bind(nowMs + _settings.match.seatWaitSeconds * 1000)
            .Bind(nowMs + _settings.match.resultDeadlineSeconds * 1000);
        if (auto ran = made.Run(); !ran) return ran;
        seqId = seqIdIfNew;
      }
      if (auto seated = TakeSeat(connection, *seqId, uid, (*account)->name, (*account)->avatar, (*account)->frameId, nowMs);
          !seated)
        return seated;
    }
    // Read after seating, so the answer lists the caller's own seat too. The match is known to
    // exist here, as it was either found or inserted above.
    auto match = ReadMatch(connection, *seqId);
    if (!match) return match.status();
    auto seats = ReadSeats(connection, *seqId);
    if (!seats) return seats.status();
    return Answer{ResultCode::Success, "", RecordOf(**match, *entry, *seats)};
  });
}

// Stores a player's score, if the seat can still take one, and answers with the match's current
// result either way. Sending the same result again is thus harmless: the first score stays and the
// caller sees the standing.
Platform::Result<MatchAnswer<MSGGameResultData>> MatchBook::Submit(std::int64_t uid,
                                                                   const GameMessage::MSGGameResultBody& body,
                                                                   std::int64_t nowMs) {
  using Answer = MatchAnswer<MSGGameResultData>;
  const std::string seqId(TextOf(body.pkSeqId));
  return _database.Write([&](Connection& connection) -> Platform::Result<Answer> {
    auto found = ReadMatch(connection, seqId);
    if (!found) return found.status();
    if (!*found || (*found)->entryId != body.pkId)
      return Refusal<MSGGameResultData>(ResultCode::BadRequest, "There is no such match.");
    MatchRow match = **found;
    const MSGGameData* entry = EntryOf(match.entryId);
    if (entry == nullptr) return Refusal<MSGGameResultData>(ResultCode::BadRequest, "There is no such game.");
    if (body.gameId != 0 && body.gameId != match.gameId)
      return Refusal<MSGGameResultData>(ResultCode::BadRequest, "The result is for another deal.");
    // Tells three cases apart: no row means no seat in this match, 1 a seat still to be scored, 0
    // a seat already scored.
    auto seat = connection.Prepare("SELECT CASE WHEN score IS NULL THEN 1 ELSE 0 END FROM match_seats WHERE seq_id = ? AND uid = ?");
    seat.Bind(seqId).Bind(uid);
    auto row = seat.Next();
    if (!row) return row.status();
    if (!*row) return Refusal<MSGGameResultData>(ResultCode::RuleRefused, "You have no seat in this match.");
    const bool unscored = seat.Int(0) != 0;
    // The deadline is applied before the sent score is considered, so a late result cannot count.
    // The seat was read as unscored before this step, but an expired match is now marked
    // completed, and the test below turns the score away.
    if (auto expired = ExpireMatch(connection, match, *entry, nowMs, _catalog.conf.level2Exp); !expired) return expired;
    // A fetch (gameId 0) records only a real score on a seat still open.
    const bool records = unscored && !match.completed && (body.gameId != 0 || body.score > 0);
    if (records) {
      std::int32_t score = body.score;
      bool flagged = false;
      // Both ends of the range are allowed: with a maxScore of 5000, 5000 is kept, while 5001 or
      // -1 becomes 0 and the seat is flagged.
      if (score < 0 || score > match.maxScore) {
        Platform::Log::Warning(kTag, "match ", seqId, ": account ", uid, " sent the impossible score ", score,
                               " (the deal allows at most ", match.maxScore, "); the seat scores 0");
        score = 0;
        flagged = true;
      }
      auto keep = connection.Prepare(
          "UPDATE match_seats SET score = ?, scored_ms = ?, flagged = ? WHERE seq_id = ? AND uid = ? AND score IS NULL");
      if (auto ran = keep.Bind(std::int64_t{score}).Bind(nowMs).Bind(std::int64_t{flagged ? 1 : 0}).Bind(seqId).Bind(uid).Run();
          !ran)
        return ran;
      if (auto done = CompleteIfDone(connection, match, *entry, nowMs, _catalog.conf.level2Exp); !done) return done;
      // The player whose own result completed the match sees it complete at
      // once, with its prize already paid: the record is collected.
      if (match.completed) {
        if (auto collected = MarkCollected(connection, seqId, uid, nowMs); !collected) return collected;
      }
    }
    // Here the day offset is passed for the dates shown to the player, whereas PayOut passes 0.
    auto result = ResultOf(connection, match, *entry, _settings.DayOffsetMinutes);
    if (!result) return result.status();
    return Answer{ResultCode::Success, "", std::move(result).value()};
  });
}

namespace {

// How long a claim on a bot seat holds: well past a run's timeout, so a seat
// waiting in a busy process's queue is not played twice.
std::int64_t BotClaimMs(const BotSettings& bots) {
  // The floor is 300 seconds: a timeout of 30 gives 4 * 30 = 120, so the claim lasts 300000 ms; a
  // timeout of 100 gives 400000 ms.
  return std::max<std::int64_t>(5 * 60, 4 * bots.timeoutSeconds) * 1000;
}

}  // namespace

// Works in three steps within one write: fill the free seats of matches whose wait is over, list
// the bot seats that nobody has claimed, and claim them. Listing and claiming must stay together,
// or two processes could pick the same seat.
Platform::Result<std::vector<BotSeat>> MatchBook::SeatBots(std::int64_t nowMs) {
  return _database.Write([&](Connection& connection) -> Platform::Result<std::vector<BotSeat>> {
    auto due = connection.Prepare(
        "SELECT seq_id, player_count - (SELECT COUNT(*) FROM match_seats s WHERE s.seq_id = m.seq_id) "
        "FROM matches m WHERE completed_ms IS NULL AND bots_seated = 0 AND wait_end_ms <= ?");
    due.Bind(nowMs);
    // The rows are collected first because the loop below writes to the very tables this query
    // reads.
    std::vector<std::pair<std::string, std::int64_t>> free;
    for (;;) {
      auto row = due.Next();
      if (!row) return row.status();
      if (!*row) break;
      free.emplace_back(due.Text(0), due.Int(1));
    }
    for (const auto& [seqId, count] : free) {
      for (std::int64_t i = 0; i < count; ++i) {
        std::int32_t number = 0;
        {
          // The lock covers just the draw and is released before the database work. A draw of 4321
          // gives the name Player4321 and, as 4321 % 30 is 1, avatar 2. Draws are independent, so
          // two bots can share a name.
          std::lock_guard lock(_randomLock);
          number = std::uniform_int_distribution<std::int32_t>(1000, 9999)(_random);
        }
        const std::string avatar = std::to_string(1 + number % kBuiltInAvatars);
        if (auto seated = TakeSeat(connection, seqId, std::nullopt, "Player" + std::to_string(number), avatar, 1, nowMs);
            !seated)
          return seated;
      }
      // Set for a match that was already full as well, where the loop added nobody, so the next
      // call does not look at it again.
      auto mark = connection.Prepare("UPDATE matches SET bots_seated = 1 WHERE seq_id = ?");
      if (auto ran = mark.Bind(seqId).Run(); !ran) return ran;
    }
    // Each bot seat is claimed for a while by the process that plays it, so
    // another process on the same database leaves it alone; a claim that
    // runs out (its process stopped) is taken again.
    auto open = connection.Prepare(
        "SELECT s.seq_id, s.seat, m.game_id, m.entry_id FROM match_seats s JOIN matches m ON m.seq_id = s.seq_id "
        "WHERE s.uid IS NULL AND s.score IS NULL AND m.completed_ms IS NULL "
        "AND (s.bot_claim_ms IS NULL OR s.bot_claim_ms <= ?) ORDER BY m.created_ms, s.seat");
    // The list is not limited to seats added just now: bot seats from earlier calls come back once
    // their claim has run out. Older matches are listed first.
    open.Bind(nowMs);
    std::vector<BotSeat> seats;
    for (;;) {
      auto row = open.Next();
      if (!row) return row.status();
      if (!*row) break;
      const MSGGameData* entry = EntryOf(static_cast<std::int32_t>(open.Int(3)));
      // Without its entry a match has no play kind to read, so the seat is handed out as
      // ThreeCardDraw.
      seats.push_back({open.Text(0), static_cast<std::int32_t>(open.Int(1)), static_cast<std::int32_t>(open.Int(2)),
                       entry != nullptr ? entry->playKind : ESolitaireGameItemType::ThreeCardDraw});
    }
    const std::int64_t claimedUntil = nowMs + BotClaimMs(_settings.bots);
    for (const BotSeat& seat : seats) {
      auto claim = connection.Prepare("UPDATE match_seats SET bot_claim_ms = ? WHERE seq_id = ? AND seat = ?");
      if (auto ran = claim.Bind(claimedUntil).Bind(seat.seqId).Bind(std::int64_t{seat.seat}).Run(); !ran) return ran;
    }
    return seats;
  });
}

// Stores a bot's score and completes the match if it was the last one due. If the match or its
// entry is not found, nothing is written and the status is still Ok.
Platform::Status MatchBook::ScoreBot(const BotSeat& bot, std::int32_t score, std::int64_t nowMs) {
  auto done = _database.Write([&](Connection& connection) -> Platform::Result<bool> {
    auto found = ReadMatch(connection, bot.seqId);
    if (!found) return found.status();
    if (!*found) return false;
    MatchRow match = **found;
    const MSGGameData* entry = EntryOf(match.entryId);
    if (entry == nullptr) return false;
    // A score outside 0 to maxScore counts as 0, so a caller can report a failed run with -1.
    const std::int32_t kept = score < 0 || score > match.maxScore ? 0 : score;
    // The uid test keeps a player's seat from being written here. The score test lets the first
    // result stand if a seat was played twice or has already expired.
    auto keep = connection.Prepare(
        "UPDATE match_seats SET score = ?, scored_ms = ? WHERE seq_id = ? AND seat = ? AND uid IS NULL AND score IS NULL");
    if (auto ran = keep.Bind(std::int64_t{kept}).Bind(nowMs).Bind(bot.seqId).Bind(std::int64_t{bot.seat}).Run(); !ran)
      return ran;
    if (auto completed = CompleteIfDone(connection, match, *entry, nowMs, _catalog.conf.level2Exp); !completed) return completed;
    return true;
  });
  return done ? Platform::Status::Ok() : done.status();
}

// Closes overdue matches that no Submit call has touched since their deadline. The ids are read to
// the end first, since ExpireMatch changes the matches being searched. All of them share one
// write, and the first database failure ends the run.
Platform::Status MatchBook::ExpireSeats(std::int64_t nowMs) {
  auto done = _database.Write([&](Connection& connection) -> Platform::Result<bool> {
    auto due = connection.Prepare("SELECT seq_id FROM matches WHERE completed_ms IS NULL AND deadline_ms <= ?");
    due.Bind(nowMs);
    std::vector<std::string> ids;
    for (;;) {
      auto row = due.Next();
      if (!row) return row.status();
      if (!*row) break;
      ids.push_back(due.Text(0));
    }
    for (const std::string& id : ids) {
      auto found = ReadMatch(connection, id);
      if (!found) return found.status();
      if (!*found) continue;
      MatchRow match = **found;
      const MSGGameData* entry = EntryOf(match.entryId);
      if (entry == nullptr) continue;
      if (auto expired = ExpireMatch(connection, match, *entry, nowMs, _catalog.conf.level2Exp); !expired) return expired;
    }
    return true;
  });
  return done ? Platform::Status::Ok() : done.status();
}

// Finding a row is the whole answer, so a seat counts whether or not it is scored or its match
// completed.
Platform::Result<bool> SitsIn(Connection& connection, std::int64_t uid, std::string_view seqId) {
  auto query = connection.Prepare("SELECT 1 FROM match_seats WHERE seq_id = ? AND uid = ?");
  query.Bind(seqId).Bind(uid);
  return query.Next();
}

}  // namespace Server
