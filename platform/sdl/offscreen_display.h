#pragma once
// The off-screen renderer of the SDL backend: a software surface of the
// asked size and its own painter per call, so it needs no video driver and
// leaves the window's textures alone.

#include <memory>

#include "platform/ui/offscreen_renderer.h"

namespace Platform {

std::unique_ptr<OffscreenRenderer> CreateSoftwareOffscreenRenderer();

// Installs a software renderer for as long as it lives.
class ScopedOffscreenRenderer {
 public:
  ScopedOffscreenRenderer() : _renderer(CreateSoftwareOffscreenRenderer()) { OffscreenRenderer::Install(_renderer.get()); }
  ~ScopedOffscreenRenderer() {
    if (OffscreenRenderer::Current() == _renderer.get()) OffscreenRenderer::Install(nullptr);
  }
  ScopedOffscreenRenderer(const ScopedOffscreenRenderer&) = delete;
  ScopedOffscreenRenderer& operator=(const ScopedOffscreenRenderer&) = delete;

 private:
  std::unique_ptr<OffscreenRenderer> _renderer;
};

}  // namespace Platform
