/*
 * Builds the card demo's behaviours from layout fields and drives them. Registration keeps a
 * pointer to the assets, through which a hand checks its set and finds its faces, so it has to
 * come before the first deal. A hand creates its card images once, in Awake, and deals to them
 * there; the button later calls the same Deal on those images.
 */
#include "demo_behaviours.h"

#include <cmath>

#include "platform/core/audio_source.h"
#include "platform/core/time.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Demo {
namespace {

using Platform::SceneObject;
using Platform::Vector2;

constexpr Vector2 kCardSize{170.0f, 238.0f};

const Platform::UiAssets* g_assets = nullptr;

// The demo's own little generator, so every run deals the same hands.
int NextCard(std::uint64_t& seed) {
  seed = seed * 6364136223846793005ull + 1442695040888963407ull;
  // Takes the upper 31 bits, since the low bits of a generator that wraps at 2^64 repeat with
  // short periods. Past draws are not tracked, so a card can come up again.
  return static_cast<int>((seed >> 33) % 52);
}

// Expects 0 to 51: card 27 has suit 27 / 13 = 2 and rank 27 % 13 + 1 = 2, giving club2.
std::string FaceName(int card) {
  static const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};
  return std::string(kSuits[card / 13]) + std::to_string(card % 13 + 1);
}

}  // namespace

void RegisterDemoBehaviours(const Platform::UiAssets& assets) {
  g_assets = &assets;
  Platform::RegisterBehaviourType<FannedHand>("FannedHand");
  Platform::RegisterBehaviourType<TurningCard>("TurningCard");
  Platform::RegisterBehaviourType<DealButton>("DealButton");
}

void FannedHand::ReadLayoutFields(const Platform::LayoutFields& fields) {
  _set = fields.String("set", _set);
  // Read after the set, so a missing label falls back to the set just read.
  _label = fields.String("label", _set);
  _spacing = fields.Float("spacing", _spacing);
  _count = fields.Int("cards", _count);
  if (_count < 1 || _count > 13) fields.Fail("cards", "a hand holds 1 to 13 cards");
  if (g_assets != nullptr && !g_assets->FindSpriteSet(_set)) fields.Fail("set", "no sprite set \"" + _set + "\"");
}

void FannedHand::Awake() {
  SceneObject& label = SceneObject::Create("Name", &sceneObject());
  label.transform().SetAnchorMin({0, 0});
  label.transform().SetAnchorMax({1, 0});
  label.transform().SetPivot({0.5f, 0});
  label.transform().SetSizeDelta({0, 60});
  Platform::Text& name = label.AddComponent<Platform::Text>();
  name.SetText(_label);
  name.SetFontSize(40);
  name.SetColor(Platform::Color::White());
  name.SetAlignment(Platform::TextAnchor::MiddleCenter);
  name.SetRaycastTarget(false);
  for (int i = 0; i < _count; ++i) {
    // Fanned about a point below the hand, as cards held in one hand are.
    const float spread = static_cast<float>(i) - static_cast<float>(_count - 1) * 0.5f;
    SceneObject& card = SceneObject::Create("Card" + std::to_string(i), &sceneObject());
    auto& t = card.transform();
    t.SetAnchorMin({0.5f, 0});
    t.SetAnchorMax({0.5f, 0});
    t.SetPivot({0.5f, 0});
    // With seven cards spread runs from -3 to 3, so at the default spacing the first card sits at
    // x -156 and y 76.
    t.SetAnchoredPosition({spread * _spacing, 100.0f - std::abs(spread) * 8.0f});
    t.SetSizeDelta(kCardSize);
    t.SetLocalEulerAngles({0, 0, -spread * _spacing * (7.0f / 52.0f)});
    _cards.push_back(&card.AddComponent<Platform::Image>());
  }
  // The seed comes from the set's name alone, so hands of one set open with the same run of cards.
  std::uint64_t seed = 1000u + std::hash<std::string>{}(_set) % 1000u;
  Deal(seed);
}

void FannedHand::Deal(std::uint64_t& seed) {
  for (Platform::Image* card : _cards) card->SetSprite(g_assets->FindSprite(_set + "/" + FaceName(NextCard(seed))));
}

void TurningCard::ReadLayoutFields(const Platform::LayoutFields& fields) {
  _back = fields.Sprite("back");
  _degreesPerSecond = fields.Float("degreesPerSecond", _degreesPerSecond);
}

void TurningCard::Update() {
  // At 90 degrees a second the back shows from about 0.67 to 2.67 seconds of each four-second
  // turn.
  const float angle = std::fmod(Platform::Time::time() * _degreesPerSecond + 30.0f, 360.0f);
  transform().SetLocalEulerAngles({0, angle, 0});
  // Seen from behind between a quarter and three quarters of a turn.
  const bool backShows = angle > 90.0f && angle < 270.0f;
  GetComponent<Platform::Image>()->SetOverrideSprite(backShows ? _back : nullptr);
}

void DealButton::ReadLayoutFields(const Platform::LayoutFields& fields) { _hands = fields.Object("hands"); }

void DealButton::Start() {
  auto* button = GetComponent<Platform::Button>();
  if (button == nullptr) return;
  button->onClick().AddListener([this] {
    if (auto* sound = GetComponent<Platform::AudioSource>()) sound->Play();
    std::vector<FannedHand*> hands;
    if (_hands != nullptr) _hands->GetComponentsInChildren(hands);
    // The seed carries over from hand to hand and click to click, so each hand continues the
    // sequence.
    for (FannedHand* hand : hands) hand->Deal(_seed);
  });
}

}  // namespace Demo
