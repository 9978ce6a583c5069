/*
 * Turns a JSON object's list of pages into texts with optional sprites. A malformed page fails the
 * whole load, so no partial container is returned, while a picture that is not found only logs a
 * warning and its page stays. LoadPictures fills the assets that LoadFile searches, so it has to
 * run first for previews kept in that folder.
 */
#include "presentation/how_to_play/how_to_play_data.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace Tessary::Presentation {

Platform::Result<HowToPlayDataContainer> HowToPlayDataContainer::LoadFile(const std::string& path,
                                                                          const Platform::UiAssets* assets) {
  using Loaded = Platform::Result<HowToPlayDataContainer>;
  std::ifstream file(path, std::ios::binary);
  if (!file) return Loaded::Fail(path + ": cannot be read");
  // With exceptions off, malformed JSON comes back as a discarded value, which the next check
  // turns into a failure.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("pages") || !json["pages"].is_array())
    return Loaded::Fail(path + ": not an object with a list of pages");
  HowToPlayDataContainer container;
  for (std::size_t i = 0; i < json["pages"].size(); ++i) {
    const nlohmann::json& page = json["pages"][i];
    // The index counts from zero, so the second page is reported as /pages/1.
    const std::string where = path + ": /pages/" + std::to_string(i);
    if (!page.is_object() || !page.contains("text") || !page["text"].is_string())
      return Loaded::Fail(where + ": a page needs a text");
    HowToPlayData data;
    data.Text = page["text"].get<std::string>();
    if (page.contains("preview")) {
      if (!page["preview"].is_string()) return Loaded::Fail(where + "/preview: not a sprite name");
      // Without assets a preview is still checked for being a string, but not looked up.
      if (assets != nullptr) {
        const std::string reference = page["preview"].get<std::string>();
        data.Preview = assets->FindSprite(reference);
        if (!data.Preview) Platform::Log::Warning("HowToPlay", where, ": no picture \"", reference, "\"");
      }
    }
    container.Pages.push_back(std::move(data));
  }
  return container;
}

}  // namespace Tessary::Presentation

namespace Tessary::Presentation {

Platform::Status HowToPlayDataContainer::LoadPictures(Platform::UiAssets& assets) {
  return assets.LoadFolder((Platform::Paths::ContentPath() / "how_to_play" / "pictures").string());
}

}  // namespace Tessary::Presentation
