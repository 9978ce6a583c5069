/*
 * Names fixed text values and two integer bounds at compile time, as static members of one struct
 * that has no state and no methods. Each text is a string_view over a literal, so using one
 * allocates nothing and depends on no start-up order. Names in different groups can share one
 * text, so a received text is told apart by the field it came from, not by its value alone.
 */
#pragma once
// Fixed texts every feature of the hall shares: stored-setting keys, the
// font's currency glyphs, asset units, advert placements, texts shown to the
// player, reward kinds and the server's activity identifiers. The values are
// part of the server protocol and of stored data; never change one.

#include <string_view>

namespace Hall {

// No object is needed. A static constexpr member is implicitly inline, so many sources can include
// this header without defining a member twice. To join one of these with other text, build a
// std::string first.
struct KeysHelper {
  // Stored settings.
  static constexpr std::string_view KEY_MusicEnable = "gamemusic";
  static constexpr std::string_view KEY_SoundEnable = "gamesound";
  static constexpr std::string_view KEY_VibrateEnable = "gamevibrate";

  // Glyph letters of the currency icons inside texts.
  static constexpr std::string_view FontImage_Credits = "C";
  // The three glyph letters C, F and D are capitals and differ from each other; a lower-case
  // letter is another character and does not compare equal.
  static constexpr std::string_view FontImage_Credits__F = "F";
  static constexpr std::string_view FontImage_Diamonds = "D";

  // Asset units (MSGUnit::unit).
  static constexpr std::string_view Credits_T = "credits";
  // Ends with the whole text of Credits_T. Compare units whole: a search for "credits" inside a
  // unit also succeeds on "bonus_credits".
  static constexpr std::string_view Credits_F = "bonus_credits";
  static constexpr std::string_view Diamond = "diamond";
  static constexpr std::string_view Ad = "ads";
  static constexpr std::string_view Experience = "experience";
  static constexpr std::string_view BouncingBall_Ball = "ball";
  static constexpr std::string_view Trophy = "trophy";
  static constexpr std::string_view Box = "box";
  // The two bounds are ints, unlike the texts around them. With both ends counted they span 4 - 1
  // + 1 = 4 numbers, so a loop from BoxMin reaches the last one only with <= BoxMax.
  static constexpr int BoxMin = 1;
  static constexpr int BoxMax = 4;
  static constexpr std::string_view TempleHoe = "hoe";
  static constexpr std::string_view MagicCauldronPotion = "potion";
  // The text shares no word with the name: look for "star" in the data, not for "coin".
  static constexpr std::string_view Monopoly_Coin = "star";
  static constexpr std::string_view Monopoly_Dice = "dice";
  // PickGame_Sts holds the same text, "slots", and PickGame_Wheel shares "spin" with
  // Monopoly_Wheel. A lookup keyed by unit alone would merge these pairs.
  static constexpr std::string_view Monopoly_Sts = "slots";
  static constexpr std::string_view Monopoly_Train = "train";
  static constexpr std::string_view Monopoly_Wheel = "spin";
  static constexpr std::string_view PickGame_Shovel = "shovel";
  static constexpr std::string_view PickGame_Fragment = "fragment";
  // The word "empty", not a text of length 0: calling empty() on it gives false.
  static constexpr std::string_view PickGame_Empty = "empty";
  static constexpr std::string_view PickGame_Sts = "slots";
  static constexpr std::string_view PickGame_Wheel = "spin";
  static constexpr std::string_view PickGame_Bomb = "bomb";
  static constexpr std::string_view OceanOdyssey_Ship = "ship";

  // Advert placements.
  static constexpr std::string_view AdScene_GoGame = "GoGame";
  // The text has an underscore after "Round" that the constant's name lacks, so it cannot be
  // rebuilt from the name.
  static constexpr std::string_view AdScene_RoundInterstitial2Video = "Round_Interstitial2Video";
  static constexpr std::string_view AdScene_DailyRewardAdDouble = "DailyRewardAdDouble";
  static constexpr std::string_view AdScene_BouncingBall_Tool = "BouncingBall_Tool";
  static constexpr std::string_view AdScene_BouncingBall_ExtraBalls = "BouncingBall_ExtraBalls";
  static constexpr std::string_view AdScene_BouncingBall_ExtraBallsDouble = "BouncingBall_ExtraBallsDouble";
  static constexpr std::string_view AdScene_DailyDiamondsReward = "DailyDiamondsReward";
  static constexpr std::string_view AdScene_DailyDiamondsRewardDouble = "DailyDiamondsRewardDouble";
  // This text is also GameActivity_Temple. "POTION", "DICE", "PICK", "PIRATE_SHIP" and "AD_TASK"
  // below likewise serve both as a placement and as an activity identifier, so a change to one use
  // must not be carried over to the other unnoticed.
  static constexpr std::string_view AdScene_Temple = "TEMPLE";
  // The placements in capitals form their double by adding "_DOUBLE", while the mixed-case ones
  // above add "Double" with no underscore. Code that built the name from the base text would need
  // both rules, so use the constants.
  static constexpr std::string_view AdScene_TempleDouble = "TEMPLE_DOUBLE";
  static constexpr std::string_view AdScene_MagicCauldron = "POTION";
  static constexpr std::string_view AdScene_MagicCauldronDouble = "POTION_DOUBLE";
  static constexpr std::string_view AdScene_Monopoly = "DICE";
  static constexpr std::string_view AdScene_MonopolyDouble = "DICE_DOUBLE";
  static constexpr std::string_view AdScene_PickGame = "PICK";
  static constexpr std::string_view AdScene_PickGameDouble = "PICK_DOUBLE";
  static constexpr std::string_view AdScene_OceanOdyssey = "PIRATE_SHIP";
  static constexpr std::string_view AdScene_OceanOdysseyDouble = "PIRATE_SHIP_DOUBLE";
  static constexpr std::string_view AdScene_WatchAdTask = "AD_TASK";

  // Device preference of the opened record details.
  static constexpr std::string_view LocalDetailDataSeqIds = "LocalDetailDataSeqIds";

  // Texts shown to the player.
  static constexpr std::string_view NoAdTip = "Failed to load the video,\nplease try again later!";
  // The compiler joins the two adjacent literals into one text. The space that ends the first
  // piece keeps "new" and "features" apart.
  static constexpr std::string_view ForceNewApp =
      "Your version is outdated and the experience is incomplete! Please update to the latest version to enjoy new "
      "features and optimizations!";
  static constexpr std::string_view TodayOverTommorrowContinue =
      "Your daily limit has been reached. Please try again tomorrow";

  // Reward kinds reported with rewards.
  static constexpr std::string_view RewardType_CreateClub = "CreateClubCost";
  static constexpr std::string_view RewardType_NoviceGuideGame = "NoviceGuideGame";
  static constexpr std::string_view RewardType_LevelUp = "LevelUp";
  static constexpr std::string_view RewardType_EntryFee = "Entry";
  // Begins with the whole of RewardType_RoundReward, so a prefix test for "RoundReward" matches
  // both kinds. Compare the full text, or test this longer one first.
  static constexpr std::string_view RewardType_RoundRewardExp = "RoundReward_EXPERIENCE";
  static constexpr std::string_view RewardType_RoundReward = "RoundReward";
  static constexpr std::string_view RewardType_DailySign = "DailySign";
  static constexpr std::string_view RewardType_GiftAdDiamond = "GiftAd";
  // A prefix: the box number follows.
  static constexpr std::string_view RewardType_ClubBoxReward = "ClubBoxReward_";
  static constexpr std::string_view RewardType_BouncingBallCollision = "BouncingBall_Collision";
  static constexpr std::string_view RewardType_BouncingBallBattle = "BouncingBall_Battle";
  static constexpr std::string_view RewardType_BouncingBallReels = "BouncingBall_Reels";
  // The word "Credits" stands in the name only; the text is "BouncingBall_ExchangeBalls". The tool
  // constant below follows the same pattern.
  static constexpr std::string_view RewardType_BouncingBallCreditsExchangeBalls = "BouncingBall_ExchangeBalls";
  static constexpr std::string_view RewardType_BouncingBallCreditsExchangeTool = "BouncingBall_ExchangeTool";
  static constexpr std::string_view SolitaireTheme_UnlockConsumeDiamond = "SolitaireTheme_UnlockConsumeDiamond";

  // The server's activity identifiers and art styles.
  static constexpr std::string_view GameActivity_BeginnersPackOne = "BEGINNER_PACK";
  static constexpr std::string_view GameActivity_BeginnersPackTwo = "SPIN_GIFT";
  // "TASK" is also part of "TASK_CLAIM", "COLLECT_TASK" and "AD_TASK", so a substring test would
  // mix up four activities. Only a comparison of the whole text tells them apart.
  static constexpr std::string_view GameActivity_NoviceTaskGuide = "TASK";
  static constexpr std::string_view GameActivity_NoviceTaskClaim = "TASK_CLAIM";
  static constexpr std::string_view GameActivity_NormalGift = "NORMAL_GIFT";
  // "type1" to "type3" appear again as the GameActivity_PickOne styles, so a style has a meaning
  // only together with its activity. Check the activity first, then the style.
  static constexpr std::string_view NormalGift_ArtStyle_WelcomePackage = "type1";
  static constexpr std::string_view NormalGift_ArtStyle_RedCarpetOffer = "type2";
  static constexpr std::string_view NormalGift_ArtStyle_WarmingOffer = "type3";
  static constexpr std::string_view GameActivity_PickOne = "THREE_CHOICE_GIFT";
  static constexpr std::string_view GameActivity_PickOneArtStyle1 = "type1";
  static constexpr std::string_view GameActivity_PickOneArtStyle2 = "type2";
  static constexpr std::string_view GameActivity_PickOneArtStyle3 = "type3";
  static constexpr std::string_view GameActivity_DailyReward = "CHECK_IN";
  static constexpr std::string_view GameActivity_Temple = "TEMPLE";
  static constexpr std::string_view GameActivity_CollectTask = "COLLECT_TASK";
  static constexpr std::string_view GameActivity_ExchangeDailyGift = "MULTI_GIFT";
  static constexpr std::string_view ExchangeDailyGift_ArtStyle_Blue = "blue";
  static constexpr std::string_view ExchangeDailyGift_ArtStyle_Red = "red";
  static constexpr std::string_view GameActivity_ComfortRewards_Login = "LOGIN_REWARD";
  static constexpr std::string_view GameActivity_ComfortRewards_Comfort = "COMFORT_REWARD";
  // The activity identifier without its "_REWARD" ending: "LOGIN_REWARD" goes with "LOGIN", and
  // "COMFORT_REWARD" with "COMFORT". The two forms never compare equal, so each belongs to its own
  // field.
  static constexpr std::string_view ComfortRewards_Login_ConfKind = "LOGIN";
  static constexpr std::string_view ComfortRewards_Comfort_ConfKind = "COMFORT";
  static constexpr std::string_view GameActivity_MagicCauldron = "POTION";
  static constexpr std::string_view GameActivity_RedPacket = "RED_PACKET";
  // Equal to GameActivity_Notice_Notice below. In an if-else chain that tests both against one
  // text, the second branch is never reached, and a map cannot hold both as separate keys.
  static constexpr std::string_view GameActivity_Notice_Popup = "NOTICE";
  static constexpr std::string_view GameActivity_Notice_Notice = "NOTICE";
  static constexpr std::string_view GameActivity_Notice_Compensate = "COMPENSATE";
  static constexpr std::string_view GameActivity_Monopoly = "DICE";
  static constexpr std::string_view GameActivity_PickGame = "PICK";
  static constexpr std::string_view GameActivity_MiniGameSettlement = "ACTIVITY_SETTLEMENT";
  static constexpr std::string_view GameActivity_WatchAdTask = "AD_TASK";
  static constexpr std::string_view GameActivity_OceanOdyssey = "PIRATE_SHIP";
  static constexpr std::string_view Leaderboard_Game = "RANK";
};

}  // namespace Hall
