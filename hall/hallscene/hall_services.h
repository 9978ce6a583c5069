#pragma once
// The hall-wide services the login and the hall's start sequence start,
// each built by its own part of the hall (activities, clubs, themes,
// adverts, match results, sound). Every call has a do-nothing body, so a
// part that is not in the client yet costs nothing; its part installs an
// implementation in the slot.

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/login/game_start_type.h"
#include "hall/userdata/service_slot.h"
#include "platform/core/scene_object.h"
#include "protocol/messages/game_base_records.h"

namespace Hall {

// What the start sequence starts before the hall panel's own start.
class IHallStartServices {
 public:
  virtual ~IHallStartServices() = default;
  // Once per login.
  virtual void InitDailyAdDiamond() {}
  virtual void InitResultSubmission() {}
  virtual void InitUserClubData() {}
  virtual void InitSolitaireThemes() {}
  // Every run of the start sequence.
  virtual void InitRoundAdInterstitial2Video(const std::optional<GameMessage::MSGAdInterstitial2VideoData>&) {}
  virtual void InitGameCountLimits() {}

  static IHallStartServices& Fallback();
};
using HallStartServices = ServiceSlot<IHallStartServices>;

// The event framework: its start at login, the hall's start types, the
// entrance list and the app-resume reports. The fallback starts the boards
// (LeaderboardSystem) and sends the cold-start and warm-start reports.
class IGameActivities {
 public:
  virtual ~IGameActivities() = default;
  // Once per process, right after the login's start-up data request, with
  // the leaderboards and the cold-start report.
  virtual void Init() {}
  virtual void InitLeaderboards() {}
  virtual void PostAppResumeEventByLogin() {}
  virtual void GameStart(EGameStartType /*startType*/) {}
  virtual void FetchEntranceList() {}
  // The entrance icons in display order; null for an entrance whose icon
  // is not there (yet).
  virtual std::vector<Platform::SceneObject*> GetAllEntrance() { return {}; }
  // The app came back without a hall feature having sent it away.
  virtual void PostAppResumeEventByApplocationFource() {}

  static IGameActivities& Fallback();
};
using GameActivities = ServiceSlot<IGameActivities>;

// The hall's music; the fallback is the sound service's.
class IHallMusic {
 public:
  virtual ~IHallMusic() = default;
  virtual void PlayHallMusic() {}
  virtual void StopMusic() {}

  static IHallMusic& Fallback();
};
using HallMusic = ServiceSlot<IHallMusic>;

// Where the hall sends the links it accepts. The game-details dialog and
// the club page come with their parts; until then a link is logged.
class IHallLinkTargets {
 public:
  virtual ~IHallLinkTargets() = default;
  virtual void ShowGameDetails(std::int32_t gameId);
  virtual void ShowClub(std::int32_t clubId);

  static IHallLinkTargets& Fallback();
};
using HallLinkTargets = ServiceSlot<IHallLinkTargets>;

}  // namespace Hall
