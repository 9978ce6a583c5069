#pragma once
// The pages of a variant's how-to-play pager, as authored in
// content/how_to_play/<variant>.json:
//   { "pages": [ { "preview": "howtoplay_klondike1/picture", "text": "..." } ] }
// The pictures are sprite sets in content/how_to_play/pictures/, captured
// from headless tables by scripts/capture-how-to-play (LoadPictures).
// A preview names a sprite ("set/name"); a table drawn without art (or a
// sprite that is missing) shows the page's text alone.

#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/sprite_set.h"
#include "platform/ui/ui_assets.h"

namespace Tessary::Presentation {

struct HowToPlayData {
  Platform::SpritePtr Preview;
  std::string Text;
};

struct HowToPlayDataContainer {
  std::vector<HowToPlayData> Pages;

  // The pages of `path`, their pictures from `assets` (none: no pictures).
  // A file that does not read, or a page without text, is an error naming
  // the file and the page.
  static Platform::Result<HowToPlayDataContainer> LoadFile(const std::string& path, const Platform::UiAssets* assets);
  // Adds the pages' pictures of the content folder to `assets`.
  static Platform::Status LoadPictures(Platform::UiAssets& assets);
};

}  // namespace Tessary::Presentation
