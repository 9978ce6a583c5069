#pragma once
// Packs drawn sprites into one picture and writes it with its index, in the
// sprite-set format of content/README.md ("<set>.png" + "<set>.sprites.json").

#include <string>
#include <vector>

#include "content/generators/art/canvas.h"
#include "platform/core/result.h"

namespace ArtGen {

struct NineSlice {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct NamedSprite {
  std::string name;
  Canvas canvas;
  NineSlice border;  // all zero: the sprite stretches whole
};

Platform::Status WriteSpriteSet(const std::string& folder, const std::string& setName,
                                const std::vector<NamedSprite>& sprites);

}  // namespace ArtGen
