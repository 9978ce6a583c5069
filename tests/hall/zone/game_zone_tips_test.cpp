// Tips and banners before the hall package is in: the text is logged and
// dropped, nothing reaches the tip panel, and a waiting OK action is not run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/boot/game_entry.h"
#include "hall/zone/game_zone.h"
#include "hall/zone/hall_tips.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class RecordingTips final : public IHallTips {
 public:
  void ShowTipMsg(HallTip tip) override { shown.push_back(tip.msg); }
  void ShowBannerTip(const std::string& msg) override { shown.push_back("banner " + msg); }
  std::vector<std::string> shown;
};

TEST(GameZoneTipsTest, TipsAndBannersBeforeTheHallPackageAreDropped) {
  ASSERT_FALSE(GameZone::HallPackageLoaded());
  RecordingTips tips;
  HallTips::Install(&tips);
  Platform::ScopedLogCapture log;
  bool confirmed = false;
  GameZone::ShowTipMsg("first", [&] { confirmed = true; });
  GameZone::ShowTipMsg("title", "second", {}, {}, "OK", "Cancel", true);
  GameZone::ShowBannerTip("third");
  HallTips::Install(nullptr);
  EXPECT_TRUE(tips.shown.empty());
  EXPECT_FALSE(confirmed);
  std::size_t dropped = 0;
  for (const auto& record : log.Records()) dropped += record.text.find("dropped") != std::string::npos ? 1 : 0;
  EXPECT_EQ(dropped, 3u) << log.Joined();
  EXPECT_TRUE(log.Contains("tip: second")) << log.Joined();
}

}  // namespace
}  // namespace Hall
