// The null display: frames go nowhere. For tests and tools that run scenes
// without looking at them; it keeps the monospace text estimate.

#include "platform/sdl/internal/displays.h"

namespace Platform::Internal {
namespace {

class NullDisplay final : public Display {
 public:
  explicit NullDisplay(Vector2 size) : _size(size) {}
  DisplayKind kind() const override { return DisplayKind::Null; }
  Vector2 size() const override { return _size; }
  void Render(const Scene&) override {}
  Result<RgbaImage> CaptureLastFrame() override { return Result<RgbaImage>::Fail("the null display draws nothing"); }

 private:
  Vector2 _size;
};

}  // namespace

Result<std::unique_ptr<Display>> CreateNullDisplay(const DisplayOptions& options) {
  return std::unique_ptr<Display>(
      std::make_unique<NullDisplay>(Vector2{static_cast<float>(options.width), static_cast<float>(options.height)}));
}

}  // namespace Platform::Internal
