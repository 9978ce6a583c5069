/*
 * Holds the process-wide renderer pointer; Install overwrites it and never deletes the one it
 * replaces.
 */
#include "platform/ui/offscreen_renderer.h"

namespace Platform {
namespace {
OffscreenRenderer* g_current = nullptr;
}  // namespace

OffscreenRenderer* OffscreenRenderer::Current() { return g_current; }
void OffscreenRenderer::Install(OffscreenRenderer* renderer) { g_current = renderer; }

}  // namespace Platform
