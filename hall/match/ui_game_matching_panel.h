#pragma once
// The regular matching screen (panel 183, "UIGameMatching"): opened at the
// fee, it shows "1/N Players", the player's own name and a turning globe.
// When the match record arrives the opponents (every seat but the
// player's, at most one per preset seat) appear at sorted random moments
// in the first 4 - r seconds (r uniform in [0.5, 1]), each at a random free
// seat, the count going up with each; 4 seconds after the record arrived
// the screen raises GameMatchUIReady.

#include <string>
#include <vector>

#include "framework/ui/base_panel.h"
#include "platform/core/time.h"
#include "protocol/messages/solitaire_records.h"

namespace Hall {

class UIGameMatchingPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameMatching";
  static constexpr double WaitTime = 4.0;
  static constexpr int kPresetSeats = 5;
  UIGameMatchingPanel();

  // "k/N Players".
  static std::string CountText(int shown, int playerCount);

  void Open(int playerCount);
  void SetRecord(int playerCount, const std::vector<GameMessage::MSGGamePlayerData>& players);

  // When each opponent appears (seconds after the record), sorted, and the
  // preset seat each takes.
  const std::vector<double>& ShowTimes() const { return _times; }
  const std::vector<int>& Seats() const { return _seats; }
  int Shown() const { return _shown; }
  std::string CountShown() const;
  bool Waiting() const { return _running; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowCount(int shown);

  int _playerCount = 0;
  std::vector<GameMessage::MSGGamePlayerData> _opponents;
  std::vector<double> _times;
  std::vector<int> _seats;
  int _shown = 0;
  bool _running = false;
  Platform::Micros _arrivedAt = 0;
};

}  // namespace Hall
