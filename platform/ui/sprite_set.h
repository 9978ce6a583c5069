#pragma once
// Sprite sets: one PNG and a JSON index that cuts it into named sprites
// (rectangles, nine-slice borders, pivots). File format in content/README.md:
//   { "image": "hall.png",
//     "sprites": [ { "name": "btn_green", "rect": [x, y, w, h],
//                    "border": { "left": 12, "right": 12, "top": 10, "bottom": 10 },
//                    "pivot": [0.5, 0.5] } ] }
// Rectangles are in pixels from the image's top-left corner. The set's name is
// the index file's name without ".sprites.json".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/texture.h"

namespace Platform {

struct SpriteRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Nine-slice insets in pixels; all zero for a sprite that stretches whole.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;
  std::string setName;
  std::shared_ptr<const Texture> texture;
  SpriteRect rect;
  SpriteBorder border;
  // Pivot in the sprite's rectangle, (0, 0) bottom-left, (1, 1) top-right.
  float pivotX = 0.5f;
  float pivotY = 0.5f;

  // "set/name", the form layouts use.
  std::string Reference() const { return setName + "/" + name; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteSet {
 public:
  static constexpr std::string_view kIndexSuffix = ".sprites.json";

  // Reads the index file and the PNG it names (relative to the index's folder).
  static Result<std::shared_ptr<const SpriteSet>> LoadFile(const std::string& indexPath);
  // An index already in memory, for a picture whose size is known.
  static Result<std::shared_ptr<const SpriteSet>> Parse(std::string name, std::string_view fileName,
                                                        std::string_view indexText,
                                                        std::shared_ptr<const Texture> texture);
  // "hall.sprites.json" -> "hall"; empty when the name lacks the suffix.
  static std::string NameFromIndexFile(std::string_view fileName);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<const Texture>& Image() const { return _texture; }
  const std::vector<SpritePtr>& Sprites() const { return _sprites; }
  SpritePtr Find(std::string_view spriteName) const;
  // The sprites cut from one picture: "avator_0_0", "avator_0_1", ... for
  // "avator_0", ordered by the number after the last "_".
  std::vector<SpritePtr> SubSprites(std::string_view baseName) const;

 private:
  static Result<std::shared_ptr<const SpriteSet>> Read(ContentReader& reader, const ContentJson& json, std::string name,
                                                       std::shared_ptr<const Texture> texture);

  std::string _name;
  std::shared_ptr<const Texture> _texture;
  std::vector<SpritePtr> _sprites;
  std::map<std::string, SpritePtr, std::less<>> _byName;
};

}  // namespace Platform
