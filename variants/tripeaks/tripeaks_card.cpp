#include "variants/tripeaks/tripeaks_card.h"

#include <algorithm>

#include "engine/controller/card_logic.h"
#include "platform/core/tweens.h"

namespace Tessary::Controller {

bool TripeaksCard::OverlapsById(std::int32_t id) const {
  return Info->OverlapsId && std::find(Info->OverlapsId->begin(), Info->OverlapsId->end(), id) != Info->OverlapsId->end();
}

void TripeaksCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  CardStatus = 0;
  UpdateCardImg();
}

void TripeaksCard::OnTapToPlace() {
  CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  IHintManager& hints = logic->HintManagerComponent.Use();
  if (IsDraggable && !hints.IsHasHintForCard(*this)) Shake();
  hints.HintAndSetByClick(*this);
}

void TripeaksCard::Shake() {
  static constexpr float kAngles[] = {2.0f, -6.9f, -0.5f, 2.2f, 0.0f, -1.0f, -2.0f, 0.0f};
  Platform::Sequence& shake = Platform::NewSequence();
  for (float angle : kAngles) shake.Append(Platform::RotateTo(sceneObject(), {0.0f, 0.0f, angle}, 0.05));
  shake.SetTarget(sceneObject());
}

bool TripeaksCardExtensions::OverlapsAlreadyInWaste(const TripeaksCard& card, const std::set<std::int32_t>& idsInWaste) {
  if (!card.Info->OverlapsId) return true;
  return std::all_of(card.Info->OverlapsId->begin(), card.Info->OverlapsId->end(),
                     [&](std::int32_t id) { return idsInWaste.contains(id); });
}

}  // namespace Tessary::Controller
