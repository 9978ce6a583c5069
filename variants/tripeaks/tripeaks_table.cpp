/*
 * Builds the TriPeaks scene tree and wires its components to each other, all within the
 * constructor. The objects come first: piles, rules, effects, labels, the tile template and the
 * cards. The rules object then receives the piles, layouts and effects, and after it the manager,
 * the hints and the undo performer are created in that order, since each is handed the ones made
 * before it. The raw pointers kept in the table refer to objects and components in the scene tree,
 * while the layout container is shared.
 */
#include "variants/tripeaks/tripeaks_table.h"

#include <string>

#include "engine/model/public.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Tessary::Controller {

using Platform::SceneObject;
using Platform::Vector2;

namespace {

// Design units, y up, from the middle of the 1242 x 2208 screen.
constexpr Vector2 kLayoutArea{0.0f, 250.0f};
constexpr Vector2 kWastePosition{100.0f, -600.0f};
// The stock and the waste share a row, their centres 400 units apart. With cards 111 wide, the fan
// step below comes to 111 / 8 = 13.875 units a card.
constexpr Vector2 kStockPosition{-300.0f, -600.0f};
// Stock cards fan out by an eighth of a card width.
constexpr float kStockFanDivider = 8.0f;

// Creates the object, places it by its anchored position and then sets its active flag, so a child
// meant to start hidden is hidden before its caller adds any component to it.
SceneObject& Child(const char* name, SceneObject* parent, Vector2 at = {}, bool active = true) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.transform().SetAnchoredPosition(at);
  object.SetActive(active);
  return object;
}

Platform::Text* Label(const char* name, SceneObject* parent) {
  return &Child(name, parent).AddComponent<Platform::Text>();
}

// The pile takes the size of a card and carries an image besides the deck component.
TripeaksDeck* Pile(const char* name, SceneObject* parent, Vector2 at) {
  SceneObject& object = Child(name, parent, at);
  object.transform().SetSizeDelta(TripeaksTable::kCardSize);
  object.AddComponent<Platform::Image>();
  return &object.AddComponent<TripeaksDeck>();
}

}  // namespace

// The argument is moved into the member at once, so the body must read layouts and not
// layoutsToDeal, which is empty by then.
TripeaksTable::TripeaksTable(std::shared_ptr<TripeaksLayoutContainer> layoutsToDeal, SceneObject* parent)
    : layouts(std::move(layoutsToDeal)) {
  // The root is made inactive before anything is added below it, so nothing in the tree is active
  // in the scene until Open().
  root = &Child("OstrelTripeaks", parent, {}, false);
  root->transform().SetSizeDelta({1242.0f, 2208.0f});
  cardLayer = &Child("Cards", root);
  layout = Pile("TripeaksDeck", cardLayer, kLayoutArea);
  waste = Pile("WasteDeck", cardLayer, kWastePosition);
  stock = Pile("PackDeck", cardLayer, kStockPosition);

  // The cards live under the rules object, which sits on the layout area,
  // so a slot's anchored position places its card on that area.
  SceneObject& rules = Child("CardLogic", cardLayer, kLayoutArea);
  logic = &rules.AddComponent<TripeaksCardLogic>();
  animationContainer = &Child("AnimationContainer", cardLayer);

  // The order matters: the rules object is given these by index further down, 0 to 2 for the three
  // bonuses and 3 for the perfect clear.
  for (const char* name : {"Plus200Spine", "Plus400Spine", "Plus800Spine", "PerfectSpine"})
    effects.push_back(&Child(name, root, {}, false));
  blockInputs = &Child("BlockInputs", root, {}, false);
  // Anchors on opposite corners with a zero size delta stretch the blocker over the whole root.
  // Its image has zero alpha, so it covers the table without hiding it.
  blockInputs->transform().SetAnchorMin({0.0f, 0.0f});
  blockInputs->transform().SetAnchorMax({1.0f, 1.0f});
  blockInputs->transform().SetSizeDelta({});
  blockInputs->AddComponent<Platform::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});

  timeLabel = Label("Time", root);
  scoreLabel = Label("Score", root);
  winLayer = &Child("Win", root, {}, false);
  timeWinLabel = Label("TimeBonus", winLayer);
  scoreWinLabel = Label("WinScore", winLayer);
  totalScoreLabel = Label("Total", winLayer);

  layoutsContent = &Child("LayoutsContent", root);
  // The tile is a hidden template for the list's clones. It gets no animator, so Anim stays empty
  // and VisualiseElement::OnEnable returns early.
  SceneObject& tile = Child("LayoutTile", root, {}, false);
  layoutTile = &tile.AddComponent<VisualiseElement>();
  layoutTile->VisualImage = tile.AddComponent<Platform::Image>();
  layoutTile->Btn = tile.AddComponent<Platform::Button>();
  layoutTile->CheckMark = Child("CheckMark", &tile).AddComponent<Platform::Image>();

  // Each card enters cards and the rules' CardsArray in the same pass, so an index means the same
  // card in both lists.
  for (int i = 0; i < Model::Config::Public::TRIPEAKS_CARD_NUMS; ++i) {
    SceneObject& object = Child(("Card" + std::to_string(i)).c_str(), root);
    object.transform().SetSizeDelta(kCardSize);
    Platform::Image& face = object.AddComponent<Platform::Image>();
    TripeaksCard& card = object.AddComponent<TripeaksCard>();
    card.BackgroundImage = face;
    cards.push_back(&card);
    logic->CardsArray.emplace_back(card);
  }

  logic->TripeaksDeck = layout;
  logic->WasteDeck = waste;
  logic->PackDeck = stock;
  // Each pile needs the way back to the rules as well as the rules needing the piles.
  for (TripeaksDeck* pile : {layout, waste, stock}) pile->CardLogicComponent = logic;
  logic->LayoutContainer = layouts;
  logic->Plus200Spine = effects[0];
  logic->Plus400Spine = effects[1];
  logic->Plus800Spine = effects[2];
  logic->PerfectSpine = effects[3];
  logic->BlockInputs = blockInputs;
  logic->SetAnimationContainer(animationContainer);
  // Only portrait has an entry, and only for the stock's fan. It must be in place before
  // InitializeSpacesDictionary runs at the end.
  logic->DeckSpacesContainer.Data.push_back(
      {OrientationScreen::Portrait,
       {{DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT, DeckSpaceDividerType::Width, kStockFanDivider}}});

  manager = &root->AddComponent<TripeaksGameManager>();
  manager->SetCardLogic(*logic);
  manager->SetLayers(cardLayer, winLayer);
  manager->SetTableLabels(timeLabel, scoreLabel);
  manager->SetWinLabels(timeWinLabel, scoreWinLabel, totalScoreLabel);
  manager->SetLayoutsContainer(layouts);
  manager->SetLayoutsPreviews(layoutsContent, layoutTile);
  logic->GameManagerComponent = manager;

  hints = &root->AddComponent<TripeaksHintManager>();
  hints->SetTable(*logic, nullptr);
  logic->HintManagerComponent = *hints;

  undo = &root->AddComponent<TripeaksUndoPerformer>();
  undo->IsCountable = true;
  undo->DefaultUndoCounts = kUndoCounts;
  // The performer takes the rules, the manager and the hint component, so this has to follow the
  // assignment of HintManagerComponent above.
  undo->SetTable(*logic, *manager, logic->HintManagerComponent);
  logic->UndoPerformerComponent = *undo;
  manager->SetUndoPerformer(*undo);
  SceneObject& button = Child("Undo", root);
  undoButton = &button.AddComponent<Platform::Button>();
  Platform::Image& undoImage = button.AddComponent<Platform::Image>();
  undoCountText = Label("Count", &button);
  SceneObject& undoLabel = Child("Label", &button);
  SceneObject& undoLabelDisabled = Child("LabelDisabled", &button, {}, false);
  undo->SetUndoButton({undoButton, undoCountText, &undoImage, nullptr, nullptr, &undoLabel, &undoLabelDisabled});

  // Last, once the spacing data and all three piles are set on the rules object.
  logic->InitializeSpacesDictionary();
}

}  // namespace Tessary::Controller
