#pragma once
// A picture sheet whose pictures carry their number after the last "_" of
// their name ("avator_0_12", "frame_1_3"), loaded once, with the assignments
// asked for before it arrived kept and performed on arrival. The avatar and
// the frame sets are two of these.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/sprite_set.h"

namespace Hall {

// Loads a sheet by name and answers once, with none when it is missing.
using SheetLoader =
    std::function<void(const std::string& sheet, std::function<void(std::shared_ptr<const Platform::SpriteSet>)>)>;

// The build's generated sheets (generated-content/sprites), answered at once.
SheetLoader GeneratedSheetLoader();

// Shows a sprite of a sheet in a raw picture element.
void ShowSprite(Platform::RawImage& target, const Platform::Sprite& sprite);

class NumberedSpriteSet {
 public:
  // `numbers` in the order they are looked for; `logMissing` logs a number
  // with no picture.
  NumberedSpriteSet(std::string sheet, std::vector<int> numbers, bool logMissing)
      : _sheet(std::move(sheet)), _numbers(std::move(numbers)), _logMissing(logMissing) {}

  // Asks `loader` for the sheet; a second call does nothing.
  void Load(const SheetLoader& loader);
  bool IsLoaded() const { return _loaded; }
  // The picture of `number`, or none.
  Platform::SpritePtr Find(int number) const;

  // Runs `assign` now when the set is in, else when it arrives.
  void WhenLoaded(std::function<void()> assign);

  // Takes a loaded sheet (the loader's answer).
  void Fill(const std::shared_ptr<const Platform::SpriteSet>& set);

 private:
  std::string _sheet;
  std::vector<int> _numbers;
  bool _logMissing;
  bool _requested = false;
  bool _loaded = false;
  std::map<int, Platform::SpritePtr> _pool;
  std::vector<std::function<void()>> _poolSuccessCall;
};

}  // namespace Hall
