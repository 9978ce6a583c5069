#pragma once
// The FreeCell rules object: four foundations, eight columns and one, two
// or four free cells (DeckNum 0-3, 4-11, then the cells in use). All 52
// cards are dealt face up, seven to each of the first four columns and six
// to the others; the stock only holds them between shuffle and deal. A run
// moves as one when the free space could carry it card by card (the
// super-move count). The settings screen's choices wait for the next new
// game, so a game never changes its number of free cells.

#include <array>
#include <vector>

#include "engine/controller/cards/card_logic.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/toggle.h"
#include "variants/freecell/freecell_settings.h"

namespace Tessary::Controller {

class FreecellCardLogic : public CardLogic {
 public:
  using AmountType = Model::Enum::FreecellAmountType;
  using DifficultyType = Model::Enum::FreecellDifficultyType;

  static constexpr int ColumnCount = 8;
  // Cards each column is dealt: seven for the first four, six for the rest.
  static constexpr int DealtCards(int column) { return column < 4 ? 7 : 6; }

  // Every free-cell pile of the table (four are authored); only the first
  // CurrentFreecellAmountType are in play.
  std::vector<Platform::Ref<Deck>> FreecellDeckArray;
  AmountType CurrentFreecellAmountType = AmountType::FourFreeCell;
  DifficultyType CurrentDifficultyType = DifficultyType::Random;
  // How many steps the easy deal's rearrangement may take.
  int DifficultyReplaceAmount = 25;

  // The settings chosen for the next new game.
  AmountType TempFreecellAmountType() const { return _tempAmount; }
  DifficultyType TempFreecellDifficulty() const { return _tempDifficulty; }

  int CardNums() const override;
  // The toggles from the current settings, then the base set-up.
  void InitCardLogic() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  // The chosen settings take effect and the pile list follows them.
  void OnNewGameStart() override;
  // The match record's deal when the table has one (the runner's seed or
  // deal file), else a random one; the easy difficulty then brings low cards
  // forward.
  Platform::Status GenerateRandomCardNums() override;
  void InitDeckCards() override;
  // Foundations, columns, then the free cells in use; the others are hidden.
  void InitAllDeckArray() override;
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  // FreeCell has no stock play.
  void OnClickPack() override {}
  void SetPackDeckBg() override {}

  void ChangeFreecellAmountTypeByToggle(AmountType type);
  // Easy always plays with four cells, so choosing it sets four and locks
  // the amount toggles.
  void ChangeFreecellDifficultyTypeByToggle(DifficultyType type);
  // The temporary settings become the current ones and the toggles show them.
  void InitFreecellToggles();
  void SetFreecellAmountImmediately(AmountType type);
  void SetFreecellDifficultyImmediately(DifficultyType type);

  // (1 + empty free cells in play) x 2^(empty columns): the longest run the
  // free space could carry card by card, counting every empty column.
  int GetSuperMovesAmount() const;
  // The same for a move onto `target`: an empty target column cannot also
  // serve as a stop on the way, so it is left out of the count.
  int GetSuperMovesAmount(const Deck& target) const;

  // The easy deal's rearrangement of `order` with a budget of `budget` steps.
  static void BringLowCardsForward(std::vector<int>& order, int budget);

  // The table's parts (CardLogic::ReadTableFields) and "freecells" (the
  // free-cell piles), "freecellAmount" (1, 2 or 4), "difficulty" ("random"
  // or "easy"), "oneFreecellToggle", "twoFreecellToggle",
  // "fourFreecellToggle", "randomToggle", "easyToggle" (optional toggles of
  // the settings screen).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // Performs an accepted drop of `card` (with the run above it) onto `target`.
  void MoveOnDrop(Card& card, Deck& target);
  void ShowAmountToggles(AmountType type);
  void SetAmountTogglesInteractable(bool interactable);

  AmountType _tempAmount = AmountType::FourFreeCell;
  DifficultyType _tempDifficulty = DifficultyType::Random;
  Platform::Ref<Platform::Toggle> _oneFreecellToggle;
  Platform::Ref<Platform::Toggle> _twoFreecellToggle;
  Platform::Ref<Platform::Toggle> _fourFreecellToggle;
  Platform::Ref<Platform::Toggle> _randomToggle;
  Platform::Ref<Platform::Toggle> _easyToggle;
  // The listeners SubscribeEvents added, by toggle, to take off again.
  std::vector<std::pair<Platform::Ref<Platform::Toggle>, Platform::UiEvent<bool>::ListenerId>> _listeners;
};

}  // namespace Tessary::Controller
