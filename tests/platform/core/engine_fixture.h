#pragma once
// A fresh engine on the virtual clock for each test, at 60 fps.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"

namespace Platform {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Engine>(); }
  void TearDown() override { engine.reset(); }

  void Frames(int count) { engine->RunFrames(count); }

  std::unique_ptr<Engine> engine;
};

}  // namespace Platform
