/*
 * Numbers the bouncing-ball game's events so that senders and listeners can name them on the
 * shared bus.
 */
#pragma once
// Bouncing-ball game events on the event bus (ids 4000-4030).

namespace ClientFramework {

// EventId keeps just the number, so a value must not recur in another table. Each one is written
// out, which keeps later rows unchanged when a row is inserted.
enum class BouncingBallGameEventType : int {
  Start = 4000,
  RequestBaseData = 4001,
  BaseDataUpdate = 4002,
  ReelsConfigUpdate = 4003,
  RequestReelsResult = 4004,
  ReponseReelsResult = 4005,
  ReponseReelsResultSprites = 4006,
  ClickDropBall = 4007,
  DropBall = 4008,
  PreToolInvoke = 4009,
  ToolInvoke = 4010,
  BigBomb = 4011,
  PinBall = 4012,
  ReelsMoveSlowStart = 4013,
  ReelsMoveSlowEnd = 4014,
  UnStoppableStart = 4015,
  UnStoppableEnd = 4016,
  ReelsStart = 4017,
  ReelsCompleted = 4018,
  TenBallsDrop = 4019,
  FulFill = 4020,
  BottleRewardData = 4021,
  BottleRewardDataGeted = 4022,
  BottlePegCredits = 4023,
  BottlePegStone2Gold = 4024,
  ReelsRewardAssetsUIFly = 4025,
  BigWinUI = 4026,
  BigBombUI = 4027,
  ToolAppearUI = 4028,
  ToolAppearUITimeStart = 4029,
  ToolAppearUITimeEnd = 4030,
};

}  // namespace ClientFramework
