#pragma once
// The table panels of a match (in "OstrelPackage"): OstrelGamePanel (18,
// "OstrelGame", the Klondike table) and OstrelGameTripeaksPanel (19,
// "OstrelTripeaks"). Each builds its table on creation and is destroyed
// when the match scene ends. Under autoplay the table's bot plays it. A
// tutorial ended early takes its guide off the end window.

#include <memory>
#include <string>

#include "framework/ui/base_panel.h"
#include "hall/match/match_table.h"
#include "hall/match/match_table_bot.h"

namespace Hall {

class OstrelTablePanel : public ClientFramework::BasePanel {
 public:
  // Null until the panel is created, or when the table did not build.
  MatchTable* Table() const { return _table.get(); }
  const MatchTableBot* Bot() const { return _bot.get(); }

 protected:
  OstrelTablePanel(const char* location, const char* variant);
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::string _variant;
  std::unique_ptr<MatchTable> _table;
  std::unique_ptr<MatchTableBot> _bot;
  bool _guideHidden = false;
};

class OstrelGamePanel final : public OstrelTablePanel {
 public:
  OstrelGamePanel() : OstrelTablePanel("OstrelGame", "klondike") {}
};

class OstrelGameTripeaksPanel final : public OstrelTablePanel {
 public:
  OstrelGameTripeaksPanel() : OstrelTablePanel("OstrelTripeaks", "tripeaks") {}
};

}  // namespace Hall
