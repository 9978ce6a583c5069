/*
 * Works out which slots lie under which from the cards' outlines, stores the result in each slot's
 * OverlapsId, and colours the cards by it. Initialize has to measure the card first, since with a
 * zero size every outline is empty and no overlap is found. UpdateOverlapsForCard only adds ids,
 * so after a card has moved away, stale ones go only through RemoveCardOverlapping or
 * ClearCardOverlaps. VisualizeOverlappedCards reads the lists and measures nothing itself.
 */
#include "tools/layout_editor/overlaping_tool.h"

#include <algorithm>
#include <memory>

namespace Tessary::Controller {
namespace {

constexpr float kNoArea = 0.0001f;

struct Box {
  float left, right, bottom, top;
  bool Empty() const { return right - left < kNoArea || top - bottom < kNoArea; }
};

// The drop test's outline of a card whose pivot lies at `at`.
Box TestBox(Platform::Vector2 at, Platform::Vector2 pivot, float w, float h) {
  // With w = 100, h = 200, a pivot of (0.5, 0.5) and `at` = (0, 0), the box runs from -40 to 40
  // across and from -90 to 90 up.
  return {at.x - w * pivot.x + 0.1f * w, at.x + w * (1.0f - pivot.x) - 0.1f * w, at.y - h * pivot.y + 0.05f * h,
          at.y + h * (1.0f - pivot.y) - 0.05f * h};
}

}  // namespace

void OverlapingTool::Initialize() {
  // Without a reference rectangle the size measured earlier stays in force.
  if (!CorrectlyDeckRect) return;
  CorrectlyDeckRect->transform().GetWorldCorners(_corners);
  Platform::Vector3 bottomLeft = _corners[0];
  Platform::Vector3 topRight = _corners[2];
  if (CardsSpace) {
    bottomLeft = CardsSpace->transform().InverseTransformPoint(bottomLeft);
    topRight = CardsSpace->transform().InverseTransformPoint(topRight);
  }
  _deckWidth = topRight.x - bottomLeft.x;
  _deckHeight = topRight.y - bottomLeft.y;
}

Platform::Vector2 OverlapingTool::PositionInSpace(const LayoutCard& card) const {
  const Platform::Vector3 local = card.Rect()->localPosition();
  return {local.x, local.y};
}

void OverlapingTool::UpdateOverlapsForCard(const std::vector<Platform::Ref<LayoutCard>>& cards) {
  _placed.clear();
  for (const Platform::Ref<LayoutCard>& each : cards) {
    LayoutCard* card = each.Get();
    if (card == nullptr || !card->CardInfo) continue;
    _placed.push_back({card, PositionInSpace(*card), card->Rect()->pivot()});
  }
  // Highest layer number first. The sort is stable and a list takes ids from one layer only, so
  // ids added in one pass follow the order of `cards`.
  std::stable_sort(_placed.begin(), _placed.end(),
                   [](const Placed& a, const Placed& b) { return a.card->CardInfo->Layer > b.card->CardInfo->Layer; });
  const float w = _deckWidth, h = _deckHeight;
  for (const Placed& a : _placed) {
    CardPositionInfo& above = *a.card->CardInfo;
    const Box own = TestBox(a.at, a.pivot, w, h);
    if (own.Empty()) continue;
    for (const Placed& b : _placed) {
      if (b.card == a.card) continue;
      // Both boxes use A's pivot.
      const Box other = TestBox(b.at, a.pivot, w, h);
      // The comparisons are strict, so boxes that share just an edge go on to the layer test.
      if (other.bottom > own.top || other.top < own.bottom || other.left > own.right || other.right < own.left)
        continue;
      CardPositionInfo& below = *b.card->CardInfo;
      // Created before the layer test, so a card meeting another on any layer gets a list, perhaps
      // an empty one. A card that meets none may keep a null list.
      if (!below.OverlapsId) below.OverlapsId = std::make_shared<std::vector<std::int32_t>>();
      // A card on layer 2 is listed by cards on layer 3, not by those on layer 4, even where the
      // outlines meet.
      if (below.Layer != above.Layer + 1) continue;
      std::vector<std::int32_t>& list = *below.OverlapsId;
      if (std::find(list.begin(), list.end(), above.Id) == list.end()) list.push_back(above.Id);
    }
  }
}

void OverlapingTool::RemoveCardOverlapping(const std::vector<Platform::Ref<LayoutCard>>& cards, std::int32_t id) {
  for (const Platform::Ref<LayoutCard>& each : cards) {
    LayoutCard* card = each.Get();
    if (card == nullptr || !card->CardInfo || !card->CardInfo->OverlapsId) continue;
    std::vector<std::int32_t>& list = *card->CardInfo->OverlapsId;
    // Edits the list in place, so every holder of this shared list sees the id go.
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    card->UpdateInfo();
  }
}

void OverlapingTool::ClearCardOverlaps(LayoutCard& card) {
  if (!card.CardInfo) return;
  // Replaces the list instead of emptying it, so another holder of the old one keeps its ids.
  card.CardInfo->OverlapsId = std::make_shared<std::vector<std::int32_t>>();
  card.UpdateInfo();
}

void OverlapingTool::VisualizeOverlappedCards(const std::vector<Platform::Ref<LayoutCard>>& cards) const {
  for (const Platform::Ref<LayoutCard>& each : cards) {
    LayoutCard* card = each.Get();
    if (card == nullptr || !card->CardInfo) continue;
    const bool overlapped = card->CardInfo->OverlapsId && !card->CardInfo->OverlapsId->empty();
    if (card->Img) {
      card->Img->SetSprite(overlapped ? OverlappedSprite : NotOverlappedSprite);
      card->Img->SetColor(overlapped ? OverlappedCardColor : NotOverlappedCardColor);
    }
    if (card->Info) card->Info->SetColor(overlapped ? OverlappedInfoColor : NotOverlappedInfoColor);
    card->UpdateInfo();
  }
}

}  // namespace Tessary::Controller
