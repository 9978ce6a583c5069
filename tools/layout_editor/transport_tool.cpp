/*
 * Drags a slot card with the pointer and stores its position in the slot record. SetCard fixes the
 * borders and the grab offset, then Update calls Follow, which moves the helper rectangle in world
 * space and copies its anchored position to the card. Drags and direct placement both end in
 * SetCardAnchoredPos, which keeps card and record equal.
 */
#include "tools/layout_editor/transport_tool.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {

void TransportTool::SetCard(LayoutCard& card) {
  if (BordersArea) {
    const Platform::Rect area = BordersArea->transform().WorldRect();
    SetBorders({area.x, area.x + area.width}, {area.y, area.y + area.height});
  }
  Card = &card;
  // Measured from where the pointer took hold of the card, so the card stays
  // under that point instead of trailing the pointer by the drag threshold.
  Platform::Engine& engine = Platform::Engine::Current();
  const Platform::PointerEventData* pointer = engine.eventSystem().Pointer(0);
  Platform::Vector3 grabbed = PointerWorld();
  if (pointer != nullptr && pointer->pressed) {
    const Platform::Vector2 press = engine.scene().ScreenToWorld(pointer->pressPosition);
    grabbed = {press.x, press.y, 0.0f};
  }
  // Pressing at x = 105 on a card at 100 gives an offset of 5, so a pointer at 125 puts the card
  // at 120.
  _offsetBetweenCardCenterAndMouse = grabbed - card.Rect()->position();
}

void TransportTool::SetPosition(LayoutCard* card, Platform::Vector2 position) {
  if (card == nullptr) {
    Platform::Log::Error(kLayoutEditorTag, "Has no card for transport. Select first.");
    return;
  }
  SetCardAnchoredPos(*card, position);
}

void TransportTool::SetCardAnchoredPos(LayoutCard& card, Platform::Vector2 position) {
  // The cast cuts toward zero: 12.9 becomes 12 and -12.9 becomes -12.
  const Vector2Int whole{static_cast<int>(position.x), static_cast<int>(position.y)};
  card.Rect()->SetAnchoredPosition({static_cast<float>(whole.x), static_cast<float>(whole.y)});
  if (card.CardInfo) card.CardInfo->AnchoredPos = CardPosition(whole);
  card.UpdateInfo();
}

void TransportTool::Update() { Follow(); }

void TransportTool::Follow() {
  // Makes Update idle between drags, when no card is held.
  if (!Card || !Rect) return;
  const Platform::Vector3 target = PointerWorld() - _offsetBetweenCardCenterAndMouse;
  const float x = std::clamp(std::trunc(target.x), _bordersX.first, _bordersX.second);
  const float y = std::clamp(std::trunc(target.y), _bordersY.first, _bordersY.second);
  Platform::RectTransform& follower = Rect->transform();
  follower.SetPosition({x, y, follower.position().z});
  // Read back after the world position is set, which turns screen pixels into the layout's own
  // units.
  SetCardAnchoredPos(*Card, follower.anchoredPosition());
}

Platform::Vector3 TransportTool::PointerWorld() const {
  Platform::Engine& engine = Platform::Engine::Current();
  const Platform::Vector2 world = engine.scene().ScreenToWorld(engine.input().pointerPosition());
  return {world.x, world.y, 0.0f};
}

}  // namespace Tessary::Controller
