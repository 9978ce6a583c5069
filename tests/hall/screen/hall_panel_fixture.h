#pragma once
// The hall panel on the virtual clock: the UI root, a panel manager loading
// the hall package's layouts from the content tree, and pointer input in
// screen pixels from the top left (the screen is the design size unless a
// test asks for another height).

#include <gtest/gtest.h>

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/screen/hall_panel.h"
#include "hall/zone/game_zone.h"
#include "platform/core/input.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall::Testing {

class HallPanelTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {}
  void TearDown() override {
    hall = nullptr;
    Stop();
    ClientFramework::UniEvent::Shutdown();
    GameZone::Reset();
  }

  void OpenHall(float height = 2208.0f) {
    GameZone::Reset();
    Start({1242.0f, height});
    contentLoader->AddPackage(GameAssets::Package_Hall(), ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    hall = manager->ShowUI<HallPanel>(ClientFramework::UIType::UIHall);
    ASSERT_NE(hall, nullptr);
    hall->GameStart(EGameStartType::Login);
    Frames(1);
  }

  void Press(float x, float y) { Send(Platform::InputEvent::PointerDown({x, y})); }
  void MoveTo(float x, float y) { Send(Platform::InputEvent::PointerMove({x, y})); }
  void Release(float x, float y) { Send(Platform::InputEvent::PointerUp({x, y})); }
  void Send(Platform::InputEvent event) {
    engine->input().Push(std::move(event));
    Frames(1);
  }
  // Long enough for a view move (0.2 s) to end.
  void Settle() { Frames(20); }

  Platform::SceneObject& Child(std::string_view path) {
    Platform::SceneObject* found = hall->GetChildGo(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  HallPanel* hall = nullptr;
};

}  // namespace Hall::Testing
