#pragma once
// Table constants shared by every variant: card counts, the numbering rule's
// suit size, the scores of a move and the image-name words of the suits.

#include <string_view>

namespace Tessary::Model::Config {

struct Public {
  // Cards per suit; a foundation holding this many cards is complete.
  static constexpr int CARD_NUMS_OF_SUIT = 13;
  static constexpr int KLONDIKE_CARD_NUMS = 52;
  static constexpr int FREECELL_CARD_NUMS = 52;
  static constexpr int SPIDER_CARD_NUMS = 104;
  static constexpr int TRIPEAKS_CARD_NUMS = 52;
  static constexpr int PYRAMID_CARD_NUMS = 52;
  // Two Pyramid cards whose ranks add up to this are removed together.
  static constexpr int PYRAMID_ACCEPT_NUMBERS_SUM = 13;
  static constexpr int SCORE_MOVE_TO_ACE = 100;
  static constexpr int SCORE_MOVE_TO = 20;
  static constexpr int SCORE_TRIPEAKS_MOVE_TO = 60;

  // Suit words of the card images: suit 0 spade, 1 heart, 2 club, 3 diamond.
  static constexpr std::string_view SpadeTextureName = "spade";
  static constexpr std::string_view DiamondTextureName = "diamond";
  static constexpr std::string_view ClubTextureName = "club";
  static constexpr std::string_view HeartTextureName = "heart";
};

}  // namespace Tessary::Model::Config
