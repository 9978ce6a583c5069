// What a layout must satisfy before a table deals it, and how a layouts
// file is read: broken layouts are refused one by one with a message naming
// the layout and the slot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "variants/layouts/layout_validation.h"
#include "variants/layouts/layouts_file.h"
#include "variants/layouts/tripeaks_layout_container.h"

namespace Tessary::Controller {
namespace {

// The short written form of a slot for these tests, without a position, since the checks here look
// at ids, layers and covers.
struct SlotSpec {
  int id;
  int layer;
  std::vector<std::int32_t> overlaps;
};

// Keeps the slots in the order given and checks nothing, so a broken layout can be built as easily
// as a good one. An empty overlap list becomes a null OverlapsId.
TripeaksLayoutData Build(int layoutId, const std::vector<SlotSpec>& slots) {
  TripeaksLayoutData layout;
  layout.LayoutId = layoutId;
  for (const SlotSpec& authoredSlot : slots) {
    auto slot = std::make_shared<CardPositionInfo>(authoredSlot.id);
    slot->Layer = authoredSlot.layer;
    if (!authoredSlot.overlaps.empty()) slot->OverlapsId = std::make_shared<std::vector<std::int32_t>>(authoredSlot.overlaps);
    layout.Infos.push_back(slot);
  }
  return layout;
}

// Ids run from 1 to count, all on layer 0 and without covers, so the number of slots is the only
// thing that can be refused.
std::vector<SlotSpec> ManySlots(int count) {
  std::vector<SlotSpec> slots;
  for (int id = 1; id <= count; ++id) slots.push_back({id, 0, {}});
  return slots;
}

// One layout and the exact text ValidateLayout must answer with.
struct Case {
  const char* name;
  std::vector<SlotSpec> slots;
  const char* message;  // empty: the layout holds
};

// Some cases break more than one rule, and the expected text then fixes which one is reported.
// Slots 3 and 4 that cover each other both lie on layer 1, which also breaks the rule that covers
// lie one layer down, yet the loop is what gets named. The case with id 0 adds the slot index to
// its message, because that id does not identify a slot.
TEST(ValidateLayout, RefusesEachBrokenInvariantNamingLayoutAndSlot) {
  const std::vector<Case> cases = {
      {"a pyramid of two layers", {{3, 1, {1, 2}}, {1, 0, {}}, {2, 0, {}}}, ""},
      {"an empty overlap list", {{1, 0, {}}}, ""},
      {"51 slots", ManySlots(51), ""},
      {"overlap naming no slot", {{3, 1, {1, 40}}, {1, 0, {}}},
       "TripeaksLayouts layout 4, slot 3: OverlapsId names slot 40, which is not in the layout"},
      {"slot covering itself", {{3, 1, {3}}, {1, 0, {}}},
       "TripeaksLayouts layout 4, slot 3: OverlapsId leads back to the slot itself (3 -> 3)"},
      {"two slots covering each other", {{3, 1, {4}}, {4, 1, {3}}},
       "TripeaksLayouts layout 4, slot 3: OverlapsId leads back to the slot itself (3 -> 4 -> 3)"},
      {"duplicate id", {{3, 1, {1}}, {1, 0, {}}, {3, 0, {}}}, "TripeaksLayouts layout 4, slot 3: the id is used by two slots"},
      {"id 0", {{1, 1, {}}, {0, 0, {}}}, "TripeaksLayouts layout 4, slot 0: slot ids are 1 or more (slot index 1)"},
      {"52 slots", ManySlots(52), "TripeaksLayouts layout 4: 52 slots; at most 51 fit the deck"},
      {"no slots", {}, "TripeaksLayouts layout 4: it has no slots"},
      {"cover two layers up", {{3, 2, {1}}, {2, 1, {}}, {1, 0, {}}},
       "TripeaksLayouts layout 4, slot 3: OverlapsId names slot 1 of layer 0; a slot of layer 2 is covered only by "
       "slots of layer 1"},
      {"front slot listed first", {{1, 0, {}}, {2, 1, {1}}},
       "TripeaksLayouts layout 4, slot 2: layer 1 comes after slot 1 of layer 0; slots go from the highest layer to "
       "the lowest"},
  };
  for (const Case& each : cases) {
    // Each layout is built with id 4, which is why the messages all say layout 4. The limit of 51
    // is the deck of 52 less the card that starts on the waste. A status without an error has an
    // empty message, so valid and broken cases share one comparison.
    const Platform::Status status = ValidateLayout(Build(4, each.slots), "TripeaksLayouts", 51);
    EXPECT_EQ(status.message(), each.message) << each.name;
  }
}

// The repeated layout is sound in itself and is refused only because id 1 is taken; the broken one
// names slot 9, which it does not have. Neither refusal disturbs the layout already stored.
TEST(LayoutsContainer, RefusesABrokenLayoutAndARepeatedLayoutId) {
  TripeaksLayoutContainer container;
  auto good = std::make_shared<TripeaksLayoutData>(Build(1, {{1, 0, {}}}));
  auto repeated = std::make_shared<TripeaksLayoutData>(Build(1, {{1, 0, {}}}));
  auto broken = std::make_shared<TripeaksLayoutData>(Build(2, {{1, 0, {9}}}));
  EXPECT_TRUE(container.AddCheckedLayout(good));
  EXPECT_EQ(container.AddCheckedLayout(repeated).message(),
            "TripeaksLayouts layout 1: the id is used by an earlier layout");
  EXPECT_FALSE(container.AddCheckedLayout(broken));
  EXPECT_EQ(container.Layouts().size(), 1u);
}

// Each entry meets a different end. Layout 1 reads well but names slot 7, which only the later
// validation notices. Layout 2 is sound and also shows a position with three numbers and an empty
// overlap list. Layout 3 has a text where its layer number belongs, so it cannot be read at all.
constexpr std::string_view kTwoLayouts = R"({
  "version": 1,
  "layouts": [
    { "id": 1, "default": true,
      "slots": [ { "id": 2, "layer": 1, "position": [0, 80], "overlaps": [1, 7] },
                 { "id": 1, "layer": 0, "position": [0, 0] } ] },
    { "id": 2,
      "slots": [ { "id": 2, "layer": 1, "position": [-12.5, 80, 3], "overlaps": [1] },
                 { "id": 1, "layer": 0, "position": [0, 0], "overlaps": [] } ] },
    { "id": 3, "slots": [ { "id": 1, "layer": "front", "position": [0, 0] } ] }
  ]
})";

// Parsing checks the form of the entries and not the rules between slots, so layout 1 with its
// unknown slot 7 is still among the two layouts read.
TEST(LayoutsFile, ReadsEveryEntryAndKeepsABrokenOneApart) {
  Platform::Result<LayoutsFile> file = ParseLayoutsFile("TripeaksLayouts.json", kTwoLayouts);
  ASSERT_TRUE(file) << file.error();
  ASSERT_EQ(file->Layouts.size(), 2u);
  const LayoutData& second = file->Layouts[1];
  EXPECT_EQ(second.LayoutId, 2);
  EXPECT_FALSE(second.IsDefault);
  EXPECT_EQ(second.Infos[0]->AnchoredPos, CardPosition(Platform::Vector3(-12.5f, 80.0f, 3.0f)));
  // An overlap list written as empty becomes an empty vector, while one left out stays null. Code
  // that reads OverlapsId has to cope with both, and both mean that nothing covers the slot.
  ASSERT_TRUE(second.Infos[1]->OverlapsId != nullptr);
  EXPECT_TRUE(second.Infos[1]->OverlapsId->empty());
  EXPECT_TRUE(file->Layouts[0].Infos[1]->OverlapsId == nullptr);
  // The path in the message counts from zero, so /layouts/2 is the third entry, the one with id 3.
  ASSERT_EQ(file->Refused.size(), 1u);
  EXPECT_EQ(file->Refused[0], "TripeaksLayouts.json: /layouts/2/slots/0/layer: expected a whole number, found a text");
}

// Takes the same text through both stages: reading drops layout 3, validation drops layout 1, and
// layout 2 is left to deal.
TEST(LayoutsFile, ContainerLeavesOutRefusedLayoutsAndKeepsADefault) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "TripeaksLayouts.json";
  {
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fwrite(kTwoLayouts.data(), 1, kTwoLayouts.size(), out);
    // The file has to be closed before LoadFile opens it, or buffered text might not have reached
    // the disk yet.
    std::fclose(out);
  }
  // The capture must exist before the load, since the refusals are logged while the file is being
  // read.
  Platform::ScopedLogCapture log;
  TripeaksLayoutContainer container;
  ASSERT_TRUE(container.LoadFile(path.string()));
  ASSERT_EQ(container.Layouts().size(), 1u) << "layout 1 names slot 7, layout 3 does not read";
  EXPECT_EQ(container.Layouts()[0]->LayoutId, 2);
  // Layout 2 has no default mark in the file. The container gives it one because the marked layout
  // is gone, and the log says which layout takes its place.
  EXPECT_TRUE(container.Layouts()[0]->IsDefault) << "the marked default was refused";
  EXPECT_TRUE(log.Contains("TripeaksLayouts layout 1, slot 2: OverlapsId names slot 7, which is not in the layout; "
                           "the layout is refused"));
  EXPECT_TRUE(log.Contains("/layouts/2/slots/0/layer"));
  EXPECT_TRUE(log.Contains("layout 2 is dealt first"));
  std::filesystem::remove(path);
}

// Faults of the file as a whole give an error instead of a list of refused layouts: text that is
// not JSON, another version number, or no layouts field. A file that cannot be opened likewise
// makes LoadFile fail and leaves the container empty.
TEST(LayoutsFile, AFileThatIsNotALayoutsFileFailsWhole) {
  struct Bad {
    std::string_view text;
    const char* message;
  };
  for (const Bad& bad : {Bad{"{", "f.json: not JSON (at byte 2)"},
                         Bad{R"({"version": 2, "layouts": []})", "f.json: /version: version 2 is not 1"},
                         Bad{R"({"version": 1})", "f.json: /: missing required field \"layouts\""}}) {
    Platform::Result<LayoutsFile> file = ParseLayoutsFile("f.json", bad.text);
    EXPECT_EQ(file.error(), bad.message);
  }
  TripeaksLayoutContainer container;
  Platform::ScopedLogCapture log;
  EXPECT_FALSE(container.LoadFile("/nonexistent/TripeaksLayouts.json"));
  EXPECT_TRUE(container.Layouts().empty());
}

// The shipped layouts hold every invariant, overlaps included, for the
// TriPeaks card size, and keep the peak tops in slots 28, 29 and 30.
TEST(ShippedLayouts, TripeaksLayoutsHoldTheirInvariants) {
  const std::string path = std::string(FENNIC_TEST_SOURCE_DIR) + "/content/layouts/TripeaksLayouts.json";
  Platform::ScopedLogCapture log;
  TripeaksLayoutContainer container;
  ASSERT_TRUE(container.LoadFile(path)) << log.Joined();
  // Refused layouts and a replaced default are both logged, so an empty log means the file was
  // taken as written.
  EXPECT_TRUE(log.Records().empty()) << log.Joined();
  ASSERT_EQ(container.Layouts().size(), 3u);
  EXPECT_TRUE(container.Layouts()[0]->IsDefault);
  // The covers are worked out from slot positions and this card size, so moving a slot in the file
  // can call for new overlap ids there.
  const Platform::Vector2 tripeaksCard{111.0f, 157.0f};
  for (const auto& layout : container.Layouts()) {
    // Slots run from the highest layer to the lowest, so the first one lies on the back layer,
    // where the peak tops belong.
    const int backLayer = layout->Infos.front()->Layer;
    for (int peak : {28, 29, 30}) {
      EXPECT_EQ(layout->GetInfoById(peak)->Layer, backLayer) << "layout " << layout->LayoutId;
    }
    for (const auto& slot : layout->Infos) {
      // A null list counts as empty here. The comparison is between vectors, so the authored ids
      // must also be in the order in which CoveringSlotIds returns them.
      const std::vector<std::int32_t> listed = slot->OverlapsId ? *slot->OverlapsId : std::vector<std::int32_t>{};
      EXPECT_EQ(listed, CoveringSlotIds(*layout, *slot, tripeaksCard))
          << "layout " << layout->LayoutId << " " << slot->ToOneLineFormat();
    }
  }
}

}  // namespace
}  // namespace Tessary::Controller
