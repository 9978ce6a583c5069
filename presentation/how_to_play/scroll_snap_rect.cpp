/*
 * Turns a scroll view into a pager that comes to rest on whole pages. Initialize finds the
 * ScrollRect, settles the axis and works out one content position per page. SetPage jumps to such
 * a position, while LerpToPage makes it the target that Update glides to frame by frame. A drag
 * cancels the glide, and its end chooses the next target from the drag's length and duration.
 * Initialize has to run after the pages are in the content; until then the page count is zero and
 * the paging calls return at once.
 */
#include "presentation/how_to_play/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"

namespace Tessary::Presentation {

using Platform::Vector2;

void ScrollSnapRect::ReadLayoutFields(const Platform::LayoutFields& fields) {
  startingPage = fields.Int("startingPage", startingPage);
  fastSwipeThresholdTime = fields.Float("fastSwipeThresholdTime", fastSwipeThresholdTime);
  fastSwipeThresholdDistance = fields.Int("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
  decelerationRate = fields.Float("decelerationRate", decelerationRate);
  if (Platform::SceneObject* arrow = fields.Object("leftArrow")) LeftArrow = arrow;
  if (Platform::SceneObject* arrow = fields.Object("rightArrow")) RightArrow = arrow;
}

void ScrollSnapRect::Awake() {
  // Keeps a repeated Awake from adding the listeners again, which would make one click turn two
  // pages.
  if (_wired) return;
  _wired = true;
  Platform::Ref<ScrollSnapRect> self(this);
  auto wire = [&self](Platform::SceneObject* arrow, void (ScrollSnapRect::*turn)()) {
    Platform::Button* button = arrow != nullptr ? arrow->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) return;
    (void)button->onClick().AddListener([self, turn] {
      if (ScrollSnapRect* pager = self.Get()) (pager->*turn)();
    });
  };
  wire(LeftArrow.Get(), &ScrollSnapRect::PreviousScreen);
  wire(RightArrow.Get(), &ScrollSnapRect::NextScreen);
}

void ScrollSnapRect::Initialize() {
  Platform::ScrollRect* scroll = sceneObject().GetComponent<Platform::ScrollRect>();
  if (scroll == nullptr || scroll->content().Get() == nullptr) {
    Platform::Log::Error("ScrollSnapRect", "\"", sceneObject().Path(), "\" has no scroll view with a content");
    return;
  }
  _scrollRectComponent = scroll;
  _container = scroll->content();
  _pageCount = _container->childCount();
  // Equal flags mean both axes or neither, and the page positions need exactly one.
  if (scroll->horizontal() == scroll->vertical()) {
    Platform::Log::Warning("ScrollSnapRect", "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    scroll->SetAxes(true, false);
  }
  _horizontal = scroll->horizontal();
  // A glide still running from before would aim at a position of the old layout.
  _lerp = false;
  SetPagePositions();
  SetPage(startingPage);
}

void ScrollSnapRect::SetPagePositions() {
  const Vector2 view = sceneObject().transform().size();
  // The fraction is cut off, so a view 720.6 wide gives pages spaced 720 apart.
  const int pageSize = static_cast<int>(_horizontal ? view.x : view.y);
  _fastSwipeThresholdMaxLimit = pageSize;
  const float size = static_cast<float>(pageSize);
  // The content starts at the view's left (or bottom) edge and holds the
  // pages side by side; showing page i moves it back by i pages.
  Platform::RectTransform& content = _container->transform();
  content.SetAnchorMin({0, 0});
  // The anchors span the view on the axis that does not page, so a size delta of 0 there fills it.
  content.SetAnchorMax(_horizontal ? Vector2{0, 1} : Vector2{1, 0});
  content.SetPivot({0, 0});
  const float length = size * static_cast<float>(_pageCount);
  content.SetSizeDelta(_horizontal ? Vector2{length, 0} : Vector2{0, length});
  _pagePositions.clear();
  for (int i = 0; i < _pageCount; ++i) {
    Platform::RectTransform& page = _container->GetChild(i).transform();
    // Pages are placed by their centre, hence the half. With a size of 400, page 2 sits at 1000 in
    // the content, and the content moves to -800 to show it.
    const float offset = size * (static_cast<float>(i) + 0.5f);
    page.SetAnchorMin({0, 0});
    page.SetAnchorMax({0, 0});
    page.SetPivot({0.5f, 0.5f});
    page.SetSizeDelta(view);
    page.SetAnchoredPosition(_horizontal ? Vector2{offset, view.y / 2} : Vector2{view.x / 2, offset});
    const float shown = -size * static_cast<float>(i);
    _pagePositions.push_back(_horizontal ? Vector2{shown, 0} : Vector2{0, shown});
  }
}

void ScrollSnapRect::SetPage(int index) {
  // With no pages the upper bound of the clamp would be -1, below the lower bound, which
  // std::clamp does not allow.
  if (_pageCount == 0) return;
  index = std::clamp(index, 0, _pageCount - 1);
  SetContentPosition(_pagePositions[static_cast<std::size_t>(index)]);
  _currentPage = index;
  ShowArrows();
}

void ScrollSnapRect::LerpToPage(int index) {
  if (_pageCount == 0) return;
  index = std::clamp(index, 0, _pageCount - 1);
  _lerpTo = _pagePositions[static_cast<std::size_t>(index)];
  _lerp = true;
  // The current page changes at once rather than on arrival, so two quick clicks on the right
  // arrow move two pages on, if there are that many.
  _currentPage = index;
  ShowArrows();
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }

void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

int ScrollSnapRect::GetNearestPage() const {
  const Vector2 at = ContentPosition();
  int nearest = _currentPage;
  float best = 0;
  bool first = true;
  // The current page is the first candidate, and another must be strictly nearer to replace it;
  // this is what settles a tie. Squared distances give the same order as real ones, so no root is
  // taken.
  if (_currentPage >= 0 && _currentPage < static_cast<int>(_pagePositions.size())) {
    const Vector2 d = at - _pagePositions[static_cast<std::size_t>(_currentPage)];
    best = d.x * d.x + d.y * d.y;
    first = false;
  }
  for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
    const Vector2 d = at - _pagePositions[static_cast<std::size_t>(i)];
    const float squared = d.x * d.x + d.y * d.y;
    if (first || squared < best) {
      best = squared;
      nearest = i;
      first = false;
    }
  }
  return nearest;
}

void ScrollSnapRect::ShowArrows() {
  if (Platform::SceneObject* left = LeftArrow.Get()) left->SetActive(_currentPage != 0);
  if (Platform::SceneObject* right = RightArrow.Get()) right->SetActive(_currentPage != _pageCount - 1);
}

Vector2 ScrollSnapRect::ContentPosition() const {
  const Platform::SceneObject* content = _container.Get();
  return content != nullptr ? content->transform().anchoredPosition() : Vector2{};
}

void ScrollSnapRect::SetContentPosition(Vector2 position) {
  if (Platform::SceneObject* content = _container.Get()) content->transform().SetAnchoredPosition(position);
}

float ScrollSnapRect::DragLength() const {
  const Vector2 end = ContentPosition();
  // Later pages are shown by moving the content in the negative direction, so a positive result
  // means a drag towards them: from 0 to -150 gives 150.
  return _horizontal ? _startPosition.x - end.x : _startPosition.y - end.y;
}

void ScrollSnapRect::OnBeginDrag(Platform::PointerEventData&) {
  // A drag takes the content from wherever a glide has brought it.
  _lerp = false;
  _dragging = true;
  _timeStamp = Platform::Time::unscaledTime();
  _startPosition = ContentPosition();
}

void ScrollSnapRect::OnEndDrag(Platform::PointerEventData&) {
  // Stops the scroll view's own leftover motion, which would otherwise work against the snap.
  if (Platform::ScrollRect* scroll = _scrollRectComponent.Get()) scroll->StopMovement();
  if (!_dragging) return;
  _dragging = false;
  const float d = DragLength();
  const float length = std::fabs(d);
  // With the default thresholds and a view 400 wide, a drag of 150 in 0.2 seconds is fast and
  // turns the page, although the old page is still the nearest. Drags of 80 or 450 fail a length
  // test and settle on the nearest page.
  const bool fast = Platform::Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime &&
                    length > static_cast<float>(fastSwipeThresholdDistance) &&
                    length < static_cast<float>(_fastSwipeThresholdMaxLimit);
  if (fast) {
    const int next = d > 0 ? _currentPage + 1 : _currentPage - 1;
    // A fast swipe beyond the first or last page has no page to turn to, so it settles on the
    // nearest one.
    LerpToPage(next >= 0 && next < _pageCount ? next : GetNearestPage());
  } else {
    LerpToPage(GetNearestPage());
  }
}

void ScrollSnapRect::Update() {
  if (!_lerp) return;
  const Vector2 at = ContentPosition();
  // Unscaled: the pages page on while the table they cover is paused.
  const float share = std::min(1.0f, decelerationRate * Platform::Time::unscaledDeltaTime());
  // Each frame covers a share of what is left, so the glide slows down as it arrives. At a rate of
  // 10 and a frame of 0.02 seconds the share is 0.2, and 100 units left become 80. The cap of 1
  // keeps a long frame from overshooting.
  Vector2 next = at + (_lerpTo - at) * share;
  const Vector2 left = _lerpTo - next;
  // The distance is squared, so 0.25 means within half a unit. Shares of the remainder would only
  // creep closer, so the last step is set exactly and the glide ends.
  if (left.x * left.x + left.y * left.y < 0.25f) {
    next = _lerpTo;
    _lerp = false;
    if (Platform::ScrollRect* scroll = _scrollRectComponent.Get()) scroll->StopMovement();
  }
  SetContentPosition(next);
}

}  // namespace Tessary::Presentation
