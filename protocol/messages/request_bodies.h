#pragma once
// The request bodies. Each begins with "commonParam" (the base record) and
// goes on with its own keys in the order listed. Every field is written, so
// a text never set still goes out as null and an empty list as [].

#include <cstdint>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// Sign-in, registration and password reset.
struct MSGLoginBody : MSGCommonBody {
  Text name;
  Text deviceId;
  Text googleToken;
  Text facebookToken;
  Text email;
  Text pwd;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, name, deviceId, googleToken, facebookToken, email, pwd)
  bool operator==(const MSGLoginBody&) const = default;
};

// Saving the user's game data: `data` is a JSON document carried as a string.
struct MSGCmnGameDataBody : MSGCommonBody {
  Text data;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, data)
  bool operator==(const MSGCmnGameDataBody&) const = default;
};

struct MSGRewardReportBody : MSGCommonBody {
  Text type;
  Text name;
  Text orderId;
  std::vector<MSGUnit> rewards;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, type, name, orderId, rewards)
  bool operator==(const MSGRewardReportBody&) const = default;
};

// Starting a match. `pkSeqId` is never filled; `note` is the JSON text of
// what the player pays.
struct MSGGameDataRequest : MSGCommonBody {
  std::int32_t pkId = 0;
  Text pkSeqId;
  std::int32_t skinId = 0;
  Text note;
  std::int32_t clubId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, pkId, pkSeqId, skinId, note, clubId)
  bool operator==(const MSGGameDataRequest&) const = default;
};

struct MSGGameResultBody : MSGCommonBody {
  std::int32_t pkId = 0;
  Text pkSeqId;
  std::int32_t gameId = 0;
  std::vector<std::int32_t> collide;
  std::int32_t score = 0;
  std::int64_t msGameTime = 0;  // milliseconds
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, pkId, pkSeqId, gameId, collide, score, msGameTime)
  bool operator==(const MSGGameResultBody&) const = default;
};

struct MSGOneHundredPlayerClaimRewardBody : MSGCommonBody {
  Text pkSeqId;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, pkSeqId)
  bool operator==(const MSGOneHundredPlayerClaimRewardBody&) const = default;
};

struct MSGProfileEditBody : MSGCommonBody {
  Text name;
  Text avatar;
  std::int32_t frameId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, name, avatar, frameId)
  bool operator==(const MSGProfileEditBody&) const = default;
};

struct MSGRateStarsBody : MSGCommonBody {
  double score = 0.0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, score)
  bool operator==(const MSGRateStarsBody&) const = default;
};

// Activity and leaderboard data.
struct MSGGameActivityBody : MSGCommonBody {
  std::int32_t activityId = 0;
  std::int32_t configId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, configId)
  bool operator==(const MSGGameActivityBody&) const = default;
};

// The app-resume notice.
struct MSGGameActivityEventBody : MSGCommonBody {
  Text appEvent;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, appEvent)
  bool operator==(const MSGGameActivityEventBody&) const = default;
};

// The advert-finished notice.
struct MSGGameActivityAdSceneBody : MSGCommonBody {
  std::int32_t activityId = 0;
  Text adScene;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, adScene)
  bool operator==(const MSGGameActivityAdSceneBody&) const = default;
};

struct MSGNoviceTaskBody : MSGCommonBody {
  std::int32_t taskId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, taskId)
  bool operator==(const MSGNoviceTaskBody&) const = default;
};

struct MSGWatchAdTaskClaimRewardBody : MSGCommonBody {
  std::int32_t taskId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, taskId)
  bool operator==(const MSGWatchAdTaskClaimRewardBody&) const = default;
};

struct MSGComfortRewardsClaimBody : MSGCommonBody {
  Text confKind;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, confKind)
  bool operator==(const MSGComfortRewardsClaimBody&) const = default;
};

// The events' reward claims.
struct MSGActivityMiniGameClaimRewardBody : MSGCommonBody {
  std::int32_t activityId = 0;
  std::int32_t cycle = 0;
  std::int32_t level = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, cycle, level)
  bool operator==(const MSGActivityMiniGameClaimRewardBody&) const = default;
};

// The events' moves.
struct MSGActivityMiniGameConsumeBody : MSGCommonBody {
  std::int32_t activityId = 0;
  std::int32_t consumeMulti = 0;
  std::int32_t position = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, consumeMulti, position)
  bool operator==(const MSGActivityMiniGameConsumeBody&) const = default;
};

// The cauldron's potion add.
struct MSGActivityMiniGameAccumulateBody : MSGCommonBody {
  std::int32_t activityId = 0;
  std::int32_t potionCount = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, potionCount)
  bool operator==(const MSGActivityMiniGameAccumulateBody&) const = default;
};

// One page of an event leaderboard.
struct MSGLeaderboardMiniGameBody : MSGCommonBody {
  std::int32_t activityId = 0;
  std::int32_t pageNum = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, activityId, pageNum)
  bool operator==(const MSGLeaderboardMiniGameBody&) const = default;
};

struct MSGClubCreateBody : MSGCommonBody {
  std::int32_t badgeId = 0;
  Text clubName;
  Text description;
  std::int32_t clubType = 0;
  std::int32_t requiredLevel = 0;
  std::int32_t inactiveDays = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, badgeId, clubName, description, clubType, requiredLevel, inactiveDays)
  bool operator==(const MSGClubCreateBody&) const = default;
};

// The club's settings; `id` is the club id and comes before the settings.
struct MSGClubUpdateSettingsBody : MSGCommonBody {
  std::int32_t id = 0;
  std::int32_t badgeId = 0;
  Text clubName;
  Text description;
  std::int32_t clubType = 0;
  std::int32_t requiredLevel = 0;
  std::int32_t inactiveDays = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, id, badgeId, clubName, description, clubType, requiredLevel,
                               inactiveDays)
  bool operator==(const MSGClubUpdateSettingsBody&) const = default;
};

// Club detail, join and quit.
struct MSGClubIdBody : MSGCommonBody {
  std::int32_t clubId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, clubId)
  bool operator==(const MSGClubIdBody&) const = default;
};

// A membership review: `status` 2 accepts, 3 refuses.
struct MSGClubReviewBody : MSGCommonBody {
  std::int32_t applyId = 0;
  std::int32_t status = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, applyId, status)
  bool operator==(const MSGClubReviewBody&) const = default;
};

struct MSGBouncingBallGameDataBody : MSGCommonBody {
  std::int32_t optionId = 0;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, optionId)
  bool operator==(const MSGBouncingBallGameDataBody&) const = default;
};

struct MSGBouncingBallGameReelBody : MSGCommonBody {
  std::int32_t optionId = 0;
  MSGUnit cost;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGCommonBody, optionId, cost)
  bool operator==(const MSGBouncingBallGameReelBody&) const = default;
};

}  // namespace GameMessage
