#include "variants/klondike/klondike_card.h"

#include <array>

#include "engine/controller/card_logic.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"

namespace Tessary::Controller {

void KlondikeCard::InitWithNumber(int cardNum) {
  SetNumbering(cardNum);
  CardStatus = 0;
  UpdateCardImg();
}

void KlondikeCard::OnTapToPlace() {
  CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  IHintManager& hints = logic->HintManagerComponent.Use();
  if (IsDraggable && !hints.IsHasHintForCard(*this)) Shake();
  hints.HintAndSetByClick(*this);
}

void KlondikeCard::Shake() {
  // Eight short turns about the screen axis, settling back at 0.
  static constexpr std::array<float, 8> kAngles{2.0f, -6.9f, -0.5f, 2.2f, 0.0f, -1.0f, -2.0f, 0.0f};
  Platform::Sequence& shake = Platform::NewSequence();
  for (const float angle : kAngles) shake.Append(Platform::RotateTo(sceneObject(), {0.0f, 0.0f, angle}, 0.05));
  shake.SetTarget(sceneObject());
}

}  // namespace Tessary::Controller
