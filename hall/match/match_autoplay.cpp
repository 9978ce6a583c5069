/*
 * Plays one match with nobody at the screen, as a phase machine that Tick moves on by watching the
 * UI, GameZone and the shared result. Start arms it and takes the tutorial slot; the way is
 * SignIn, Request, Requesting, Playing, Results, Closing, Done, with Tutorial before Request when
 * the hall calls GoGame. PollResult refreshes GameResultSubmitSystem's result while seats are
 * open, and the next Tick judges it. Finish and Fail are the two ways out, and both end in Done
 * and a quit.
 */
#include "hall/match/match_autoplay.h"

#include "framework/app_quit.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/lobby/match_entry.h"
#include "hall/login/ui_first_page_panel.h"
#include "hall/match/game_request_note_system.h"
#include "hall/match/game_result_states.h"
#include "hall/match/game_result_submit_system.h"
#include "hall/match/match_flow.h"
#include "hall/match/ostrel_table_panels.h"
#include "hall/match/ui_results_details_panel.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/game_data.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

using ClientFramework::UIManager;
using ClientFramework::UIType;

namespace {

constexpr const char* kTag = "Autoplay";
constexpr double kPollSeconds = 1.0;

// Unscaled, so a changed game speed does not stretch or shorten the waits.
double Now() { return Platform::Time::unscaledTime(); }

// The report line: the player's seat and the balances after the match.
struct Assets {
  int credits = 0;
  int bonus_credits = 0;
  int diamond = 0;
  int experience = 0;
  int level = 0;
  FENNIC_JSON_FIELDS(credits, bonus_credits, diamond, experience, level)
};
// The field names are the JSON keys of the report, so renaming one changes the output format.
struct Line {
  std::string pkSeqId;
  int score = 0;
  int rank = 0;
  std::string status;
  Assets assets;
  FENNIC_JSON_FIELDS(pkSeqId, score, rank, status, assets)
};


// Tries the two table panels in turn; callers must handle null, which is what they get before a UI
// manager exists.
OstrelTablePanel* TablePanel() {
  if (!UIManager::HasInstance()) return nullptr;
  UIManager& ui = *UIManager::Instance();
  if (auto* klondike = ui.GetUI<OstrelGamePanel>(UIType::OstrelGamePanel)) return klondike;
  return ui.GetUI<OstrelGameTripeaksPanel>(UIType::OstrelGameTripeaksPanel);
}

}  // namespace

MatchAutoplay& MatchAutoplay::Instance() {
  static MatchAutoplay autoplay;
  return autoplay;
}

// Tick does nothing while _pkId is 0, so a nonzero entry is what switches autoplay on.
// MatchFlow::Install leaves a filled tutorial slot alone, so the tutorial installed here survives
// it.
void MatchAutoplay::Start(std::int32_t pkId, std::function<void(const std::string&)> print) {
  _pkId = pkId;
  _print = std::move(print);
  _phase = Phase::SignIn;
  TutorialGame::Install(this);
  // The bot's cards land at once; nobody watches the glides.
  Platform::Engine::Current().tweens().SetCompleteInstantly(true);
}

// Ends the run without a report line. The status is set before Quit, and Done keeps later ticks
// from failing a second time.
void MatchAutoplay::Fail(const std::string& why) {
  Platform::Log::Error(kTag, "entry ", _pkId, " cannot be played: ", why);
  _exitStatus = 2;
  _phase = Phase::Done;
  ClientFramework::AppQuit::Quit();
}

void MatchAutoplay::GoGame() {
  Platform::Log::Info(kTag, "the tutorial is marked done, as finishing it would");
  // Set before the call, so that an answer arriving at once already finds the phase it tests for.
  _phase = Phase::Tutorial;
  // The success flag is ignored: either answer leads to Request. The phase test keeps a late
  // answer from pulling back a run that has moved on.
  GameZone::UserTutorialCompleted([this](bool) {
    if (_phase == Phase::Tutorial) _phase = Phase::Request;
  });
}

void MatchAutoplay::Tick() {
  if (_pkId == 0 || _phase == Phase::Done || !UIManager::HasInstance()) return;
  UIManager& ui = *UIManager::Instance();
  switch (_phase) {
    case Phase::SignIn:
      // ClickNext may run on several ticks in a row, for as long as the page still shows.
      if (ui.IsShowing(UIType::UIFirstPage)) {
        if (auto* page = ui.GetUI<UIFirstPagePanel>(UIType::UIFirstPage)) page->ClickNext();
      }
      // The list must have loaded first, or Request would report a good entry as unknown. A due
      // tutorial is not skipped here; it comes in through GoGame.
      if (GameZone::InHall() && !GameDataListSystem::Instance().GetData().empty() &&
          !DataManager::Instance().NoviceGuide())
        _phase = Phase::Request;
      return;
    case Phase::Tutorial: return;
    case Phase::Request: {
      // Being outside the hall is a reason to wait, not to fail; the tutorial's answer can come
      // before the hall does.
      if (!GameZone::InHall()) return;
      const GameMessage::MSGGameData* entry = GameDataListSystem::Instance().GetData(_pkId);
      if (entry == nullptr) return Fail("the lobby has no such entry");
      if (entry->unlockLevel > UserInfo::Instance().Level())
        return Fail("it unlocks at level " + std::to_string(entry->unlockLevel));
      const UserInfo& user = UserInfo::Instance();
      // MatchFlow tests the balance as well, but its refusal only shows a tip, and Requesting
      // would then blame the server. Testing here gives the true reason.
      if (!GameRequestNoteSystem::CanPay(GameRequestNoteSystem::ReadFee(entry->entryFee), user.Credits_All(),
                                         user.Diamond()))
        return Fail("the balance does not cover the fee");
      MatchEntry::Get().RequestGame(*entry);
      _phase = Phase::Requesting;
      return;
    }
    case Phase::Requesting:
      // While the request is out Requesting() holds, and after a good reply GamingData stays set
      // until the match scene comes. With both gone the attempt was dropped, as MatchFlow::Failed
      // does.
      if (GameZone::GameState == GameScene::Ostrel) {
        _phase = Phase::Playing;
      } else if (!MatchFlow::Instance().Requesting() && !GameData::GamingData) {
        Fail("the server refused the match");
      }
      return;
    case Phase::Playing: {
      OstrelTablePanel* panel = TablePanel();
      MatchTable* table = panel != nullptr ? panel->Table() : nullptr;
      // The table's end alone is not enough: the Results phase and the report both read
      // resultData, so the result must be in as well.
      if (table == nullptr || !table->MatchEnded() || !GameResultSubmitSystem::Instance().resultData) return;
      // Leaves the table as its back button does: the results open, the hall comes.
      table->parts().manager->BackToHall();
      _phase = Phase::Results;
      // The wait is counted from leaving the table, and the first poll comes one second later.
      _resultsSince = Now();
      _nextPollAt = Now() + kPollSeconds;
      return;
    }
    case Phase::Results: {
      const auto& result = GameResultSubmitSystem::Instance().resultData;
      if (!result) return;
      const bool finished = GameResultStates::IsCompleted(*result);
      // An open match is polled until the wait runs out: at 59 s this branch still returns, at 60
      // s it falls through to Finish with whatever result is there. Only one request is out at a
      // time.
      if (!finished && Now() - _resultsSince < kResultsWaitSeconds) {
        if (!_polling && Now() >= _nextPollAt) PollResult();
        return;
      }
      if (!finished) Platform::Log::Warning(kTag, "the match is still open after ", kResultsWaitSeconds, " s");
      Finish();
      return;
    }
    // Closing is left by the balance callback in Finish, not by a tick.
    case Phase::Closing:
    case Phase::Done: return;
  }
}

// Posts the player's own score again, or 0 when the result has no row for the player, and takes
// the answer as the new result.
void MatchAutoplay::PollResult() {
  if (!GameData::SolitaireData || !GameResultSubmitSystem::Instance().resultData) return;
  const GameMessage::MSGSolitaireData& record = *GameData::SolitaireData;
  const auto* own =
      GameResultStates::OwnRow(*GameResultSubmitSystem::Instance().resultData, UserInfo::Instance().UserId());
  // Set before the request, since the callback clears it; the other way round, an immediate answer
  // would leave it true and stop the polling.
  _polling = true;
  // A later post of the same seat answers the ranking and changes nothing.
  Protocol::FennicMessageMgr::Instance().GameResultRequest<GameMessage::MSGGameResultData>(
      own != nullptr ? own->score : 0, record.id, std::string(GameMessage::TextOf(record.pkSeqId)), 0, record.gameId,
      {}, false, Protocol::RetryState::Retry, [this](bool success, const GameMessage::MSGGameResultData* result) {
        _polling = false;
        // Counted from the answer rather than the request, so slow answers do not pile up.
        _nextPollAt = Now() + kPollSeconds;
        // A failed poll keeps the last result and is tried again. An answer that comes after
        // Finish has begun is dropped, so it cannot change the result being reported.
        if (!success || result == nullptr || _phase != Phase::Results) return;
        GameResultSubmitSystem::Instance().resultData = *result;
        if (UIManager::HasInstance())
          if (auto* panel = UIManager::Instance()->GetUI<UIResultsDetailsPanel>(UIType::UIResultsDetails))
            if (panel->IsShowing()) panel->SetData(*result, true, false);
      });
}

void MatchAutoplay::Finish() {
  // Moved on first, so that further ticks do not call Finish again while the balance is on its
  // way.
  _phase = Phase::Closing;
  if (UIManager::HasInstance())
    if (auto* panel = UIManager::Instance()->GetUI<UIResultsDetailsPanel>(UIType::UIResultsDetails))
      if (panel->IsShowing()) panel->ClickClose();
  // Joins the refresh the closing started; the report shows its balances.
  UserInfo::Instance().SyncUserBalance(false, true, true, [this] {
    // The report is built only now because Report reads the balances from UserInfo; before the
    // sync they would be the old ones. Quit follows the printing, or the line could be lost.
    const auto& result = GameResultSubmitSystem::Instance().resultData;
    if (_print && result) _print(Report(*result, UserInfo::Instance().UserId()));
    _phase = Phase::Done;
    ClientFramework::AppQuit::Quit();
  }, false, {});
}

std::string MatchAutoplay::Report(const GameMessage::MSGGameResultData& result, int uid) {
  const UserInfo& user = UserInfo::Instance();
  // Without a row for the player the score is 0 and the status empty, so the report still has all
  // its keys.
  const auto* own = GameResultStates::OwnRow(result, uid);
  Line line;
  line.pkSeqId = std::string(GameMessage::TextOf(result.pkSeqId));
  line.score = own != nullptr ? own->score : 0;
  line.rank = GameResultStates::OwnRank(result, uid);
  line.status = own != nullptr ? std::string(GameMessage::TextOf(own->status)) : std::string();
  // Filled by position, in the order Assets declares its fields: Credits_T goes to credits,
  // Credits_F to bonus_credits. All five are ints, so a reordered struct would still compile and
  // mix them up.
  line.assets = {user.Credits_T(), user.Credits_F(), user.Diamond(), user.Experience(), user.Level()};
  return Platform::Json::Write(line);
}

}  // namespace Hall
