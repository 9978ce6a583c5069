#pragma once
// The hall panel (13) started as after a login, on the hall fixture.

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "hall/screen/hall_panel.h"
#include "tests/hall/hall_ui_fixture.h"

namespace Hall::Testing {

class HallPanelTest : public HallUiTest {
 protected:
  void TearDown() override {
    hall = nullptr;
    HallUiTest::TearDown();
  }

  void OpenHall(float height = 2208.0f) {
    StartHall(height);
    hall = manager->ShowUI<HallPanel>(ClientFramework::UIType::UIHall);
    ASSERT_NE(hall, nullptr);
    hall->GameStart(EGameStartType::Login);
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
