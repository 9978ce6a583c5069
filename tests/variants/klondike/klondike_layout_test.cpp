// The Klondike table's layout file: it carries a match table's undo
// settings and completion mode, and its records fail the layout with their
// place in the file when they are wrong.

#include <gtest/gtest.h>

#include "engine/controller/hints/auto_complete_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"
#include "tests/variants/klondike/klondike_table.h"
#include "variants/klondike/klondike_behaviours.h"

namespace Tessary::Controller::Testing {
namespace {

// An empty Deal is enough here because the checks read the table's settings and the sizes of its
// arrays, not where cards lie. The 13 piles are four foundations, seven columns, the stock and the
// waste.
TEST(KlondikeLayout, TheTableCountsThreeUndosAndCompletesOnlyWhenEverythingIsOpen) {
  KlondikeTable table(Deal{});
  EXPECT_TRUE(table.undo().IsCountable);
  EXPECT_EQ(table.undo().DefaultUndoCounts, 3);
  EXPECT_EQ(table.undo().AvailableUndoCounts, 3);
  EXPECT_EQ(table.session().table().autoComplete->Mode, AutoCompleteMode::OnlyWhenAllDecksClear);
  EXPECT_EQ(table.logic().AllDeckArray.size(), 13u);
  EXPECT_EQ(table.logic().CardsArray.size(), 52u);
}

// A table root with one behaviour and its fields.
std::string OneBehaviour(const std::string& type, const std::string& fields) {
  // The type lands inside quotes and the fields land bare, so `fields` must itself be a complete
  // JSON object. The behaviour is the only component, which is why the places expected below begin
  // with /root/components/0/fields.
  return R"({ "version": 1, "root": { "name": "Table", "components": [
             { "kind": "Behaviour", "type": ")" +
         type + R"(", "fields": )" + fields + " } ] } }";
}

// An error can come from parsing the text or from instantiating it, and the first one is returned.
// A layout that builds gives an empty string. The engine is local, so it is gone before the next
// call makes its own.
std::string BuildError(const std::string& text) {
  RegisterKlondikeBehaviours();
  Platform::UiAssets assets;
  Platform::Engine engine;
  Platform::Result<Platform::LayoutFilePtr> file = Platform::LayoutFile::Parse("bad.layout.json", text, assets);
  if (!file) return file.error();
  Platform::Result<Platform::SceneObject*> built = (*file)->Instantiate();
  return built ? std::string() : built.error();
}

// Each text is one record with a single wrong value. The place is the path to that value with list
// positions counted from zero, so the first element's key ends in elements/0/key. The message must
// also name the bad value, except for the divider of 0, where it must say "positive".
TEST(KlondikeLayout, AWrongSpacingOrOrientationRecordFailsTheLayoutWithItsPlace) {
  struct Case {
    std::string text;
    std::string place;
    std::string what;
  };
  const Case cases[] = {
      {OneBehaviour("KlondikeCardLogic", R"({ "spaces": [ { "screen": "Portrait",
                       "data": [ { "type": "DECK_SPACE_SIDEWAYS", "divider": 3 } ] } ] })"),
       "/root/components/0/fields/spaces/0/data/0/type", "DECK_SPACE_SIDEWAYS"},
      {OneBehaviour("KlondikeCardLogic", R"({ "spaces": [ { "data": [
                       { "type": "DECK_SPACE_HORIONTAL_WASTE", "divider": 0 } ] } ] })"),
       "/root/components/0/fields/spaces/0/data/0/divider", "positive"},
      {OneBehaviour("OrientationManager", R"({ "orientations": [ { "screen": "Portrait", "hand": "RIGHT",
                       "elements": [ { "key": "AceDeck_9", "size": [1, 1] } ] } ] })"),
       "/root/components/0/fields/orientations/0/elements/0/key", "AceDeck_9"},
      {OneBehaviour("OrientationManager", R"({ "orientations": [ { "hand": "MIDDLE", "elements": [] } ] })"),
       "/root/components/0/fields/orientations/0/hand", "MIDDLE"},
      {OneBehaviour("KlondikeCardLogic", R"({ "cards": [ "Card0" ] })"), "/root/components/0/fields/cards/0",
       "Card0"},
  };
  for (const Case& each : cases) {
    // A layout accepted by mistake gives an empty error, in which none of the three searches finds
    // anything, so the case fails.
    const std::string error = BuildError(each.text);
    EXPECT_NE(error.find("bad.layout.json"), std::string::npos) << error;
    EXPECT_NE(error.find(each.place), std::string::npos) << error;
    EXPECT_NE(error.find(each.what), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
