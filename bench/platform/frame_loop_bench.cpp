// The frame loop's hot paths: one frame of a busy scene, and routines
// started and finished in bulk. Allocations are counted by replacing the
// global operator new, so "allocs/frame" shows that a steady frame allocates
// nothing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/core/engine.h"
#include "platform/core/tweens.h"

namespace {
std::size_t g_allocations = 0;
}  // namespace

// Replacing the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Platform {
namespace {

// Something for Update to do on every object that has one.
class Spinner final : public Behaviour {
 public:
  void Update() override { ++_frames; }

 private:
  int _frames = 0;
};

Routine WaitLong() { co_await WaitSeconds(1e6); }

Routine OneFrame() { co_await NextFrame(); }

// 2,000 objects: 40 panels of 49 cards, a quarter of them with a behaviour;
// 500 cards in endless yoyo tweens; 500 routines waiting.
void BM_FrameOfBusyScene(benchmark::State& state) {
  Engine engine;
  int made = 0;
  int tweens = 0;
  for (int p = 0; p < 40; ++p) {
    SceneObject& panel = SceneObject::Create("Panel");
    ++made;
    for (int c = 0; c < 49; ++c, ++made) {
      SceneObject& card = SceneObject::Create("Card", &panel);
      if (made % 4 == 0) card.AddComponent<Spinner>();
      if (tweens < 500 && made % 3 == 0) {
        AnchorMoveTo(card, {300, 200}, 0.5).SetLoops(-1, LoopType::Yoyo);
        ++tweens;
      }
    }
  }
  for (int r = 0; r < 500; ++r) StartRoutine(WaitLong());
  engine.RunFrames(2);  // starts, first tween steps
  const std::size_t before = g_allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Step();
    ++frames;
  }
  state.counters["objects"] = made;
  state.counters["tweens"] = static_cast<double>(engine.tweens().ActiveCount());
  state.counters["routines"] = static_cast<double>(engine.routines().Count());
  state.counters["allocs/frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

// Start 10,000 routines and run the frame in which they all finish.
void BM_StartAndComplete10000Routines(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    for (int i = 0; i < 10'000; ++i) StartRoutine(OneFrame());
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_StartAndComplete10000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
