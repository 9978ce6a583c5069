#pragma once
// Panel 68 ("UICongratulations", pop layer, hall package): what a
// collect-all run brought in — credits, bonus credits, diamonds and how many
// records — with "Content/OKBtn" to close.

#include "framework/ui/base_panel.h"

namespace Hall {

class UICongratulationsPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UICongratulations";
  UICongratulationsPanel();

  // Credits in hundredths.
  void SetReward(int creditsT, int creditsF, int diamond, int exp, int count);

 protected:
  void OnCreate() override;
};

}  // namespace Hall
