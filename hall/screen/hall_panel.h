#pragma once
// The hall's main screen (panel 13, "UIHall" in the hall package): the top
// bar, the row of views (results, lobby, gifts, clubs) the player swipes
// along or picks with the bottom tabs, and the bottom tab bar of the
// colour scheme in use. Made once per login and kept; switching views never
// destroys one, and the view shown survives a match.

#include <map>
#include <memory>

#include "framework/ui/base_panel.h"
#include "hall/screen/e_hall_views.h"
#include "hall/screen/hall_bottom_content.h"
#include "hall/screen/hall_screen_adaption.h"
#include "hall/screen/hall_standalone_event_page.h"
#include "hall/screen/hall_top_content.h"
#include "hall/screen/hall_view_content.h"
#include "hall/screen/ui_base_item.h"
#include "hall/zone/hall_panel_interface.h"

namespace Hall {

class HallPanel final : public ClientFramework::BasePanel, public IHallPanel {
 public:
  static constexpr const char* kLocation = "UIHall";
  static constexpr int Top_MaxDown = HallScreenAdaption::Top_MaxDown;
  static constexpr int Bottom_MaxUp = HallScreenAdaption::Bottom_MaxUp;
  static constexpr float ViewWidth = 1242.0f;

  // The bars' and the view row's heights after adaption (the small-game
  // hall takes its top bar's height from TopSize).
  static inline float TopSize = 0.0f;
  static inline float BottomSize = 0.0f;
  static inline float ViewSize = 0.0f;

  HallPanel();
  ~HallPanel() override;

  void GameStart(EGameStartType startType) override;
  void BackFromGame() override;

  EHallViews NowUIType() const { return static_cast<EHallViews>(uiTypeNow); }
  // Through HallViewScroll, so every view hears of the switch.
  void SwitchLobbyView() { SwitchView(EHallViews::Lobby); }
  void SwitchClubsView() { SwitchView(EHallViews::Clubs); }
  void SwitchLobbyViewNoAnimation();
  void HandleHallViewScroll(int type);

  Platform::SceneObject* DiamondIconTrans() const { return topContent.DiamondIcon(); }
  Platform::SceneObject* CreditsIconTrans() const { return topContent.CreditsIcon(); }
  Platform::SceneObject* GetMenuIcon() const { return topContent.MenuIcon(); }
  Platform::SceneObject* GetHallTopTrans() const { return topContent.Root(); }
  UIBaseItem* View(EHallViews type) const;
  HallTopContent& Top() { return topContent; }
  HallBottomContent& Bottom() { return bottomContent; }
  HallViewContent& Views() { return viewContent; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SwitchView(EHallViews view);
  void UIAdaption();
  void CreateViews();
  std::unique_ptr<UIBaseItem> MakeView(EHallViews type);
  void Subscribe(bool on);
  void HandleUserDataUpdate();
  void HandleLoginOff();

  HallViewContent viewContent;
  HallTopContent topContent;
  HallBottomContent bottomContent;
  std::map<EHallViews, std::unique_ptr<UIBaseItem>> _views;
  // With the drop game standalone: the results view's event page.
  std::unique_ptr<HallStandaloneEventPage> _standaloneEvents;
  int uiTypeNow = static_cast<int>(DefaultView);
  bool _subscribed = false;
};

}  // namespace Hall
