// The text a layouts file is written as: it reads back to the same records,
// previews included, and keeps the shipped files' one-slot-a-line shape.

#include <gtest/gtest.h>

#include <string>

#include "variants/layouts/layouts_file.h"

namespace Tessary::Controller {
namespace {

// Slots are compared by position in the list, so their order has to survive as well. The size
// check comes first because the loop indexes both lists; a failed ASSERT leaves this helper only,
// and the calling test carries on.
void ExpectSameSlots(const LayoutData& read, const LayoutData& written) {
  ASSERT_EQ(read.Infos.size(), written.Infos.size());
  for (std::size_t i = 0; i < read.Infos.size(); ++i) {
    SCOPED_TRACE(i);
    const CardPositionInfo& a = *read.Infos[i];
    const CardPositionInfo& b = *written.Infos[i];
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Layer, b.Layer);
    EXPECT_EQ(a.AnchoredPos, b.AnchoredPos);
    // A null list and an empty one count as different here. Requiring both or neither also makes
    // it enough to test one side before both are dereferenced.
    ASSERT_EQ(a.OverlapsId == nullptr, b.OverlapsId == nullptr);
    if (a.OverlapsId) {
      EXPECT_EQ(*a.OverlapsId, *b.OverlapsId);
    }
  }
}

TEST(LayoutsFileText, TheShippedTriPeaksLayoutsReadBackToTheSameRecords) {
  const std::string path = std::string(FENNIC_TEST_SOURCE_DIR) + "/content/layouts/TripeaksLayouts.json";
  Platform::Result<LayoutsFile> shipped = ReadLayoutsFile(path);
  ASSERT_TRUE(shipped) << shipped.error();
  std::vector<LayoutsFileEntry> entries;
  // The entries point into the layouts of `shipped`, so that result must stay alive and unchanged
  // until the text has been written.
  for (const LayoutData& layout : shipped->Layouts) entries.push_back({&layout, ""});
  Platform::Result<LayoutsFile> again = ParseLayoutsFile("written", LayoutsFileText(entries));
  ASSERT_TRUE(again) << again.error();
  ASSERT_TRUE(again->Refused.empty());
  // The counts must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(again->Layouts.size(), shipped->Layouts.size());
  for (std::size_t i = 0; i < again->Layouts.size(); ++i) {
    EXPECT_EQ(again->Layouts[i].LayoutId, shipped->Layouts[i].LayoutId);
    EXPECT_EQ(again->Layouts[i].IsDefault, shipped->Layouts[i].IsDefault);
    ExpectSameSlots(again->Layouts[i], shipped->Layouts[i]);
  }
}

TEST(LayoutsFileText, WritesOneSlotALineWithPreviewsAndDepthsAndLeavesEmptyListsOut) {
  LayoutData layout;
  layout.LayoutId = 4;
  layout.IsDefault = true;
  // The depth of 3 is written as a third position number. The next slot has depth 0 and gets two
  // numbers only.
  auto back = std::make_shared<CardPositionInfo>(2, Platform::Vector3(12.5f, -40.0f, 3.0f));
  back->Layer = 1;
  back->OverlapsId = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1});
  // 0.1f has no exact binary form. It has to be written as the short 0.1, yet read back to the
  // identical float, because the slots are compared for equality.
  auto front = std::make_shared<CardPositionInfo>(1, Platform::Vector3(0.1f, 7.0f, 0.0f));
  // This slot has a list that exists but is empty, the case in which the writer leaves "overlaps"
  // out.
  auto open = std::make_shared<CardPositionInfo>(3);
  open->OverlapsId = std::make_shared<std::vector<std::int32_t>>();
  layout.Infos = {back, front, open};
  LayoutData empty;
  empty.LayoutId = 5;

  // The quotes inside the preview name check escaping: they are written with backslashes and come
  // back bare in PreviewReferences. The second layout shows that a false default flag is left out
  // and that a layout without slots still gets an empty "slots" array.
  const std::string text = LayoutsFileText({{&layout, "layout_previews/\"4\""}, {&empty, ""}});
  EXPECT_EQ(text,
            "{\n"
            "  \"version\": 1,\n"
            "  \"layouts\": [\n"
            "    { \"id\": 4, \"default\": true, \"preview\": \"layout_previews/\\\"4\\\"\",\n"
            "      \"slots\": [\n"
            "        { \"id\": 2, \"layer\": 1, \"position\": [12.5, -40, 3], \"overlaps\": [1] },\n"
            "        { \"id\": 1, \"layer\": 0, \"position\": [0.1, 7] },\n"
            "        { \"id\": 3, \"layer\": 0, \"position\": [0, 0] }\n"
            "      ] },\n"
            "    { \"id\": 5,\n"
            "      \"slots\": [] }\n"
            "  ]\n"
            "}\n");
  Platform::Result<LayoutsFile> read = ParseLayoutsFile("written", text);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->Layouts.size(), 2u);
  // `open` and layout.Infos[2] are the same object, so this reset also changes the layout compared
  // below. Without it the null check in ExpectSameSlots would fail, as the slot reads back with no
  // list.
  open->OverlapsId.reset();  // an empty list is written as none
  ExpectSameSlots(read->Layouts[0], layout);
  EXPECT_EQ(read->PreviewReferences, (std::vector<std::string>{"layout_previews/\"4\"", ""}));
}

}  // namespace
}  // namespace Tessary::Controller
