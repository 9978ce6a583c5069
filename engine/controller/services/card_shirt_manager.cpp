/*
 * Resolves the hall's theme names to sprites and puts the chosen back and table art on show.
 * LoadSprites fills the arrays, ThemeIndex turns a name into an array index, and the lookups read
 * the hall's current choice on each call. ApplyCardBackTableThemeBySave writes the chosen back
 * into index 0 of every face set, so LoadSprites, which rebuilds those sets, has to be followed by
 * it. Start makes the first such call.
 */
#include "engine/controller/services/card_shirt_manager.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/table_hall.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_assets.h"

namespace Tessary::Controller {

using Platform::SpritePtr;

namespace {

Platform::Ref<CardShirtManager>& TheInstance() {
  static Platform::Ref<CardShirtManager> instance;
  return instance;
}

// "back3" with prefix "back" and 7 themes is 3; any name outside prefix0 ..
// prefix<count - 1> is 0.
std::size_t ThemeIndex(std::string_view name, std::string_view prefix, std::size_t count) {
  // Exactly one digit may follow the prefix, so "back12" gives 0 and an index of 10 or more could
  // not be reached this way.
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return 0;
  const char digit = name.back();
  if (digit < '0' || digit > '9') return 0;
  const auto index = static_cast<std::size_t>(digit - '0');
  return index < count ? index : 0;
}

std::size_t FaceSetOf(std::string_view frontName) {
  return ThemeIndex(frontName, "front", CardShirtManager::kFaceSets);
}

// Sets the vertical edge offsets of a rectangle (its bottom edge from the
// anchors' bottom, its top edge from the anchors' top), keeping x.
void SetVerticalEdgeOffsets(Platform::RectTransform& rect, float bottom, float top) {
  // With bottom 25, top 0 and a pivot of 0.5 the height is -25 and the position 12.5. A negative
  // size delta is valid, as it is measured against the anchors' span.
  const float height = top - bottom;
  const Platform::Vector2 size = rect.sizeDelta();
  const Platform::Vector2 position = rect.anchoredPosition();
  rect.SetSizeDelta({size.x, height});
  rect.SetAnchoredPosition({position.x, bottom + height * rect.pivot().y});
}

}  // namespace

CardShirtManager* CardShirtManager::Instance() { return TheInstance().Get(); }

void CardShirtManager::Awake() {
  TheInstance() = this;
  CardShirt::Install(*this);
}

void CardShirtManager::Start() {
  AdjustCardsPositionBaseOnServerConfig();
  ApplyCardBackTableThemeBySave();
}

void CardShirtManager::OnDestroy() {
  // A manager that woke later keeps its place as the instance.
  if (TheInstance().Get() == this) TheInstance().Reset();
  CardShirt::Uninstall(*this);
}

void CardShirtManager::LoadSprites(const Platform::UiAssets& assets) {
  for (std::size_t i = 0; i < kFaceSets; ++i) {
    std::vector<SpritePtr>& faces = CardsFullSpriteList[i];
    faces.clear();
    const auto set = assets.FindSpriteSet("front" + std::to_string(i));
    if (!set) continue;
    // Index 0 is the back's place; the chosen back replaces it.
    faces.push_back(set->Find("card_back"));
    // The set's own "card_back" is left out here because it already holds index 0. If Find gave
    // none, the empty slot still reserves that index.
    for (const SpritePtr& sprite : set->Sprites())
      if (sprite->name != "card_back") faces.push_back(sprite);
  }
  for (std::size_t i = 0; i < kCardBacks; ++i) CardBack[i] = assets.FindSprite("backs/back" + std::to_string(i));
  for (std::size_t i = 0; i < kTables; ++i) {
    const std::string name = "table" + std::to_string(i);
    TableBackground[i] = assets.FindSprite(name + "/" + name);
    TableBackgroundTop[i] = assets.FindSprite(name + "/" + name + "_top");
  }
}

SpritePtr CardShirtManager::FindCardSpriteByName(std::string_view spriteName) const {
  // The null test passes over an empty index 0. The search starts there, so "card_back" yields the
  // chosen back once it has been applied.
  for (const SpritePtr& sprite : CardsFullSpriteList[FaceSetOf(TableHall::Themes().CurrentSelectedFrontName())])
    if (sprite && sprite->name == spriteName) return sprite;
  return nullptr;
}

// Gives the hall's name unchanged, even when FaceSetOf falls back to set 0 for it.
std::string CardShirtManager::CurrentSelectedFrontName() const {
  return std::string(TableHall::Themes().CurrentSelectedFrontName());
}

SpritePtr CardShirtManager::GetCardBackSprite(std::string_view themeName) const {
  return CardBack[ThemeIndex(themeName, "back", kCardBacks)];
}

SpritePtr CardShirtManager::GetTableSprite(std::string_view themeName) const {
  return TableBackground[ThemeIndex(themeName, "table", kTables)];
}

SpritePtr CardShirtManager::GetTableTopBGSprite(std::string_view themeName) const {
  return TableBackgroundTop[ThemeIndex(themeName, "table", kTables)];
}

void CardShirtManager::AdjustCardsPositionBaseOnServerConfig() {
  const IOstrelConfig& config = TableHall::Config();
  if (!config.NoviceGuide() && (config.IsOstrelTripeaks() || !config.CardsPositionOnTop())) return;
  if (Platform::SceneObject* center = Center.Get()) SetVerticalEdgeOffsets(center->transform(), kCardsOnTopBottomOffset, 0.0f);
}

void CardShirtManager::ApplyCardBackTableThemeBySave() {
  const ISolitaireThemeSystem& themes = TableHall::Themes();
  if (const SpritePtr back = GetCardBackSprite(themes.CurrentSelectedBackName())) {
    // The rename is made on a copy, so the sprite in CardBack keeps its own name while the copy
    // can be found as "card_back". If no back is found, the previous one stays.
    auto renamed = std::make_shared<Platform::Sprite>(*back);
    renamed->name = "card_back";
    _currentCardBackSprite = renamed;
    for (std::vector<SpritePtr>& faces : CardsFullSpriteList) {
      // An empty set still gets the back, so its index 0 is filled like the others.
      if (faces.empty())
        faces.push_back(_currentCardBackSprite);
      else
        faces[0] = _currentCardBackSprite;
    }
  }
  const std::string_view table = themes.CurrentSelectedTableName();
  if (Platform::Image* image = GameBG.Get()) image->SetSprite(GetTableSprite(table));
  if (Platform::Image* image = TopTimeBG.Get()) image->SetSprite(GetTableTopBGSprite(table));
  if (Platform::Image* image = TopScoreBG.Get()) image->SetSprite(GetTableTopBGSprite(table));
  // Comes last, so that cards refresh their images after the face sets hold the new back.
  if (const CardLogic* logic = CLComponent.Get())
    for (const Platform::Ref<Card>& card : logic->CardsArray)
      if (card) card->UpdateCardImg();
}

}  // namespace Tessary::Controller
