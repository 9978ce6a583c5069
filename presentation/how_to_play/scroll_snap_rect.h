#pragma once
// A paging scroll view: on the object of a ScrollRect whose content holds
// one child per page, it lays the pages out side by side, one view wide (or
// high), and snaps to a page when a drag ends. A quick short drag (under
// fastSwipeThresholdTime, longer than fastSwipeThresholdDistance, shorter
// than a page) turns the page; any other drag settles on the nearest page.
// The left arrow hides on the first page and the right arrow on the last.
//
//   { "kind": "Behaviour", "type": "ScrollSnapRect",
//     "fields": { "leftArrow": "../Left", "rightArrow": "../Right" } }

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Platform {
class ScrollRect;
}

namespace Tessary::Presentation {

class ScrollSnapRect final : public Platform::Behaviour,
                             public Platform::IBeginDragHandler,
                             public Platform::IEndDragHandler {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10.0f;
  Platform::Ref<Platform::SceneObject> LeftArrow;
  Platform::Ref<Platform::SceneObject> RightArrow;

  // "startingPage", "fastSwipeThresholdTime", "fastSwipeThresholdDistance",
  // "decelerationRate", "leftArrow", "rightArrow".
  void ReadLayoutFields(const Platform::LayoutFields& fields);

  // Counts the content's pages, lays them out and shows startingPage.
  void Initialize();
  // Shows page `index` (clamped) at once.
  void SetPage(int index);
  // Glides to page `index` (clamped).
  void LerpToPage(int index);
  void NextScreen();
  void PreviousScreen();
  // The page whose position is nearest the content's; the current page on a tie.
  int GetNearestPage() const;

  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return _pageCount; }
  bool IsLerping() const { return _lerp; }
  bool IsHorizontal() const { return _horizontal; }

  void OnBeginDrag(Platform::PointerEventData& event) override;
  void OnEndDrag(Platform::PointerEventData& event) override;
  // A click on an arrow turns the page.
  void Awake() override;
  void Update() override;
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ScrollSnapRect>(*this); }

 private:
  void SetPagePositions();
  void ShowArrows();
  Platform::Vector2 ContentPosition() const;
  void SetContentPosition(Platform::Vector2 position);
  // The drag's length along the paging axis: start minus end.
  float DragLength() const;

  bool _wired = false;
  int _fastSwipeThresholdMaxLimit = 0;
  Platform::Ref<Platform::ScrollRect> _scrollRectComponent;
  Platform::Ref<Platform::SceneObject> _container;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  Platform::Vector2 _lerpTo;
  std::vector<Platform::Vector2> _pagePositions;
  bool _dragging = false;
  float _timeStamp = 0;
  Platform::Vector2 _startPosition;
};

}  // namespace Tessary::Presentation
