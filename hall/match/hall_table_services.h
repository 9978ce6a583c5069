#pragma once
// The hall as the card table sees it: the running match's flags and mode
// (OstrelConfig), its record and deal (GameData::SolitaireData; none in the
// tutorial), the score backup (GameScorePrefsSystem) and the end-now panel
// the table panel holds. The rest keeps the hall-less table's defaults.

#include "engine/controller/cards/table_hall.h"
#include "engine/controller/match/ui_game_end_now_panel.h"

namespace Hall {

class HallTableServices final : public Tessary::Controller::StandaloneHall {
 public:
  // The one the table panels install.
  static HallTableServices& Instance();
  void Install();

  bool NoviceGuide() const override;
  int ScoreAmountPerSecondsLeft() const override;
  bool IsOstrelTripeaks() const override;
  bool IsOstrel1CardDraw() const override;
  bool AutoCompleteGame() const override;
  bool CardsPositionOnTop() const override;
  const Tessary::Controller::TableMatchRecord* SolitaireData() const override;
  void UpdateGameScore(int score) override;
  void ShowUI(int uiType) override;
  void LogEvent(std::string_view eventType, std::string_view, int, std::string_view, int, std::string_view, bool,
                std::string_view, int) override;

  void SetEndNowPanel(Tessary::Controller::UIGameEndNowPanel* panel) { _endNowPanel = panel; }

 private:
  mutable Tessary::Controller::TableMatchRecord _record;
  Platform::Ref<Tessary::Controller::UIGameEndNowPanel> _endNowPanel;
};

}  // namespace Hall
