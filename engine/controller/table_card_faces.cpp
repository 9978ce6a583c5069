/*
 * Supplies a built-in card face lookup that needs no setup: a sprite name comes back unchanged and
 * the selected front is always "front0".
 */
#include "engine/controller/table_card_faces.h"

namespace Tessary::Controller {
namespace {

class NamedFaces final : public ICardShirtManager {
 public:
  std::string FindCardSpriteByName(std::string_view spriteName) const override { return std::string(spriteName); }
  std::string CurrentSelectedFrontName() const override { return "front0"; }
};

}  // namespace

ICardShirtManager& ICardShirtManager::Default() {
  static NamedFaces faces;
  return faces;
}

}  // namespace Tessary::Controller
