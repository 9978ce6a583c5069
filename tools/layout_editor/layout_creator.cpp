/*
 * Carries out the edits on the one open layout: buttons, keys and dragging end up here, change the
 * slot records, and bring the scene cards into line with them. Cards holds the scene side and the
 * Infos of _tempLayoutData the data side, so code that adds or removes a slot has to change both.
 * An edit typically registers an undo state first, then changes the record, then refreshes
 * overlaps and layer visibility. Most edits need a layout from CreateNewLayout or LoadLayout and
 * otherwise log an error. Typed edits, dragging and overlap updates work on the selected card,
 * _lastCard.
 */
#include "tools/layout_editor/layout_creator.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/ui/clone.h"
#include "platform/ui/texture.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {
namespace {

using Platform::Log;
using Platform::Ref;

// A typed whole number; `fallback` for anything else ("12.5", "", "x").
int WholeNumber(const Ref<Platform::InputField>& input, int fallback) {
  if (!input) return fallback;
  // from_chars skips no white space, so the spaces at both ends go first: " -12 " reads as -12.
  std::string_view text = input->text();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing "12.5" stops at the dot with 12 in value, and only the end check turns that into the
  // fallback. A number too large for int comes back as an error and falls back as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
  return value;
}

// Gives the shortest text that reads back as the same float, whatever the locale: 12.5 becomes
// "12.5" and 500 becomes "500", with no padding zeros.
std::string DecimalText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Uses the setter that does not notify, so filling a field from the selection is not taken for the
// author typing. A field that is not wired up is skipped.
void ShowText(const Ref<Platform::InputField>& input, std::string text) {
  if (input) input->SetTextWithoutNotify(std::move(text));
}

}  // namespace

// Brings the controller to the state with no layout open, shown as id -1. Both layer events lead
// to the same handler, which shows or hides cards by layer.
void LayoutCreator::Start() {
  _instance = this;
  _tempLayoutData.reset();
  SetCurrentPuzzleId(-1);
  Overlaping.Initialize();
  VisibleLayers.Initialize();
  // The listener ids are kept because OnDestroy needs them to unhook. The lambdas hold this, so
  // they must not outlive the controller.
  _changedListener =
      VisibleLayers.OnVisibleLayersChanged.AddListener([this](const std::vector<int>& l) { OnVisibleLayersChanged(l); });
  _regeneratedListener =
      VisibleLayers.OnRegenerateLayers.AddListener([this](const std::vector<int>& l) { OnVisibleLayersChanged(l); });
  if (_deselectAreaBtn) _deselectListener = _deselectAreaBtn->onClick().AddListener([this] { DeselectCard(); });
}

void LayoutCreator::OnDestroy() {
  VisibleLayers.OnVisibleLayersChanged.RemoveListener(_changedListener);
  VisibleLayers.OnRegenerateLayers.RemoveListener(_regeneratedListener);
  if (_deselectAreaBtn) _deselectAreaBtn->onClick().RemoveListener(_deselectListener);
  // Cleared only while it still points here, so a controller that started later keeps its place as
  // the instance.
  if (_instance == this) _instance = nullptr;
}

void LayoutCreator::Update() {
  ShowSelectionInfo();
  if (_removeCardBtn) _removeCardBtn->SetInteractable(LastCard() != nullptr);
  // The shortcut is held back while a field has focus, or typing a "p" there would start a
  // capture.
  if (Platform::Engine::Current().input().GetKeyDown(Platform::KeyFromChar('p')) && !Typing()) MakeLayoutPreview();
}

bool LayoutCreator::Typing() const {
  for (const Ref<Platform::InputField>* field : {&_xInput, &_yInput, &_layerInput, &_layoutIdInput, &_moveAllInput})
    if (*field && (*field)->isFocused()) return true;
  return false;
}

void LayoutCreator::ShowSelectionInfo() {
  if (!CardInfo) return;
  LayoutCard* card = LastCard();
  std::string text = card != nullptr && card->CardInfo ? card->CardInfo->ToOneLineFormat() : "Please choose a card.";
  // Runs on every frame, so the text is compared first and set only when it has changed.
  if (CardInfo->text() != text) CardInfo->SetText(std::move(text));
}

void LayoutCreator::SetCurrentPuzzleId(int id) {
  _currentPuzzleId = id;
  if (_currentLayoutText) _currentLayoutText->SetText("CURRENT LAYOUT: " + std::to_string(id));
}

// --- creating, loading, clearing -------------------------------------------

void LayoutCreator::CreateNewLayout() {
  if (Container == nullptr) {
    Log::Error(kLayoutEditorTag, "Has no layout container to edit.");
    return;
  }
  // From here on the new layout is the open one, which decides whose records the reset below
  // empties.
  _tempLayoutData = Container->CreateNewPuzzle();
  SetCurrentPuzzleId(_tempLayoutData->LayoutId);
  // Destroys the cards of the layout that was open, but clears the Infos of the new one. Calling
  // it before the switch would wipe the records of the previous layout.
  InternalResetLayout();
  RegenerateVisibleLayers(true);
}

void LayoutCreator::LoadLayout() {
  // Empty or unreadable text looks up id -1. The lookup comes before any change, so a failed load
  // leaves the open layout on screen.
  const int id = WholeNumber(_layoutIdInput, -1);
  std::shared_ptr<LayoutData> found = Container != nullptr ? Container->LoadLayout(id) : nullptr;
  if (!found) {
    Log::Error(kLayoutEditorTag, "Can't find layout with given id: ", id, ".");
    return;
  }
  // Only the scene cards go. InternalResetLayout would also empty the Infos of the layout being
  // left, which must keep its slots.
  if (_tempLayoutData) ClearLayout();
  _tempLayoutData = std::move(found);
  SetCurrentPuzzleId(id);
  SetCardsPositions(_tempLayoutData->Infos);
  ColourCards();
  // The registered states describe the cards of the layout just left and must not be restored into
  // this one.
  Undo.Clear();
  RegenerateVisibleLayers(true);
}

// Clones the whole template tree under CardsContainer. Returns null when the template or the
// parent is not set, so callers have to test the result.
LayoutCard* LayoutCreator::MakeCard() {
  if (!Card || !CardsContainer) return nullptr;
  Platform::SceneObject& copy = Platform::CloneTree(Card->sceneObject(), CardsContainer.Get());
  return copy.GetComponent<LayoutCard>();
}

// Appends one card for each record to Cards. It neither empties Cards nor touches Infos; the
// callers clear the old cards first and see to the layout's list themselves.
void LayoutCreator::SetCardsPositions(const std::vector<std::shared_ptr<CardPositionInfo>>& positions) {
  for (const std::shared_ptr<CardPositionInfo>& info : positions) {
    LayoutCard* card = MakeCard();
    if (card == nullptr || !info) continue;
    card->Init(info);
    // The card is drawn at whole coordinates, while the record's own position is not written here.
    const Vector3Int whole = info->AnchoredPos.VectorPosInt();
    card->Rect()->SetAnchoredPosition({static_cast<float>(whole.x), static_cast<float>(whole.y)});
    Layer.SetLayer(card, info->Layer);
    card->SetVisible(true);
    Cards.emplace_back(card);
    card->sceneObject().SetName("Card " + std::to_string(info->Id));
  }
}

// Removes the cards from the scene and leaves the layout's records alone. With no cards it only
// logs and returns, without touching the selection.
void LayoutCreator::ClearLayout() {
  if (Cards.empty()) {
    Log::Error(kLayoutEditorTag, "Has no cards for refreshing.");
    return;
  }
  // Comes before the destruction, so that neither the select tool nor _lastCard is left on a
  // destroyed card.
  DeselectCard();
  for (const Ref<LayoutCard>& card : Cards)
    if (card) Platform::Destroy(&card->sceneObject());
  Cards.clear();
}

// Empties the layout's records as well as the scene. ClearLayout returning early on an empty Cards
// does not stop this, so Infos and the preview are dropped either way.
void LayoutCreator::InternalResetLayout() {
  ClearLayout();
  if (!_tempLayoutData) return;
  _tempLayoutData->Infos.clear();
  _tempLayoutData->Preview.reset();
}

void LayoutCreator::ResetLayout() {
  // Clearing needs a layout to clear; without one there is nothing to do.
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return;
  }
  // The state has to be taken while Cards is still filled; after the reset there would be nothing
  // to bring back.
  RegisterUndoState();
  InternalResetLayout();
  RegenerateVisibleLayers(false);
}

// --- selecting and moving ---------------------------------------------------

void LayoutCreator::SelectCard(LayoutCard* card) {
  if (card == nullptr) return;
  // Choosing the selected card a second time takes the selection off again.
  if (card == LastCard()) {
    DeselectCard();
    return;
  }
  DeselectCard();
  _lastCard = card;
  Select.Select(*card);
  UpdateInputsValues();
}

// _lastCard is reset before the inputs are updated, because UpdateInputsValues reads it and shows
// zeros when nothing is selected.
void LayoutCreator::DeselectCard() {
  Select.Deselect();
  _lastCard.Reset();
  UpdateInputsValues();
}

void LayoutCreator::UpdateInputsValues() {
  LayoutCard* card = LastCard();
  if (card == nullptr || !card->CardInfo) {
    ShowText(_xInput, "0");
    ShowText(_yInput, "0");
    ShowText(_layerInput, "0");
    return;
  }
  ShowText(_xInput, DecimalText(card->CardInfo->AnchoredPos.X));
  ShowText(_yInput, DecimalText(card->CardInfo->AnchoredPos.Y));
  ShowText(_layerInput, std::to_string(card->CardInfo->Layer));
}

// Starts a drag: registers the state before the move, makes the card current, raises it and hands
// it to the transport tool. ResetTransport is the counterpart that ends the drag.
void LayoutCreator::SetTransport(LayoutCard* card) {
  if (card == nullptr) return;
  RegisterUndoState();
  _lastCard = card;
  // Drawn last within its own layer, so the moved card shows on top of its neighbours.
  int sibling = 0;
  // Searches from the end for the last card of the same layer. With layers 0, 0, 1, 1, 2 and the
  // card at index 2, it stops at index 3: above its layer neighbour, still below layer 2.
  for (int i = static_cast<int>(Cards.size()) - 1; i >= 0; --i) {
    const Ref<LayoutCard>& each = Cards[static_cast<std::size_t>(i)];
    if (each && each->CardInfo->Layer == card->CardInfo->Layer) {
      sibling = i;
      break;
    }
  }
  card->sceneObject().SetSiblingIndex(sibling);
  if (Transport) Transport->SetCard(*card);
}

// Ends a drag: the overlaps found at the old place are dropped and worked out again, and the
// inputs show where the card landed.
void LayoutCreator::ResetTransport() {
  if (Transport) Transport->ResetCard();
  if (LayoutCard* card = LastCard()) OverlapingTool::ClearCardOverlaps(*card);
  UpdateInputsValues();
  UpdateOverlapping();
  // Puts the drawing order back to the order of Cards, undoing the raise made by SetTransport.
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (Cards[i]) Cards[i]->sceneObject().SetSiblingIndex(static_cast<int>(i));
}

// --- typed edits -------------------------------------------------------------

void LayoutCreator::SetPosition() {
  RegisterUndoState();
  InternalSetPosition(LastCard(), std::nullopt, true);
}

// Moves a card to customPosition or, without one, to the typed X and Y, where an unreadable field
// counts as 0. Registers no undo state, so callers do that beforehand.
void LayoutCreator::InternalSetPosition(LayoutCard* card, std::optional<Platform::Vector2> customPosition,
                                        bool shouldUpdateOverlapping) {
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return;
  }
  const Platform::Vector2 position =
      customPosition ? *customPosition
                     : Platform::Vector2(static_cast<float>(WholeNumber(_xInput, 0)),
                                         static_cast<float>(WholeNumber(_yInput, 0)));
  if (Transport) {
    Transport->SetPosition(card, position);
  } else if (card != nullptr) {
    TransportTool::SetCardAnchoredPos(*card, position);
  }
  if (card != nullptr) OverlapingTool::ClearCardOverlaps(*card);
  // UpdateOverlapping goes by the selected card, not by the card parameter. Callers with more
  // changes to make pass false and update once at the end.
  if (shouldUpdateOverlapping) UpdateOverlapping();
}

void LayoutCreator::SetLayer() {
  RegisterUndoState();
  InternalSetLayer(LastCard(), std::nullopt, true);
  // The change may add a layer or empty one, so the list of visible layers is built again.
  RegenerateVisibleLayers(false);
}

// Takes customLayer or, without one, the typed layer, and returns the layer used, or -1 when no
// layout is open. Registers no undo state itself.
int LayoutCreator::InternalSetLayer(LayoutCard* card, std::optional<int> customLayer, bool shouldUpdateOverlaping) {
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return -1;
  }
  const int layer = customLayer ? *customLayer : WholeNumber(_layerInput, 0);
  Layer.SetLayer(card, layer);
  // Runs after the layer is set, since it puts Cards in order. Indexes into Cards taken before
  // this call may no longer fit.
  Layer.Reorganize(*_tempLayoutData, Cards);
  if (card != nullptr) OverlapingTool::ClearCardOverlaps(*card);
  if (shouldUpdateOverlaping) UpdateOverlapping();
  return layer;
}

// --- adding and removing -----------------------------------------------------

void LayoutCreator::AddCard() {
  if (static_cast<int>(Cards.size()) >= kMaxCards) {
    Log::Error(kLayoutEditorTag, "Cards limit reached. Maximum cards ampunt = ", kMaxCards, ".");
    return;
  }
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return;
  }
  RegisterUndoState();
  LayoutCard* card = MakeCard();
  if (card == nullptr) return;
  std::int32_t id = 1;
  if (!Cards.empty()) {
    // The new id is one above the highest in use: ids 1, 2 and 5 give 6, so gaps are not filled.
    // The first card gets 1.
    std::int32_t highest = 0;
    for (const Ref<LayoutCard>& each : Cards)
      if (each && each->CardInfo) highest = std::max(highest, each->CardInfo->Id);
    id = highest + 1;
  }
  auto info = std::make_shared<CardPositionInfo>(id);
  card->Init(info);
  card->sceneObject().SetName("Card " + std::to_string(id));
  card->SetVisible(true);
  Cards.emplace_back(card);
  // The slot must be in both Cards and Infos before InternalSetLayer, which passes both to
  // Reorganize.
  _tempLayoutData->Infos.push_back(info);
  // Without a custom layer the new card takes the typed one, or 0. Both calls pass false, so
  // overlaps are looked at once, after layer and position are set.
  InternalSetLayer(card, std::nullopt, false);
  InternalSetPosition(card, Platform::Vector2(kNewCardX, kNewCardY), false);
  UpdateOverlapping();
  RegenerateVisibleLayers(false);
}

void LayoutCreator::RemoveCard() {
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return;
  }
  RegisterUndoState();
  LayoutCard* card = LastCard();
  if (card == nullptr || !card->CardInfo) {
    Log::Error(kLayoutEditorTag, "Has no card for remove.");
    return;
  }
  UpdateOverlapping();
  // The id is copied out because both erasures and the overlap cleanup compare against it after
  // the slot has left the lists.
  const std::int32_t id = card->CardInfo->Id;
  std::erase_if(_tempLayoutData->Infos, [id](const std::shared_ptr<CardPositionInfo>& info) { return info->Id == id; });
  // Drops empty references along with the card. The raw card pointer stays usable below, because
  // the object is destroyed only at the end.
  std::erase_if(Cards, [id](const Ref<LayoutCard>& each) { return !each || each->CardInfo->Id == id; });
  // No list may go on naming a slot that is gone: a layout saved before the
  // next full rebuild would otherwise cover a slot with nothing.
  OverlapingTool::RemoveCardOverlapping(Cards, id);
  ColourCards();
  DeselectCard();
  Platform::Destroy(&card->sceneObject());
  RegenerateVisibleLayers(false);
}

// --- overlaps ----------------------------------------------------------------

void LayoutCreator::UpdateOverlapping() {
  LayoutCard* card = LastCard();
  if (card == nullptr || !card->CardInfo) return;
  OverlapingTool::RemoveCardOverlapping(Cards, card->CardInfo->Id);
  Overlaping.UpdateOverlapsForCard(Cards);
  ColourCards();
}

void LayoutCreator::ValidateLayers() {
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Choose layout first.");
    return;
  }
  // Every list is emptied before the loop begins; clearing card by card inside it would throw away
  // entries that earlier rounds had added.
  for (const Ref<LayoutCard>& card : Cards)
    if (card) OverlapingTool::ClearCardOverlaps(*card);
  // Cards is reordered by Reorganize, so walk a copy of it.
  const std::vector<Ref<LayoutCard>> each = Cards;
  for (const Ref<LayoutCard>& card : each) {
    if (!card) continue;
    Layer.SetLayer(card.Get(), card->CardInfo->Layer);
    Layer.Reorganize(*_tempLayoutData, Cards);
    OverlapingTool::RemoveCardOverlapping(Cards, card->CardInfo->Id);
    Overlaping.UpdateOverlapsForCard(Cards);
    ColourCards();
  }
}

// --- moving everything -------------------------------------------------------

void LayoutCreator::MoveAllInDirection(MoveAllDirection direction) {
  RegisterUndoState();
  // An empty or unreadable step counts as 0. A negative one reverses the direction: the unit
  // vector (-1, 0) with step 50 gives (-50, 0), with -50 it gives (50, 0).
  const float step = static_cast<float>(WholeNumber(_moveAllInput, 0));
  const Platform::Vector2 unit = MoveAllTool::UnitVector(direction);
  if (Cards.empty()) {
    Log::Error(kLayoutEditorTag, "Has no cards to move");
    return;
  }
  MoveAll.MoveAll(Cards, {unit.x * step, unit.y * step});
  UpdateInputsValues();
}

// --- undo --------------------------------------------------------------------

void LayoutCreator::RegisterUndoState() { Undo.RegisterUndoState(Cards); }

// Replaces all slots of the open layout with the given positions. The layout object stays the
// same; only its records and cards are new.
void LayoutCreator::LoadPositionsInLayout(const std::vector<CardPositionInfo>& positions) {
  if (!_tempLayoutData) return;
  if (!Cards.empty()) ClearLayout();
  std::vector<std::shared_ptr<CardPositionInfo>> records;
  records.reserve(positions.size());
  // Fresh copies, so later edits do not write into the caller's list.
  for (const CardPositionInfo& position : positions) records.push_back(std::make_shared<CardPositionInfo>(position));
  // Must come before the move below, which leaves records empty. Cards and Infos are filled from
  // the same record objects.
  SetCardsPositions(records);
  _tempLayoutData->Infos = std::move(records);
  // Needs both Cards and Infos in place, as it reorganizes the two together and builds the overlap
  // lists anew.
  ValidateLayers();
  RegenerateVisibleLayers(false);
}

// --- layer visibility --------------------------------------------------------

void LayoutCreator::RegenerateVisibleLayers(bool isNewLayout) { VisibleLayers.RegenerateLayers(&Cards, isNewLayout); }

void LayoutCreator::OnVisibleLayersChanged(const std::vector<int>& layers) {
  for (const Ref<LayoutCard>& card : Cards) {
    if (!card) continue;
    card->SetVisible(std::find(layers.begin(), layers.end(), card->CardInfo->Layer) != layers.end());
  }
}

// --- preview -----------------------------------------------------------------

void LayoutCreator::MakeLayoutPreview() {
  if (!_tempLayoutData) {
    Log::Error(kLayoutEditorTag, "Create layout at first.");
    return;
  }
  // One capture at a time; a further request during a running one is dropped silently.
  if (Preview.Capturing()) return;
  // Id and path are fixed now and captured by value, because the routine finishes later, when
  // another layout may be open. Layout 7 is written to "LayoutPreviews/Preview_7.png" in the data
  // folder by default.
  const int id = _tempLayoutData->LayoutId;
  const std::string path = (Platform::Paths::PersistentDataPath() /
                            (RelativePreviewsFolderPath + "Preview_" + std::to_string(id) + ".png"))
                               .string();
  StartRoutine(Preview.MakePreview(Cards, path, [this, id, path](const Platform::Status& written) {
    PreviewWritten(id, path, written);
  }));
}

// Attaches the written picture to its layout, found again by id instead of through
// _tempLayoutData. If any step fails, the layout keeps the preview it had.
void LayoutCreator::PreviewWritten(int layoutId, const std::string& path, const Platform::Status& written) {
  if (!written || !Container) return;
  std::shared_ptr<LayoutData> layout = Container->LoadLayout(layoutId);
  if (!layout) return;
  Platform::Result<std::shared_ptr<const Platform::Texture>> texture = Platform::Texture::FromPngFile(path);
  if (!texture) {
    Log::Error(kLayoutEditorTag, texture.error());
    return;
  }
  // The sprite is named as the resources name it: "<folder>Preview_<id>".
  auto sprite = std::make_shared<Platform::Sprite>();
  // The prefix ends in a slash but the set name must not: "layout_previews/" becomes
  // "layout_previews".
  std::string folder = PreviewsResourcesFolderPath;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  sprite->setName = folder;
  sprite->name = "Preview_" + std::to_string(layoutId);
  sprite->texture = *texture;
  sprite->rect = {0.0f, 0.0f, static_cast<float>((*texture)->width), static_cast<float>((*texture)->height)};
  layout->Preview = std::move(sprite);
}

}  // namespace Tessary::Controller
