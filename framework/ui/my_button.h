#pragma once
// The hall's button with press feedback: pressed, it plays the UI click sound
// and either nudges itself by (2, -2) or shrinks to 0.9 of its scale in
// 0.2 s (out-expo); released, or left by the pointer while pressed, it goes
// back at once. The click itself is the ordinary button click (a release
// over the button). Layouts attach it as the behaviour "MyButton", with the
// field "animationType": "AnchoredPosition" (the default) or "Scale".

#include <functional>
#include <memory>

#include "platform/core/event_system.h"
#include "platform/core/math.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_fields.h"

namespace ClientFramework {

enum class MyAnimationType { AnchoredPosition = 0, Scale = 1 };

class MyButton final : public Platform::Button,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IPointerExitHandler {
 public:
  static constexpr Platform::Vector2 Vec2Offest{2.0f, -2.0f};
  static constexpr float PressedScale = 0.9f;
  static constexpr double PressSeconds = 0.2;

  // The click sound every MyButton plays on a press; the hall's sound
  // manager installs it (none until then).
  static void SetClickSound(std::function<void()> play);

  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Awake() override;
  void OnDisable() override;

  void OnPointerDown(Platform::PointerEventData& event) override;
  void OnPointerUp(Platform::PointerEventData& event) override;
  void OnPointerExit(Platform::PointerEventData& event) override;

  void SetAnchoredPosAnimation() { animationType = MyAnimationType::AnchoredPosition; }
  void SetScaleAnimation() { animationType = MyAnimationType::Scale; }

  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MyButton>(*this); }

  MyAnimationType animationType = MyAnimationType::AnchoredPosition;
  // The scale it returns to; read when it wakes.
  Platform::Vector3 baseLocalScale = Platform::Vector3::One();
  // Where it stood before the press.
  Platform::Vector2 m_ptInit;
  bool isPointerDown = false;

 private:
  void Restore();
};

}  // namespace ClientFramework
