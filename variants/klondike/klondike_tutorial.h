#pragma once
// The first-game tutorial's fixed deal and what each of its steps lifts
// above the mask. The steps lead the player through: ace of diamonds to a
// foundation; two of diamonds onto it; king of spades to the emptied
// column; tap the stock (three cards drawn); ten of hearts onto the jack of
// clubs; finish.

#include <array>
#include <vector>

namespace Tessary::Controller {

// Element i is the card number card object i shows. The card objects the
// steps use hold: 51 the ace of diamonds, 42 the two of diamonds, 46 the
// king of spades, 43 the jack of clubs, 21-23 the top three stock cards (21
// the ten of hearts). Every card number occurs exactly once, so the
// tutorial table never shows a card twice.
inline constexpr std::array<int, 52> kTutorialDeal{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 23, 13, 14, 15, 16, 17, 24, 19, 20, 22, 38, 28, 21, 25,
    26, 27, 31, 29, 30, 46, 32, 33, 34, 35, 42, 45, 43, 47, 49, 41, 40, 36, 44, 51, 12, 37, 48, 18, 50, 39};

// What one tutorial step lifts into the tutorial layer and puts back. Piles
// are named by DeckNum; the stock's "Switch" child is hidden when lifted.
struct TutorialStepObjects {
  std::vector<int> raiseCards;
  std::vector<int> raisePiles;
  std::vector<int> returnCards;
  std::vector<int> returnPiles;
  bool showFinishButton = false;
};

inline constexpr int kTutorialStockDeckNum = 12;

inline const std::array<TutorialStepObjects, 6>& TutorialSteps() {
  static const std::array<TutorialStepObjects, 6> steps{{
      {{51}, {0}, {}, {}, false},
      {{42}, {}, {}, {}, false},
      {{46}, {4}, {51, 42}, {0}, false},
      {{21, 22, 23}, {kTutorialStockDeckNum}, {46}, {4}, false},
      {{43}, {}, {}, {kTutorialStockDeckNum}, false},
      {{}, {}, {43, 21, 22, 23}, {}, true},
  }};
  return steps;
}

}  // namespace Tessary::Controller
