#pragma once
// A table's how-to-play pager. When it starts it makes one page per
// authored page (a copy of the item template under the pager's content)
// and lays them out; then, the first time a player sees this variant's
// table (no first-play marker stored under FirstPlayKey), it opens the
// pages by itself and stores the marker. After that the pages open from
// the table's "?" button. While they show the table is paused; the close
// button plays on.
//
//   { "kind": "Behaviour", "type": "KlondikeHowToPlayManager",
//     "fields": { "item": "Pages/Template", "content": "Pages/View/Content",
//                 "scrollSnap": "Pages/View", "pages": "Pages",
//                 "helpButton": "Help", "closeButton": "Pages/Close" } }
//
// A table's pages are made from content/tables/how_to_play_panel.layout.json
// by HowToPlayPanel, which attaches the variant's manager and binds it; the
// pages themselves (HowToPlayDataContainer) are given with SetContainer
// before the first frame.

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"
#include "presentation/how_to_play/how_to_play_data.h"
#include "presentation/how_to_play/how_to_play_item.h"
#include "presentation/how_to_play/scroll_snap_rect.h"

namespace Tessary::Presentation {

// The parts of the pager a manager drives.
struct HowToPlayParts {
  HowToPlayItem* item = nullptr;
  Platform::SceneObject* content = nullptr;
  ScrollSnapRect* scrollSnap = nullptr;
  Platform::SceneObject* pages = nullptr;
  Platform::SceneObject* helpButton = nullptr;
  Platform::SceneObject* closeButton = nullptr;
};

class HowToPlayManager : public Platform::Behaviour {
 public:
  // The stored-preference key of the variant's first-play marker.
  virtual std::string_view FirstPlayKey() const = 0;

  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Bind(const HowToPlayParts& parts);
  void SetContainer(HowToPlayDataContainer container) { _container = std::move(container); }

  // Wires the buttons, makes the pages, and opens them on a first play.
  void Start() override;

  // Whether the player has had the pages opened for them once already.
  bool IsHasKey() const;
  void SetFirstPage();
  // One page per authored page, under the content.
  void GeneratePages();

  // The pages in front of the table from the first one, the table paused.
  void Show();
  // Hides the pages and plays on.
  void Close();
  bool IsShown() const;
  ScrollSnapRect* Pager() const { return _scrollSnap.Get(); }

 private:
  Platform::Routine StartRoutine();

  HowToPlayDataContainer _container;
  Platform::Ref<HowToPlayItem> _item;
  Platform::Ref<Platform::SceneObject> _content;
  Platform::Ref<ScrollSnapRect> _scrollSnap;
  Platform::Ref<Platform::SceneObject> _pages;
  Platform::Ref<Platform::SceneObject> _helpButton;
  Platform::Ref<Platform::SceneObject> _closeButton;
};

class KlondikeHowToPlayManager final : public HowToPlayManager {
 public:
  std::string_view FirstPlayKey() const override { return "KlondikeFirstPlay"; }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<KlondikeHowToPlayManager>(); }
};

class FreecellHowToPlayManager final : public HowToPlayManager {
 public:
  std::string_view FirstPlayKey() const override { return "FreecellFirstPlay"; }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<FreecellHowToPlayManager>(); }
};

class PyramidHowToPlayManager final : public HowToPlayManager {
 public:
  std::string_view FirstPlayKey() const override { return "PyramidFirstPlay"; }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PyramidHowToPlayManager>(); }
};

class SpiderHowToPlayManager final : public HowToPlayManager {
 public:
  std::string_view FirstPlayKey() const override { return "SpiderFirstPlay"; }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<SpiderHowToPlayManager>(); }
};

class TripeaksHowToPlayManager final : public HowToPlayManager {
 public:
  std::string_view FirstPlayKey() const override { return "TripeaksFirstPlay"; }
  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TripeaksHowToPlayManager>(); }
};

}  // namespace Tessary::Presentation
