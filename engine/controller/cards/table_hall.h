#pragma once
// What a table needs from the hall around it: the match's mode and flags
// (OstrelConfig), the match record with the deal (GameData), the running
// score backup (GameScorePrefsSystem), the in-game settings and the debug
// switch (GameZone), the end-now panel (UIManager), the analytics
// service, the sound settings (SoundManager) and the chosen themes
// (SolitaireThemeSystem). The hall installs its own services; until it
// does, each call goes to StandaloneHall, a hall-less table: a classic
// match without a record, 2 points per second left, auto-complete on, music
// and sound on, the first theme of each kind, and no panels.

#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/service_link.h"
#include "platform/core/object.h"

namespace Tessary::Controller {

// The server's match record as the table reads it.
struct TableMatchRecord {
  // The deal: element i is the card number card object i shows.
  std::vector<int> balls;
  // The deal's seed id.
  int gameId = 0;
};

class IOstrelConfig {
 public:
  virtual ~IOstrelConfig() = default;
  // The first-game tutorial is running.
  virtual bool NoviceGuide() const = 0;
  // Points per second left on the clock at the end of a match.
  virtual int ScoreAmountPerSecondsLeft() const = 0;
  virtual bool IsOstrelTripeaks() const = 0;
  virtual bool IsOstrel1CardDraw() const = 0;
  // Start auto-complete by itself instead of offering the button.
  virtual bool AutoCompleteGame() const = 0;
  virtual bool CardsPositionOnTop() const = 0;

  static IOstrelConfig& Default();
};

class IGameData {
 public:
  virtual ~IGameData() = default;
  // The running match's record; null when there is none (the tutorial).
  virtual const TableMatchRecord* SolitaireData() const = 0;

  static IGameData& Default();
};

class IGameScorePrefsSystem {
 public:
  virtual ~IGameScorePrefsSystem() = default;
  // Called whenever the table's score changes.
  virtual void UpdateGameScore(int score) = 0;

  static IGameScorePrefsSystem& Default();
};

class IGameZone {
 public:
  virtual ~IGameZone() = default;
  // The hall's debug switch (GameZone.DEBUG).
  virtual bool IsDebug() const = 0;
  // Pauses the table and opens the hall's in-game settings panel over it.
  virtual void ShowSettingsInGame(bool isTimeTip, bool isSpecial) = 0;

  static IGameZone& Default();
};

// The hall's panel type of the end-now confirmation panel.
inline constexpr int UIGameEndNow = 59;

class IUIManager {
 public:
  virtual ~IUIManager() = default;
  // Opens a hall panel in front of the table.
  virtual void ShowUI(int uiType) = 0;

  static IUIManager& Default();
};

class IFennicEventMgr {
 public:
  virtual ~IFennicEventMgr() = default;
  virtual void LogEvent(std::string_view eventType, std::string_view gameIdKey, int gameId, std::string_view scoreKey,
                        int score, std::string_view solvedKey, bool isSolve, std::string_view timeLeftKey,
                        int timeLeftInSeconds) = 0;

  static IFennicEventMgr& Default();
};

// The hall's sound settings (SoundManager): the table's sounds follow them.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual bool MusicEnable() const = 0;
  virtual bool SoundEnable() const = 0;

  static ISoundManager& Default();
};

// The themes the player chose in the hall (SolitaireThemeSystem's saved
// record): "front0".."front3", "back0".."back6", "table0".."table5".
class ISolitaireThemeSystem {
 public:
  virtual ~ISolitaireThemeSystem() = default;
  virtual std::string_view CurrentSelectedFrontName() const = 0;
  virtual std::string_view CurrentSelectedBackName() const = 0;
  virtual std::string_view CurrentSelectedTableName() const = 0;

  static ISolitaireThemeSystem& Default();
};

// A table with no hall: the defaults above, with public fields so a runner
// or a test can set the match up. Install one with TableHall::InstallAll.
class StandaloneHall : public Platform::Object,
                       public IOstrelConfig,
                       public IGameData,
                       public IGameScorePrefsSystem,
                       public IGameZone,
                       public IUIManager,
                       public IFennicEventMgr,
                       public ISoundManager,
                       public ISolitaireThemeSystem {
 public:
  bool Novice = false;
  int ScorePerSecondLeft = 2;
  bool Tripeaks = false;
  bool OneCardDraw = false;
  bool AutoComplete = true;
  bool CardsOnTop = false;
  bool Debug = false;
  // Has no record until one is set.
  bool HasMatch = false;
  TableMatchRecord Match;
  // The last score the table reported.
  int LastScore = 0;
  bool MusicOn = true;
  bool SoundOn = true;
  std::string FrontName = "front0";
  std::string BackName = "back0";
  std::string TableName = "table0";

  bool NoviceGuide() const override { return Novice; }
  int ScoreAmountPerSecondsLeft() const override { return ScorePerSecondLeft; }
  bool IsOstrelTripeaks() const override { return Tripeaks; }
  bool IsOstrel1CardDraw() const override { return OneCardDraw; }
  bool AutoCompleteGame() const override { return AutoComplete; }
  bool CardsPositionOnTop() const override { return CardsOnTop; }
  const TableMatchRecord* SolitaireData() const override { return HasMatch ? &Match : nullptr; }
  void UpdateGameScore(int score) override { LastScore = score; }
  bool IsDebug() const override { return Debug; }
  void ShowSettingsInGame(bool, bool) override {}
  void ShowUI(int) override {}
  void LogEvent(std::string_view, std::string_view, int, std::string_view, int, std::string_view, bool,
                std::string_view, int) override {}
  bool MusicEnable() const override { return MusicOn; }
  bool SoundEnable() const override { return SoundOn; }
  std::string_view CurrentSelectedFrontName() const override { return FrontName; }
  std::string_view CurrentSelectedBackName() const override { return BackName; }
  std::string_view CurrentSelectedTableName() const override { return TableName; }

  // The one every interface falls back to while nothing is installed.
  static StandaloneHall& Fallback();
};

// The hall's services as the table reaches them.
class TableHall {
 public:
  static IOstrelConfig& Config() { return ServiceInstance<IOstrelConfig>::Get(); }
  static IGameData& Data() { return ServiceInstance<IGameData>::Get(); }
  static IGameScorePrefsSystem& ScorePrefs() { return ServiceInstance<IGameScorePrefsSystem>::Get(); }
  static IGameZone& Zone() { return ServiceInstance<IGameZone>::Get(); }
  static IUIManager& UI() { return ServiceInstance<IUIManager>::Get(); }
  static IFennicEventMgr& Analytics() { return ServiceInstance<IFennicEventMgr>::Get(); }
  static ISoundManager& Sound() { return ServiceInstance<ISoundManager>::Get(); }
  static ISolitaireThemeSystem& Themes() { return ServiceInstance<ISolitaireThemeSystem>::Get(); }

  // Installs one object as every service (a standalone hall, a test double).
  template <typename T>
  static void InstallAll(T& hall) {
    ServiceInstance<IOstrelConfig>::Install(hall);
    ServiceInstance<IGameData>::Install(hall);
    ServiceInstance<IGameScorePrefsSystem>::Install(hall);
    ServiceInstance<IGameZone>::Install(hall);
    ServiceInstance<IUIManager>::Install(hall);
    ServiceInstance<IFennicEventMgr>::Install(hall);
    ServiceInstance<ISoundManager>::Install(hall);
    ServiceInstance<ISolitaireThemeSystem>::Install(hall);
  }
};

}  // namespace Tessary::Controller
