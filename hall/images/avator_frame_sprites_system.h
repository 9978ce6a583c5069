#pragma once
// The avatar frames: sheet "frame_1", frames 1-18; frame 1 stands in for a
// number below 1 or one the sheet lacks.

#include "hall/images/numbered_sprite_set.h"

namespace Hall {

class AvatorFrameSpritesSystem {
 public:
  static constexpr int FrameKey_Min = 1;
  static constexpr int FrameKey_Max = 19;  // exclusive
  static constexpr int FrameKey_Default = 1;
  static constexpr const char* kSheet = "frame_1";

  static AvatorFrameSpritesSystem& GetInstance();
  static void Reset(SheetLoader loader);

  void LoadAvatorFrames();
  bool IsLoaded() const { return _set.IsLoaded(); }

  // Before the set is in, done on its arrival.
  void SetAvatorFrame(Platform::Image* image, int frameId);
  Platform::SpritePtr Frame(int frameId) const;
  Platform::SpritePtr defaultFrame() const { return _set.Find(FrameKey_Default); }

 private:
  explicit AvatorFrameSpritesSystem(SheetLoader loader);
  static std::unique_ptr<AvatorFrameSpritesSystem>& Slot();

  SheetLoader _loader;
  NumberedSpriteSet _set;
};

}  // namespace Hall
