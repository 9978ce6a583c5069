#pragma once
// The scene state of a solitaire match. On entry it waits for two signals,
// the table package ("OstrelPackage", asked for again after the shared
// back-off when its update fails) and the matching screen's
// GameMatchUIReady; the tutorial waits for the package alone. A ready
// signal that comes before the state is entered (a race's screen may end
// before the record's frame switches state) is kept for the entry. Then,
// a step a frame: the table flags from the start-up payload, the table
// panel (TriPeaks or Klondike), the hall closed behind it, and the match's
// experience report, sent until the server takes it. On exit both table
// panels are destroyed.

#include <cstdint>
#include <string>

#include "framework/state_machine.h"
#include "framework/state_node.h"
#include "platform/core/backoff.h"

namespace Hall {

class FsmSceneOstrelGame final : public ClientFramework::IStateNode {
 public:
  static constexpr int Max = 2;
  static constexpr const char* PackageName = "OstrelPackage";

  void OnCreate(ClientFramework::StateMachine* machine) override;
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;
  ~FsmSceneOstrelGame() override;

  // A new match request forgets a ready signal the last one left.
  static void ForgetEarlyReady() { _readyBeforeEnter = false; }

  int MaxUsing = Max;
  int progress = 0;
  // Experience reports sent for this match (resends included).
  int ExperienceReports() const { return _experienceReports; }

 private:
  void RequestPackage(std::uint64_t entry);
  void OnMatchUIReady();
  void Progress();
  void EnterRoutine(std::uint64_t entry);
  void ReportExperience(const std::string& seqId, const std::string& orderId);

  static inline bool _readyBeforeEnter = false;
  bool _active = false;
  bool _subscribed = false;
  // Counts entries, so a step or an answer of an earlier entry is dropped.
  std::uint64_t _entry = 0;
  int _experienceReports = 0;
  Platform::Backoff _packageBackoff;
  Platform::Backoff _experienceBackoff;
};

}  // namespace Hall
