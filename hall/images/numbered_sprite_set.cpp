/*
 * Turns a picture sheet into a map from number to sprite and holds back the assignments that need
 * it until the sheet is in. Load hands the sheet name to a loader, whose answer goes to Fill; Fill
 * builds the pool and then runs what WhenLoaded has queued. The loader's answer is bound to the
 * set's address, so the set must stay in place until the answer has come.
 */
#include "hall/images/numbered_sprite_set.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace Hall {
namespace {

// The number after the last "_", or -1.
int TrailingNumber(const std::string& name) {
  const std::size_t underscore = name.rfind('_');
  // A name without "_", or ending in one, has no number.
  if (underscore == std::string::npos || underscore + 1 == name.size()) return -1;
  int number = -1;
  const char* first = name.data() + underscore + 1;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // The whole tail must be a number: "avator_0_12" gives 12, "avator_0_12b" stops at the "b" and
  // gives -1.
  return error == std::errc() && end == last ? number : -1;
}

}  // namespace

SheetLoader GeneratedSheetLoader() {
  return [](const std::string& sheet, std::function<void(std::shared_ptr<const Platform::SpriteSet>)> done) {
    auto folder = Platform::Resources::Find(Platform::Resource::GeneratedContent);
    if (!folder) {
      Platform::Log::Error("Sprites", folder.error());
      done(nullptr);
      return;
    }
    auto set = Platform::SpriteSet::LoadFile((*folder / "sprites" / (sheet + ".sprites.json")).string());
    if (!set) {
      Platform::Log::Error("Sprites", set.error());
      done(nullptr);
      return;
    }
    done(*set);
  };
}

void ShowSprite(Platform::RawImage& target, const Platform::Sprite& sprite) {
  target.SetTexture(sprite.texture);
  // Guards the divisions below; a null texture has already been set by then, which drops the
  // previous picture.
  if (!sprite.texture || sprite.texture->width <= 0 || sprite.texture->height <= 0) return;
  // In a 100 x 200 texture, a sprite at x 10, y 20, sized 30 x 40, gets u 0.1, v 1 - 60/200 = 0.7,
  // width 0.3, height 0.2.
  const float w = static_cast<float>(sprite.texture->width), h = static_cast<float>(sprite.texture->height);
  // Sprite rectangles count from the top left, uv from the bottom left.
  target.SetUvRect({sprite.rect.x / w, 1.0f - (sprite.rect.y + sprite.rect.height) / h, sprite.rect.width / w,
                    sprite.rect.height / h});
}

void NumberedSpriteSet::Load(const SheetLoader& loader) {
  if (_requested) return;
  _requested = true;
  loader(_sheet, [this](std::shared_ptr<const Platform::SpriteSet> set) { Fill(set); });
}

void NumberedSpriteSet::Fill(const std::shared_ptr<const Platform::SpriteSet>& set) {
  if (!set) {
    Platform::Log::Error("Sprites", "Default Avator Error : null = AssetsOperationHandle (", _sheet, ")");
    return;
  }
  if (set->Sprites().empty()) {
    Platform::Log::Error("Sprites", "Default Avator Error : null = AllAssetObjects (", _sheet, ")");
    return;
  }
  _pool.clear();
  for (int number : _numbers) {
    for (const Platform::SpritePtr& sprite : set->Sprites()) {
      // The first sprite in sheet order wins when two names end in the same number.
      if (TrailingNumber(sprite->name) == number) {
        _pool.emplace(number, sprite);
        break;
      }
    }
    if (_logMissing && !_pool.contains(number)) Platform::Log::Warning("Sprites", "[", number, "]___result = null");
  }
  _loaded = true;
  // _loaded is already true and the queue is moved out first, so an assignment that calls
  // WhenLoaded again runs at once and does not change the list being walked.
  auto pending = std::move(_poolSuccessCall);
  _poolSuccessCall.clear();
  for (auto& assign : pending) assign();
}

Platform::SpritePtr NumberedSpriteSet::Find(int number) const {
  const auto found = _pool.find(number);
  return found == _pool.end() ? nullptr : found->second;
}

void NumberedSpriteSet::WhenLoaded(std::function<void()> assign) {
  if (_loaded) {
    assign();
  } else {
    _poolSuccessCall.push_back(std::move(assign));
  }
}

}  // namespace Hall
