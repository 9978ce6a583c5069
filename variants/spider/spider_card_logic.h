#pragma once
// The Spider rules object: eight foundations, ten columns and the stock
// (DeckNum 0-7, 8-17, 18); there is no waste. 104 cards are dealt six to
// each of the first four columns and five to the others, the top card of
// each face up, and the other 50 wait in the stock, which deals one card
// to every column at a time, and only while no column is empty. A column
// that holds king down to ace of one suit as one run is lifted onto the
// first empty foundation for 100 points; each move onto a column pays 20.
// The suit setting chosen on the settings screen waits for the next new
// game, so a game never changes its suits.

#include "engine/controller/cards/card_logic.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_listeners.h"
#include "variants/spider/spider_settings.h"

namespace Tessary::Controller {

class SpiderDeck;

class SpiderCardLogic : public CardLogic {
 public:
  using SuitsType = Model::Enum::SpiderSuitsType;

  static constexpr int ColumnCount = 10;
  static constexpr int FoundationCount = 8;
  // Cards each column is dealt: six for the first four, five for the rest.
  static constexpr int DealtCards(int column) { return column < 4 ? 6 : 5; }

  // The suits of the game in play.
  SuitsType CurrentSpiderSuitsType = SuitsType::OneSuit;

  // The suits chosen for the next new game.
  SuitsType TempSuitsType() const { return _tempSuitsType; }

  int CardNums() const override;
  // The toggles from the current setting, then the base set-up.
  void InitCardLogic() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  // The chosen suits take effect for the deal that follows.
  void OnNewGameStart() override;
  // The match record's deal when the table has one (the runner's seed or
  // deal file), else a random one.
  Platform::Status GenerateRandomCardNums() override;
  void InitDeckCards() override;
  // Completes before it returns.
  Platform::Routine OnDragEnd(Platform::Ref<Card> card) override;
  // Deals one card from the stock onto every column; refused with the
  // error sound while a column or the stock is empty.
  void OnClickPack() override;

  // Picks `type` for the next new game, as its settings toggle does;
  // picking the running game's setting takes back an earlier choice.
  void ChangeSuitsTypeByToggle(SuitsType type);
  // The chosen setting becomes the current one and the toggles show it.
  void InitSuitsToggles();
  // Both the current and the chosen setting, for a deal or a saved game
  // that comes with its own.
  void SetSuitsImmediately(SuitsType type);
  // Lifts a completed suit off `srcDeck` onto the first empty foundation
  // and pays for it; nothing when the column holds none.
  void TryCompleteDeck(SpiderDeck& srcDeck);

  // The table's parts (CardLogic::ReadTableFields) and "suits" (1, 2 or
  // 4), "oneSuitToggle", "twoSuitsToggle", "fourSuitsToggle" (optional
  // toggles of the settings screen).
  void ReadLayoutFields(const Platform::LayoutFields& fields);

 private:
  // Performs an accepted drop of `card` (with the run above it) onto `target`.
  void MoveOnDrop(Card& card, SpiderDeck& target);
  void ShowSuitsToggles(SuitsType type);

  SuitsType _tempSuitsType = SuitsType::OneSuit;
  Platform::Ref<Platform::Toggle> _oneSuitToggle;
  Platform::Ref<Platform::Toggle> _twoSuitsToggle;
  Platform::Ref<Platform::Toggle> _fourSuitsToggle;
  Platform::ToggleListeners _listeners;
};

}  // namespace Tessary::Controller
