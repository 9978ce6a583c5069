/*
 * Builds the card table in code: background, title bar, four fanned hands, a row of single cards,
 * a text panel and a deal button. Small helpers create the objects and set their anchors, and the
 * build function puts them together from back to front. The hands and the card generator are
 * shared with the button's listener, so each click continues the sequence that the opening deal
 * began. The turning card needs no outside call after it is created, as it follows the clock.
 */
#include "demo_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Demo {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::SceneObject;
using Platform::SpritePtr;
using Platform::Text;
using Platform::Vector2;
using Platform::Vector3;

constexpr Vector2 kCardSize{170.0f, 238.0f};
constexpr int kHandSize = 7;

// An object stretched over its parent, or placed at a point of it.
SceneObject& Stretched(const std::string& name, SceneObject* parent) {
  SceneObject& object = SceneObject::Create(name, parent);
  auto& t = object.transform();
  t.SetAnchorMin({0, 0});
  t.SetAnchorMax({1, 1});
  // With the anchors in opposite corners the size delta is the difference from the parent's size,
  // so zero fills the parent exactly.
  t.SetSizeDelta({0, 0});
  return object;
}

// Both anchors are the same point, so `size` is the real size and `position` an offset from that
// point. With the anchor at the parent's top, a negative y goes down.
SceneObject& Placed(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  SceneObject& object = SceneObject::Create(name, parent);
  auto& t = object.transform();
  t.SetAnchorMin(anchor);
  t.SetAnchorMax(anchor);
  t.SetAnchoredPosition(position);
  t.SetSizeDelta(size);
  return object;
}

Text& Label(SceneObject& object, const std::string& text, int size, Color color, Platform::TextAnchor alignment) {
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(alignment);
  // Text that took taps would cover what lies below it, such as the Deal button under its
  // full-size label.
  label.SetRaycastTarget(false);
  return label;
}

// Cards by a little generator of our own, so every run deals the same.
class Dealer {
 public:
  int Next() {
    // Wraps modulo 2^64 by design. The result uses the high bits, since the low ones of this kind
    // of generator have short cycles.
    _state = _state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((_state >> 33) % 52);
  }

 private:
  unsigned long long _state = 20240305ull;
};

// Takes 0 to 51. Card 37 gives suit 37 / 13 = 2 and rank 37 % 13 + 1 = 12, so "club12".
std::string FaceName(int card) {
  static const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};
  return std::string(kSuits[card / 13]) + std::to_string(card % 13 + 1);
}

// Turns a card about its vertical axis, showing its back while that faces us.
class TurningCard final : public Platform::Behaviour {
 public:
  TurningCard(SpritePtr face, SpritePtr back) : _face(std::move(face)), _back(std::move(back)) {}
  void Update() override {
    // Starts at 30 degrees and takes four seconds a turn: at 0.5 s the angle is 75 and the face
    // shows, at 1 s it is 120 and the back does.
    const float angle = std::fmod(Platform::Time::time() * 90.0f + 30.0f, 360.0f);
    transform().SetLocalEulerAngles({0, angle, 0});
    const bool backShows = angle > 90.0f && angle < 270.0f;
    // Only the override changes; the face stays in place as the ordinary sprite set in Awake.
    GetComponent<Image>()->SetOverrideSprite(backShows ? _back : nullptr);
  }
  // Needs the Image to be on the object already, so the Image is added before this behaviour.
  void Awake() override { GetComponent<Image>()->SetSprite(_face); }

 private:
  SpritePtr _face;
  SpritePtr _back;
};

// The images belong to their scene objects; a hand only points at them. The pointers are null
// until BuildHand fills them in.
struct Hand {
  std::array<Image*, kHandSize> cards{};
  std::string set;
};

// One dealer serves the hands in order, 28 draws a round, so a change to the number or order of
// hands changes the cards that follow. Nothing stops a card from coming up twice.
void Deal(const Platform::UiAssets& assets, std::array<Hand, 4>& hands, Dealer& dealer) {
  for (Hand& hand : hands) {
    for (Image* card : hand.cards) card->SetSprite(assets.FindSprite(hand.set + "/" + FaceName(dealer.Next())));
  }
}

void BuildHand(const Platform::UiAssets& assets, SceneObject& parent, int index, Hand& hand) {
  hand.set = "front" + std::to_string(index);
  // Two columns and two rows, measured from the canvas's top left corner: index 0 is at (320,
  // -420), 1 at (922, -420), 2 at (320, -900) and 3 at (922, -900).
  const Vector2 centre{index % 2 == 0 ? 320.0f : 922.0f, index < 2 ? -420.0f : -900.0f};
  SceneObject& fan = Placed(hand.set, &parent, {0, 1}, centre, {600, 360});
  Label(Placed("Name", &fan, {0.5f, 0}, {0, -40}, {400, 60}), hand.set, 40, Color::White(),
        Platform::TextAnchor::MiddleCenter);
  for (int i = 0; i < kHandSize; ++i) {
    // Fanned about a point below the hand, as cards held in one hand are.
    const float spread = static_cast<float>(i - kHandSize / 2);
    // Spread runs from -3 to 3, which is even on both sides because kHandSize is odd. The last
    // card gets x 156, y 40 - 24 = 16 and a turn of -21 degrees.
    SceneObject& card = Placed("Card" + std::to_string(i), &fan, {0.5f, 0}, {spread * 52.0f, 40 - std::abs(spread) * 8},
                               kCardSize);
    // Position and rotation both refer to the pivot, so the card is placed by, and turns about,
    // the middle of its bottom edge.
    card.transform().SetPivot({0.5f, 0.0f});
    card.transform().SetLocalEulerAngles({0, 0, -spread * 7.0f});
    hand.cards[static_cast<std::size_t>(i)] = &card.AddComponent<Image>();
  }
  (void)assets;
}

}  // namespace

Platform::Status BuildDemoScene(const Platform::UiAssets& assets) {
  // Checked before any object is created, so a missing set leaves no half-built scene behind.
  for (const char* set : {"front0", "front1", "front2", "front3", "backs", "table0", "ui"}) {
    if (!assets.FindSpriteSet(set)) return Platform::Status::Fail(std::string("sprite set ") + set + " is missing");
  }
  SceneObject& canvas = Stretched("Canvas", nullptr);
  canvas.AddComponent<Platform::CanvasScaler>().SetMatchWidthOrHeight(0.5f);

  Stretched("Table", &canvas).AddComponent<Image>().SetSprite(assets.FindSprite("table0/table0"));
  SceneObject& bar = Placed("TopBar", &canvas, {0.5f, 1}, {0, -90}, {1242, 180});
  bar.AddComponent<Image>().SetSprite(assets.FindSprite("table0/table0_top"));
  Label(Stretched("Title", &bar), "Fennic platform demo", 64, Color::White(), Platform::TextAnchor::MiddleCenter)
      .SetBold(true);

  // Shared ownership, because the button's listener goes on using both after this function has
  // returned.
  auto hands = std::make_shared<std::array<Hand, 4>>();
  auto dealer = std::make_shared<Dealer>();
  for (int i = 0; i < 4; ++i) BuildHand(assets, canvas, i, (*hands)[static_cast<std::size_t>(i)]);
  // Comes after all four hands are built, since dealing writes through every card pointer.
  Deal(assets, *hands, *dealer);

  // The card turning over, beside an empty pile place and a face-down card.
  const Vector2 row{0, -1340};
  // The four places in this row are 220 apart from -330 to 330, which leaves 50 between cards 170
  // wide.
  Placed("Slot", &canvas, {0.5f, 1}, row + Vector2{-330, 0}, kCardSize)
      .AddComponent<Image>()
      .SetSprite(assets.FindSprite("ui/card_slot"));
  Placed("Back", &canvas, {0.5f, 1}, row + Vector2{-110, 0}, kCardSize)
      .AddComponent<Image>()
      .SetSprite(assets.FindSprite("backs/back4"));
  SceneObject& turning = Placed("Turning", &canvas, {0.5f, 1}, row + Vector2{110, 0}, kCardSize);
  turning.AddComponent<Image>();
  turning.AddComponent<TurningCard>(assets.FindSprite("front0/heart12"), assets.FindSprite("backs/back0"));
  Placed("Ace", &canvas, {0.5f, 1}, row + Vector2{330, 0}, kCardSize)
      .AddComponent<Image>()
      .SetSprite(assets.FindSprite("front2/spade1"));

  SceneObject& panel = Placed("Panel", &canvas, {0.5f, 0}, {0, 330}, {1100, 250});
  Image& panelImage = panel.AddComponent<Image>();
  panelImage.SetSprite(assets.FindSprite("ui/panel"));
  // Sliced drawing stretches the middle of the sprite and keeps its corners in shape at this size.
  panelImage.SetType(Platform::ImageType::Sliced);
  SceneObject& words = Stretched("Words", &panel);
  // Leaves a margin inside the panel: the words get 1040 by 210 of its 1100 by 250.
  words.transform().SetSizeDelta({-60, -40});
  Label(words,
        "Four face sets drawn by the build: classic, large index, four colours and dark. The button deals new "
        "hands; the middle card turns over.",
        40, Color(0.92f, 0.94f, 0.97f), Platform::TextAnchor::MiddleLeft)
      .SetWrap(true);

  SceneObject& button = Placed("DealButton", &canvas, {0.5f, 0}, {0, 110}, {420, 130});
  Image& face = button.AddComponent<Image>();
  face.SetSprite(assets.FindSprite("ui/button_green"));
  face.SetType(Platform::ImageType::Sliced);
  Label(Stretched("Label", &button), "Deal", 56, Color::White(), Platform::TextAnchor::MiddleCenter).SetBold(true);
  // The listener keeps this bare pointer, so the assets have to outlive the button.
  const Platform::UiAssets* shared = &assets;
  button.AddComponent<Platform::Button>().onClick().AddListener([shared, hands, dealer] { Deal(*shared, *hands, *dealer); });
  return Platform::Status::Ok();
}

}  // namespace Demo
