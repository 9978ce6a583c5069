// A visual choice's default: the first marked one, else the first.

#include <gtest/gtest.h>

#include "presentation/visuals/game_visual.h"

namespace Tessary::Presentation {
namespace {

// With two marked, blue stands before red and must win, so a search that kept the last match would
// fail. The list without choices checks that GetDefault does not reach for a first element that is
// not there.
TEST(GameVisual, TheDefaultIsTheFirstMarkedChoiceElseTheFirst) {
  struct Case {
    const char* what;
    std::vector<VisualContentData> content;
    const char* expected;
  };
  const Case cases[] = {
      {"none marked", {{"green", nullptr, false}, {"blue", nullptr, false}}, "green"},
      {"one marked", {{"green", nullptr, false}, {"blue", nullptr, true}}, "blue"},
      {"two marked", {{"green", nullptr, false}, {"blue", nullptr, true}, {"red", nullptr, true}}, "blue"},
      {"no choices", {}, ""},
  };
  for (const Case& each : cases) {
    // Names the case in a failure message.
    SCOPED_TRACE(each.what);
    GameVisual visual;
    visual.Content = each.content;
    EXPECT_EQ(visual.GetDefault(), each.expected);
  }
}

}  // namespace
}  // namespace Tessary::Presentation
