#pragma once
// The hall's game manager, a managed singleton created last by the boot: it
// owns the scene state machine (login -> hall -> solitaire / ball game),
// ticks it, and moves it on the hall-wide events.

#include "framework/singleton.h"
#include "framework/state_machine.h"
#include "platform/core/math.h"

namespace Hall {

class GameManager final : public ClientFramework::SingletonInstance<GameManager> {
 public:
  // The mask shadow beside the ball game on tablets (RGB 82, 11, 126).
  Platform::Color MaskShadowColor_BouncingBall{0.32156864f, 0.043137256f, 0.49411765f, 1.0f};

  GameManager();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Adds the four scene states and starts in the login state.
  void Run();

  const ClientFramework::StateMachine& Machine() const { return _machine; }

 private:
  void Handle_LoginIn();
  void Handle_LoginOff();
  void Handle_BackHallFromGame();
  void HandleGoBouncingBallGame();
  void HandleGoGame();
  // Tablets: fit the canvas to the height of a portrait hall, else to its width.
  void AdaptCanvasForTablet();
  void Subscribe(bool on);

  ClientFramework::StateMachine _machine;
};

}  // namespace Hall
