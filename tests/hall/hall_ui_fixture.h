#pragma once
// The hall's panels on the virtual clock: the UI root, a panel manager
// loading the hall package's layouts from the content tree, the pools, and
// pointer input in screen pixels from the top left (the screen is the
// design size unless a test asks for another height).

#include <gtest/gtest.h>

#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "hall/boot/game_assets.h"
#include "hall/pooling/uni_pooling.h"
#include "hall/zone/game_zone.h"
#include "platform/core/input.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Hall::Testing {

class HallUiTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {}
  void TearDown() override {
    Stop();
    ClientFramework::UniEvent::Shutdown();
    GameZone::Reset();
  }

  void StartHall(float height = 2208.0f) {
    GameZone::Reset();
    Start({1242.0f, height});
    ASSERT_TRUE(assets.LoadFolder(std::string(FENNIC_TEST_BINARY_DIR) + "/generated-content/sprites").ok());
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    ASSERT_TRUE(ClientFramework::UniSingleton::CreateSingleton<UniPooling>());
  }

  void Press(float x, float y) { Send(Platform::InputEvent::PointerDown({x, y})); }
  void MoveTo(float x, float y) { Send(Platform::InputEvent::PointerMove({x, y})); }
  void Release(float x, float y) { Send(Platform::InputEvent::PointerUp({x, y})); }
  void Send(Platform::InputEvent event) {
    engine->input().Push(std::move(event));
    Frames(1);
  }
};

}  // namespace Hall::Testing
