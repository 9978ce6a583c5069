#pragma once
// A fresh engine on the virtual clock for each widget test, at 60 fps, with
// the scene at the design size and scale 1 unless a test changes them.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/ui/language_table.h"

namespace Platform {

class UiEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>();
    Localization::Reset();
  }
  void TearDown() override {
    engine.reset();
    Localization::Reset();
  }

  void Frames(int count) { engine->RunFrames(count); }
  Scene& scene() { return engine->scene(); }

  std::unique_ptr<Engine> engine;
};

}  // namespace Platform
