#include "engine/controller/cards/card.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_card_faces.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "platform/core/tweens.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;

bool Card::AutoCompleteRunning() const {
  const CardLogic* logic = CardLogicComponent.Get();
  return logic != nullptr && logic->AutoCompleteComponent->IsAutoCompleteActive();
}

void Card::OnBeginDrag(Platform::PointerEventData&) {
  CardLogic* logic = CardLogicComponent.Get();
  // Cards are not picked up while completion runs; any other glide lands first.
  if (logic != nullptr && !_isDragging && !AutoCompleteRunning()) logic->CompleteGlides();
  const bool hintGliding = logic != nullptr && logic->HintManagerComponent->IsHintProcess();
  if (AutoCompleteRunning() || hintGliding || !IsDraggable) return;
  _isDragging = true;
  IndexZ = sceneObject().GetSiblingIndex();
  if (Deck* deck = GetDeck()) deck->SetCardsToTop(*this);
}

void Card::OnDrag(Platform::PointerEventData& event) {
  // Only a gesture whose begin picked the card up moves it: a card cannot be
  // picked up while a hint glides, so such a gesture moves nothing.
  if (!_isDragging) return;
  if (TableHall::Config().NoviceGuide() && HadUsedOneMoveForNoviceGuide) return;
  if (AutoCompleteRunning() || !IsDraggable) return;
  const Platform::Vector3 here = transform().position();
  _newPosition = Platform::Vector3(event.worldPosition, here.z);
  // A zero last position means no drag event has been seen in this gesture yet.
  if (_lastMousePosition.SqrMagnitude() >= 1e-10f) {
    const Platform::Vector3 moved = here + (_newPosition - _lastMousePosition);
    SetPosition(moved);
    if (Deck* deck = GetDeck()) deck->SetPositionFromCard(*this, moved.x, moved.y);
  }
  _lastMousePosition = _newPosition;
}

void Card::OnEndDrag(Platform::PointerEventData&) {
  if (!_isDragging) return;
  if (AutoCompleteRunning() || !IsDraggable) {
    // A run picked up before completion started or before it stopped being
    // draggable goes back to its pile, and taps work again.
    _isDragging = false;
    _lastMousePosition = {};
    sceneObject().SetSiblingIndex(IndexZ);
    if (Deck* deck = GetDeck()) deck->UpdateCardsPosition(false);
    return;
  }
  sceneObject().SetSiblingIndex(IndexZ);
  _lastMousePosition = {};
  StartRoutine(Drop());
}

Platform::Routine Card::Drop() {
  if (CardLogic* logic = CardLogicComponent.Get()) {
    Platform::Routine drop = logic->OnDragEnd(Platform::Ref<Card>(this));
    co_await std::move(drop);
  }
  // The pile that holds the card now: the new one after a move, else the old one.
  if (Deck* deck = GetDeck()) deck->UpdateCardsPosition(false);
  _isDragging = false;
}

void Card::OnPointerClick(Platform::PointerEventData& event) {
  if (_isDragging) return;
  // Taps do nothing while completion runs; any other glide lands first.
  if (CardLogic* logic = CardLogicComponent.Get(); logic != nullptr && !AutoCompleteRunning()) logic->CompleteGlides();
  const Deck* deck = GetDeck();
  if (deck == nullptr) return;
  switch (deck->Type) {
    case DeckType::DECK_TYPE_BOTTOM:
    case DeckType::DECK_TYPE_ACE:
    case DeckType::DECK_TYPE_WASTE:
    case DeckType::DECK_TYPE_FREECELL:
    case DeckType::DECK_TYPE_TRIPEAKS:
    case DeckType::DECK_TYPE_PYRAMID: OnTapToPlace(); break;
    case DeckType::DECK_TYPE_PACK: OnTapToPack(event); break;
    case DeckType::DECK_TYPE_PYRAMID_TRASH:
    case DeckType::DECK_TYPE_EMPTY: break;
  }
}

void Card::OnTapToPack(Platform::PointerEventData&) {
  if (AutoCompleteRunning()) return;
  const Deck* deck = GetDeck();
  CardLogic* logic = CardLogicComponent.Get();
  if (deck != nullptr && logic != nullptr && deck->Type == DeckType::DECK_TYPE_PACK) logic->OnClickPack();
}

void Card::CalculateCardSiblingIndex() { IndexZ = sceneObject().GetSiblingIndex(); }

std::string_view Card::GetTypeName() const {
  switch (CardType) {
    case 0: return Public::SpadeTextureName;
    case 1: return Public::HeartTextureName;
    case 2: return Public::ClubTextureName;
    case 3: return Public::DiamondTextureName;
    default: return "";
  }
}

std::string_view Card::WriteTexture(TextureBuffer& buffer) const {
  if (CardStatus == 0) return "card_back";
  const std::string_view suit = GetTypeName();
  char* const end = buffer.data() + buffer.size();
  char* at = std::copy(suit.begin(), suit.end(), buffer.data());
  at = std::to_chars(at, end, Number).ptr;
  return {buffer.data(), static_cast<std::size_t>(at - buffer.data())};
}

std::string Card::GetTexture() const {
  TextureBuffer buffer;
  return std::string(WriteTexture(buffer));
}

void Card::UpdateCardImg() { UpdateCardImg(CardShirt::Get()); }

void Card::UpdateCardImg(const ICardShirtManager& faces) {
  // The same face as last time has the same name; only the sprite is
  // looked up again, as the selected face set may have changed.
  if (const TextureKey key = CurrentTextureKey(); _shownTextureKey != key) RenameShownTexture(key);
  ShowSprite(faces);
}

void Card::RenameShownTexture(TextureKey key) {
  TextureBuffer buffer;
  if (const std::string_view name = WriteTexture(buffer); _shownImageName != name) _shownImageName = name;
  _shownTextureKey = key;
}

void Card::SetBackgroundImg(std::string_view name) {
  if (_shownImageName != name) _shownImageName = name;
  _shownTextureKey = TextureKey{};
  ShowSprite(CardShirt::Get());
}

void Card::ShowSprite(const ICardShirtManager& faces) {
  if (Platform::Image* image = BackgroundImage.Get()) image->SetSprite(faces.FindCardSpriteByName(_shownImageName));
}

void Card::RestoreBackView() {
  CardStatus = 0;
  UpdateCardImg();
}

void Card::SetPosition(Platform::Vector3 world) { transform().SetPosition(world); }

void Card::SetBackgroundColor(Platform::Color color) {
  if (Platform::Image* image = BackgroundImage.Get()) image->SetColor(color);
}

void Card::ReadCardFields(const Platform::LayoutFields& fields) {
  Platform::Image* background = fields.ComponentAt<Platform::Image>("background");
  BackgroundImage = background != nullptr ? background : GetComponent<Platform::Image>();
  if (Platform::SceneObject* inner = fields.Object("childRect")) CardChildRect = inner;
}

void Card::ShakeOrPlace() {
  CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return;
  IHintManager& hints = logic->HintManagerComponent.Use();
  if (IsDraggable && !hints.IsHasHintForCard(*this)) {
    // Eight short turns about the screen axis, settling back at 0.
    static constexpr std::array<float, 8> kAngles{2.0f, -6.9f, -0.5f, 2.2f, 0.0f, -1.0f, -2.0f, 0.0f};
    Platform::Sequence& shake = Platform::NewSequence();
    for (const float angle : kAngles) shake.Append(Platform::RotateTo(sceneObject(), {0.0f, 0.0f, angle}, 0.05));
    shake.SetTarget(sceneObject());
  }
  hints.HintAndSetByClick(*this);
}

void Card::SetNumbering(int cardNum) {
  CardNumber = cardNum;
  CardType = cardNum / Public::CARD_NUMS_OF_SUIT;
  Number = cardNum % Public::CARD_NUMS_OF_SUIT + 1;
  CardColor = (CardType == 1 || CardType == 3) ? 1 : 0;
}

}  // namespace Tessary::Controller
