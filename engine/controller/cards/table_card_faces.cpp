/*
 * Supplies the fallback face service: it finds no sprite for any name, yet still reports a set
 * name, so callers never get an empty one.
 */
#include "engine/controller/cards/table_card_faces.h"

namespace Tessary::Controller {
namespace {

class NoFaces final : public ICardShirtManager {
 public:
  Platform::SpritePtr FindCardSpriteByName(std::string_view) const override { return nullptr; }
  std::string CurrentSelectedFrontName() const override { return "front0"; }
};

}  // namespace

ICardShirtManager& ICardShirtManager::Default() {
  static NoFaces faces;
  return faces;
}

}  // namespace Tessary::Controller
