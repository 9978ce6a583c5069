#pragma once
// The keys a desktop player plays a table with: Ctrl+Z undoes, H hints,
// Space or Enter taps the stock, Escape opens the end-now panel (and, while
// it shows, closes it to play on; a table in a menu of tables is given an
// Escape action instead, which leaves it for the menu; pages shown over the
// table, such as how to play, take the press first and close). Nothing but
// Escape acts while the table is paused or its match has ended. Fullscreen (F11, Alt+Enter) belongs to
// the window, not the table.

#include <functional>

#include "platform/core/component.h"

namespace Tessary::Controller {

class CardLogic;
class GameManager;
class HintManager;
class UIGameEndNowPanel;

class TableKeys final : public Platform::Behaviour {
 public:
  // The table the keys play; the hint manager and the panel may be null.
  void Attach(GameManager& manager, CardLogic& logic, HintManager* hints, UIGameEndNowPanel* panel);
  // What Escape does when the end-now panel is not showing, in place of opening it.
  void SetEscapeAction(std::function<void()> action) { _escapeAction = std::move(action); }
  // Pages over the table that Escape closes before anything else; `overlay`
  // answers whether it took the press (it was showing).
  void SetEscapeOverlay(std::function<bool()> overlay) { _escapeOverlay = std::move(overlay); }

  void Update() override;
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TableKeys>(*this); }

 private:
  void Escape();
  void TapStock();
  Platform::Ref<GameManager> _manager;
  Platform::Ref<CardLogic> _logic;
  Platform::Ref<HintManager> _hints;
  Platform::Ref<UIGameEndNowPanel> _panel;
  std::function<void()> _escapeAction;
  std::function<bool()> _escapeOverlay;
};

}  // namespace Tessary::Controller
