// The pager's rules: arrows on the first and last page, a quick short drag
// turns the page, a drag longer than a page or a slow one settles on the
// nearest page, a quick drag past the last page stays there, and a glide
// ends exactly on its page.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/scroll_rect.h"
#include "presentation/how_to_play/scroll_snap_rect.h"

namespace Tessary::Presentation {
namespace {

// The view is one page wide, so page n rests with the content at x = -900 * n: page 2 at -1800.
// At() is compared with such values.
constexpr float kPage = 900;

// A view with its pages, two arrows and a running engine. The engine is a member, so it exists
// before the constructor body creates scene objects, and the pointers own nothing.
class Pager {
 public:
  explicit Pager(int pages, bool horizontal = true, bool vertical = false) {
    Platform::SceneObject& view = Platform::SceneObject::Create("View");
    view.transform().SetSizeDelta({kPage, 1200});
    Platform::SceneObject& content = Platform::SceneObject::Create("Content", &view);
    for (int i = 0; i < pages; ++i) Platform::SceneObject::Create("Page" + std::to_string(i), &content);
    left = &Platform::SceneObject::Create("Left");
    right = &Platform::SceneObject::Create("Right");
    Platform::ScrollRect& scroll = view.AddComponent<Platform::ScrollRect>();
    scroll.SetContent(content);
    scroll.SetAxes(horizontal, vertical);
    snap = &view.AddComponent<ScrollSnapRect>();
    // The arrows are assigned before Initialize() because it already sets their visibility: a
    // pager with one page must hide both without any call to SetPage().
    snap->LeftArrow = left;
    snap->RightArrow = right;
    snap->Initialize();
    this->content = &content;
  }

  float At() const { return content->transform().anchoredPosition().x; }

  // A drag that moves the content by `distance` (negative: towards the next
  // page) over `frames` frames of 1/60 s, then lets go.
  void Drag(float distance, int frames) {
    // Each position is worked out from the start rather than added up, so the last frame lands on
    // start + distance. That last move comes after the last Step(), so OnEndDrag() sees the full
    // distance after exactly the given number of frames: 6 frames make a drag of 0.1 s, 30 frames
    // one of 0.5 s.
    Platform::PointerEventData event;
    snap->OnBeginDrag(event);
    const Platform::Vector2 start = content->transform().anchoredPosition();
    for (int i = 1; i <= frames; ++i) {
      engine.Step();
      content->transform().SetAnchoredPosition({start.x + distance * static_cast<float>(i) / frames, start.y});
    }
    snap->OnEndDrag(event);
  }

  // The limit of 600 frames, 10 s at 1/60 s, lets a glide that never ends fail the checks that
  // follow instead of hanging the run.
  void Settle() {
    for (int i = 0; i < 600 && snap->IsLerping(); ++i) engine.Step();
  }

  Platform::Engine engine;
  Platform::SceneObject* content = nullptr;
  Platform::SceneObject* left = nullptr;
  Platform::SceneObject* right = nullptr;
  ScrollSnapRect* snap = nullptr;
};

TEST(ScrollSnapRect, TheArrowsHideOnTheFirstAndTheLastPage) {
  {
    // One pager (and its engine) at a time: a process holds one engine.
    Pager single(1);
    EXPECT_FALSE(single.left->activeSelf());
    EXPECT_FALSE(single.right->activeSelf());
  }
  Pager pager(3);
  EXPECT_EQ(pager.snap->PageCount(), 3);
  struct Case {
    int page;
    bool left, right;
  };
  // Pages out of range are clamped: 7 shows the arrows of the last page, -3 those of the first.
  for (const Case each : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{7, true, false},
                          Case{-3, false, true}}) {
    SCOPED_TRACE(each.page);
    pager.snap->SetPage(each.page);
    EXPECT_EQ(pager.left->activeSelf(), each.left);
    EXPECT_EQ(pager.right->activeSelf(), each.right);
  }
}

TEST(ScrollSnapRect, PagesLieSideBySideAndAGlideEndsExactlyOnItsPage) {
  Pager pager(3);
  EXPECT_EQ(pager.At(), 0);
  // A page's position is that of its middle: two pages of 900 and half a page more make 2250.
  EXPECT_EQ(pager.content->GetChild(2).transform().anchoredPosition().x, kPage * 2.5f);
  pager.snap->NextScreen();
  EXPECT_EQ(pager.snap->CurrentPage(), 1);
  pager.engine.Step();
  EXPECT_LT(pager.At(), 0);
  EXPECT_GT(pager.At(), -kPage) << "a glide moves a share of the way each frame";
  pager.Settle();
  EXPECT_FALSE(pager.snap->IsLerping());
  // Compared exactly, because a glide that only covers a share of the remaining way would never
  // quite arrive; it has to be set onto the page at the end.
  EXPECT_EQ(pager.At(), -kPage);
  pager.snap->PreviousScreen();
  pager.Settle();
  EXPECT_EQ(pager.At(), 0);
}

TEST(ScrollSnapRect, ADragEndsOnTheNextPageOnlyWhenQuickAndShorterThanAPage) {
  struct Case {
    const char* what;
    int from;
    float distance;
    int frames;
    int page;
  };
  // Nearest means rounding the offset in pages: -600 is 0.67 of a page and gives page 1, -200 is
  // 0.22 and gives page 0. The quick drag of -1500 is 1.67 pages and gives page 2, where a plain
  // page turn would stop at 1.
  const Case cases[] = {
      {"a quick short swipe turns the page", 0, -200, 6, 1},
      {"a quick swipe back turns back", 1, 200, 6, 0},
      {"no further than the threshold distance: the nearest page", 0, -90, 6, 0},
      {"a slow drag: the nearest page", 0, -200, 30, 0},
      {"a slow long drag: the nearest page", 0, -600, 30, 1},
      {"a quick swipe longer than a page: the nearest page, not the next", 0, -1500, 6, 2},
      {"a quick swipe past the last page stays on it", 2, -200, 6, 2},
      {"a quick swipe before the first page stays on it", 0, 200, 6, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Pager pager(3);
    pager.snap->SetPage(each.from);
    pager.Drag(each.distance, each.frames);
    EXPECT_EQ(pager.snap->CurrentPage(), each.page);
    pager.Settle();
    EXPECT_EQ(pager.At(), -kPage * static_cast<float>(each.page));
  }
}

TEST(ScrollSnapRect, ADragStopsAGlideAndBothOrNeitherAxisPagesHorizontally) {
  {
    Pager pager(3);
    pager.snap->NextScreen();
    pager.engine.Step();
    Platform::PointerEventData event;
    pager.snap->OnBeginDrag(event);
    // The glide has to stop as the drag begins, or both would move the content in the same frames.
    EXPECT_FALSE(pager.snap->IsLerping());
    pager.snap->OnEndDrag(event);
  }

  // Only a scroll view that is vertical and not horizontal pages vertically; both other settings
  // fall back to horizontal.
  for (const bool both : {true, false}) {
    Pager confused(2, both, both);
    EXPECT_TRUE(confused.snap->IsHorizontal());
  }
  {
    Pager vertical(2, false, true);
    EXPECT_FALSE(vertical.snap->IsHorizontal());
  }
}

}  // namespace
}  // namespace Tessary::Presentation
