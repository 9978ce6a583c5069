/*
 * Serves avatar frames from one sprite set, which LoadAvatorFrames fills through the stored
 * loader. GetInstance builds the instance with the generated loader unless Reset has already put
 * one in the slot. SetAvatorFrame hands its work to the set, so it may be called before the load.
 */
#include "hall/images/avator_frame_sprites_system.h"

namespace Hall {
namespace {

std::vector<int> FrameNumbers() {
  std::vector<int> numbers;
  for (int n = AvatorFrameSpritesSystem::FrameKey_Min; n < AvatorFrameSpritesSystem::FrameKey_Max; ++n) {
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace

std::unique_ptr<AvatorFrameSpritesSystem>& AvatorFrameSpritesSystem::Slot() {
  static std::unique_ptr<AvatorFrameSpritesSystem> instance;
  return instance;
}

AvatorFrameSpritesSystem& AvatorFrameSpritesSystem::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AvatorFrameSpritesSystem(GeneratedSheetLoader()));
  return *slot;
}

void AvatorFrameSpritesSystem::Reset(SheetLoader loader) {
  Slot().reset(new AvatorFrameSpritesSystem(std::move(loader)));
}

AvatorFrameSpritesSystem::AvatorFrameSpritesSystem(SheetLoader loader)
    : _loader(std::move(loader)), _set(kSheet, FrameNumbers(), false) {}

void AvatorFrameSpritesSystem::LoadAvatorFrames() { _set.Load(_loader); }

Platform::SpritePtr AvatorFrameSpritesSystem::Frame(int frameId) const {
  // Number 0 looks up frame 1 directly, while 40 misses here and gets frame 1 below. Null comes
  // back when frame 1 is missing too.
  Platform::SpritePtr frame = _set.Find(frameId < FrameKey_Min ? FrameKey_Default : frameId);
  return frame ? frame : defaultFrame();
}

void AvatorFrameSpritesSystem::SetAvatorFrame(Platform::Image* image, int frameId) {
  if (image == nullptr) return;
  // The element may be gone when the set arrives, so the callback checks a Ref.
  Platform::Ref<Platform::Image> ref(image);
  _set.WhenLoaded([this, ref, frameId] {
    Platform::Image* live = ref.Get();
    if (live == nullptr) return;
    if (Platform::SpritePtr frame = Frame(frameId)) live->SetSprite(frame);
  });
}

}  // namespace Hall
