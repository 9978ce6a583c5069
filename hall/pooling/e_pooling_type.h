#pragma once
// The kinds of pooled display items, one per screen that lists them. Values
// 6 and 12 are reserved; 22-30 and 37-39 belong to game kinds this hall does
// not host.

namespace Hall {

enum class EPoolingType : int {
  HallLobby_GameItemClassic = 0,
  HallLobby_GameItemFreshOneCardDraw = 1,
  HallLobby_GameItemFreshOneHundredPlayer = 2,
  HallLobby_GameItemFreshTripeaks = 3,
  HallResult_RecordItem = 4,
  HallCard_UnlockMainItem = 5,
  ResultsDetails_PlayerItem = 7,
  Profile_AchievementItem = 8,
  Profile_FrameItem = 9,
  GameHelpDetail_QuestionItem = 10,
  DailySign_RewardItem = 11,
  UICardPackOpen_CardItem = 13,
  TempleKnock = 14,
  TempleBlockBomb = 15,
  TemplePickaxesAddFly = 16,
  UIMagicCauldronElixirsItem = 17,
  UIMagicCauldronWallItem = 18,
  UIPickGameHoleItem = 19,
  OceanOdysseyBall = 20,
  ExchangeDailyGiftSignItem = 21,
  BouncingBallGame_Ball = 31,
  BouncingBallGame_PinBall = 32,
  BouncingBallGame_Peg = 33,
  BouncingBallGame_EffectCollisionCredits = 34,
  BouncingBallGame_EffectCollisionGold = 35,
  BouncingBallGame_EffectItem = 36,
  DateItem = 40,
  BannerTip_TipItem = 41,
};

}  // namespace Hall
