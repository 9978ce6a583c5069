/*
 * Builds the editor's whole screen in code and wires it to a LayoutCreator. Build creates the
 * object tree, hands the controller its templates, areas, fields and tools, and connects the
 * buttons and the keyboard to its actions. Button and field positions come from one table, which
 * DesignPoint reads too, so a control is found where it was drawn. Two small behaviours work on
 * every frame, one fitting the screen to the window and one refreshing the list of layout ids.
 */
#include "tools/layout_editor/layout_editor_screen.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tools/layout_editor/layout_editor_keys.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;

// The screen is laid out in these units, with positions counted from its centre and y pointing up.
// It therefore reaches 621 to each side and 1104 up and down.
constexpr Vector2 kDesignSize{1242.0f, 2208.0f};
constexpr Vector2 kCanvasCentre{0.0f, 220.0f};
// Around its centre at y 220 the canvas spans -480 to 920, which leaves room for the title lines
// above and the control rows below.
constexpr Vector2 kCanvasSize{1242.0f, 1400.0f};
// Columns stand 208 apart, so controls 190 wide leave gaps of 18.
constexpr Vector2 kControlSize{190.0f, 90.0f};
constexpr int kFontSize = 30;

const Color kBackground{0.16f, 0.17f, 0.2f};
const Color kCanvasColor{0.11f, 0.36f, 0.22f};
const Color kButtonColor{0.3f, 0.42f, 0.62f};
const Color kFieldColor{0.95f, 0.95f, 0.92f};
const Color kLightText{0.95f, 0.95f, 0.95f};
const Color kDarkText{0.1f, 0.1f, 0.1f};
const Color kOutline{0.12f, 0.12f, 0.14f};
const Color kSelection{1.0f, 0.8f, 0.1f};

// The label is the text on a button, or the caption above a field.
struct Control {
  Vector2 centre;
  const char* label;
};

// Every control by name: its centre from the screen's centre, and its label.
const std::map<std::string_view, Control>& Controls() {
  // Built on the first call and kept, so references into it stay valid. The keys also become the
  // names of the scene objects.
  static const std::map<std::string_view, Control> controls = {
      {"X", {{-520, -640}, "X"}},          {"Y", {{-312, -640}, "Y"}},
      {"SetPos", {{-104, -640}, "SET POS"}}, {"Layer", {{104, -640}, "LAYER"}},
      {"SetLayer", {{312, -640}, "SET LAYER"}}, {"ShowLayers", {{520, -640}, ""}},
      {"Add", {{-520, -750}, "ADD"}},      {"Remove", {{-312, -750}, "REMOVE"}},
      {"Reset", {{-104, -750}, "RESET"}},  {"Undo", {{104, -750}, "UNDO"}},
      {"Save", {{312, -750}, "SAVE"}},     {"Preview", {{520, -750}, "PREVIEW"}},
      {"LayoutId", {{-520, -880}, "LAYOUT ID"}}, {"New", {{-312, -880}, "NEW"}},
      {"Load", {{-104, -880}, "LOAD"}},
      {"Step", {{-520, -1010}, "STEP"}},   {"Left", {{-312, -1010}, "LEFT"}},
      {"Right", {{-104, -1010}, "RIGHT"}}, {"Up", {{104, -1010}, "UP"}},
      {"Down", {{312, -1010}, "DOWN"}},
  };
  return controls;
}

// Leaves the anchors at their defaults, so position is an offset from there; Stretch is the one to
// use for filling the parent.
SceneObject& Place(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.transform().SetAnchoredPosition(position);
  object.transform().SetSizeDelta(size);
  return object;
}

// With the anchors on the parent's corners, a size delta of zero means exactly the parent's size,
// also after the parent is resized.
void Stretch(SceneObject& object) {
  object.transform().SetAnchorMin({0.0f, 0.0f});
  object.transform().SetAnchorMax({1.0f, 1.0f});
  object.transform().SetSizeDelta({0.0f, 0.0f});
}

// Pass false for raycast on decoration, so that clicks go through to the object meant to receive
// them.
Platform::Image& Fill(SceneObject& object, Color color, bool raycast = true) {
  auto& image = object.AddComponent<Platform::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
  return image;
}

Platform::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, Vector2 position,
                      Vector2 size, int fontSize = kFontSize, Color color = kLightText,
                      Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter) {
  SceneObject& object = Place(name, parent, position, size);
  auto& label = object.AddComponent<Platform::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  // Text takes no clicks, otherwise a label would shield the button or field it lies on.
  label.SetRaycastTarget(false);
  return label;
}

// The name must be in Controls, since at() throws for an unknown one. Build later finds the text
// of one button through the child name "Label", so that name has to stay.
Platform::Button& MakeButton(SceneObject& parent, std::string_view name, std::function<void()> click) {
  const Control& control = Controls().at(name);
  SceneObject& object = Place(std::string(name), parent, control.centre, kControlSize);
  Fill(object, kButtonColor);
  auto& button = object.AddComponent<Platform::Button>();
  Label(object, "Label", control.label, {}, kControlSize);
  button.onClick().AddListener(std::move(click));
  return button;
}

Platform::InputField& MakeField(SceneObject& parent, std::string_view name) {
  const Control& control = Controls().at(name);
  SceneObject& object = Place(std::string(name), parent, control.centre, kControlSize);
  Fill(object, kFieldColor);
  auto& field = object.AddComponent<Platform::InputField>();
  field.SetContentType(Platform::ContentType::IntegerNumber);
  field.SetTextComponent(&Label(object, "Text", "", {}, kControlSize, kFontSize, kDarkText));
  // The caption belongs to the parent, not the field. Centred 62 above the field and 30 high, it
  // covers 47 to 77, just clear of the field's upper edge at 45.
  Label(parent, std::string(name) + "Caption", control.label, control.centre + Vector2(0.0f, 62.0f),
        {kControlSize.x, 30.0f}, 22);
  return field;
}

// The slot card template: a dark outline, the selection ring, the face and the text.
LayoutCard& MakeCardTemplate(SceneObject& parent, Vector2 cardSize) {
  // Children are drawn over the root in the order they are created: ring, face, content. Only the
  // root takes clicks, so a click on any part reaches the card.
  SceneObject& root = Place("Card", parent, {}, cardSize);
  Fill(root, kOutline);
  auto& card = root.AddComponent<LayoutCard>();
  // The ring stands out 7 on each side and lies over the outline. The face, 3 smaller on each
  // side, covers the middle, so a selected card shows a band of 10.
  SceneObject& selected = Place("Selected", root, {}, cardSize + Vector2(14.0f, 14.0f));
  Fill(selected, kSelection, false);
  // Stays off in the template, so clones begin unselected.
  selected.SetActive(false);
  SceneObject& face = Place("Face", root, {}, cardSize - Vector2(6.0f, 6.0f));
  card.Img = &Fill(face, Color::White(), false);
  SceneObject& content = Place("Content", root, {}, cardSize - Vector2(8.0f, 8.0f));
  card.ContentGroup = &content.AddComponent<Platform::CanvasGroup>();
  card.Info = &Label(content, "Info", "", {}, cardSize - Vector2(8.0f, 8.0f), 18, kDarkText);
  card.Selected = &selected;
  return card;
}

// The button sits on the root and the box, tick and label ignore clicks, so the whole row works as
// one switch. The box spans x -70 to -30 and the label starts right where it ends.
VisibleLayerItem& MakeLayerItemTemplate(SceneObject& parent) {
  SceneObject& root = Place("LayerItem", parent, {}, {160.0f, 64.0f});
  Fill(root, kButtonColor);
  auto& item = root.AddComponent<VisibleLayerItem>();
  item.Btn = &root.AddComponent<Platform::Button>();
  SceneObject& box = Place("Box", root, {-50.0f, 0.0f}, {40.0f, 40.0f});
  Fill(box, kFieldColor, false);
  SceneObject& tick = Place("Checkmark", box, {}, {24.0f, 24.0f});
  item.Checkmark = &Fill(tick, kCanvasColor, false);
  item.Label = &Label(root, "Label", "", {20.0f, 0.0f}, {100.0f, 64.0f});
  return item;
}

// The capture frame: four thin edges around the area, drawn over nothing else.
SceneObject& MakeAreaView(SceneObject& area) {
  SceneObject& view = SceneObject::Create("AreaView", &area);
  Stretch(view);
  const float w = kCanvasSize.x, h = kCanvasSize.y, t = 4.0f;
  // Each edge is moved inwards by half its thickness to stay inside the area: the top one is
  // centred at 700 - 2 = 698 and covers 696 to 700.
  const struct {
    const char* name;
    Vector2 at, size;
  } edges[] = {{"Top", {0, h / 2 - t / 2}, {w, t}},
               {"Bottom", {0, -h / 2 + t / 2}, {w, t}},
               {"Left", {-w / 2 + t / 2, 0}, {t, h}},
               {"Right", {w / 2 - t / 2, 0}, {t, h}}};
  for (const auto& edge : edges) Fill(Place(edge.name, view, edge.at, edge.size), kSelection, false);
  return view;
}

// Ids 1 and 4 give "LAYOUTS: 1 4"; without a source of ids only the heading is shown.
std::string LayoutIdsText(const LayoutEditorScreenOptions& options) {
  std::string text = "LAYOUTS:";
  if (options.LayoutIds)
    for (int id : options.LayoutIds()) text += " " + std::to_string(id);
  return text;
}

// Keeps the top line's list of layouts current (a new layout adds an id).
class LayoutListLine final : public Platform::Behaviour {
 public:
  Platform::Ref<Platform::Text> Line;
  std::function<std::string()> Make;
  void Update() override {
    if (!Line || !Make) return;
    std::string text = Make();
    // Make runs on every frame, but the text is set only when the list differs.
    if (Line->text() != text) Line->SetText(std::move(text));
  }
};

// Fits the whole portrait screen into the window: by its height in a window
// wider than the design's shape (bars at the sides), else by its width.
class FitToWindow final : public Platform::Behaviour {
 public:
  Platform::Ref<Platform::CanvasScaler> Scaler;
  void Update() override {
    if (!Scaler) return;
    const Vector2 screen = sceneObject().scene().screenSize();
    // Compares width to height ratios by cross-multiplying, which needs no division. A 1920 x 1080
    // window gives 4239360 against 1341360 and counts as wide; 1080 x 1920 has exactly the
    // design's shape and goes by width.
    const bool wide = screen.x * kDesignSize.y > screen.y * kDesignSize.x;
    // 1 scales by height and 0 by width, in each case the side that would otherwise be cut off.
    Scaler->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
  }
};

}  // namespace

// Converts a control's centre to design units counted from the top left corner with y pointing
// down. "SetPos" at (-104, -640) gives (517, 1744). An unknown name gives the screen's centre,
// (621, 1104).
Vector2 LayoutEditorScreen::DesignPoint(std::string_view control) {
  const auto found = Controls().find(control);
  const Vector2 centre = found != Controls().end() ? found->second.centre : Vector2();
  return {kDesignSize.x / 2 + centre.x, kDesignSize.y / 2 - centre.y};
}

// The same conversion for a slot, whose position counts from the canvas centre: a new card at (0,
// 500) lies at (621, 384).
Vector2 LayoutEditorScreen::DesignPointOfSlot(Vector2 anchored) {
  return {kDesignSize.x / 2 + kCanvasCentre.x + anchored.x, kDesignSize.y / 2 - (kCanvasCentre.y + anchored.y)};
}

// The controller keeps a plain pointer to container, which therefore has to outlive the screen.
// The returned controller belongs to the scene object it was added to.
LayoutCreator& LayoutEditorScreen::Build(ILayoutContainer<LayoutData>& container, LayoutEditorScreenOptions options) {
  SceneObject& screen = SceneObject::Create("LayoutEditor");
  Stretch(screen);
  auto& scaler = screen.AddComponent<Platform::CanvasScaler>();
  screen.AddComponent<FitToWindow>().Scaler = &scaler;
  Fill(screen, kBackground);

  SceneObject& templates = SceneObject::Create("Templates", &screen);
  // An inactive parent keeps the templates from being drawn or clicked, while their clones are
  // placed under other parents and show.
  templates.SetActive(false);

  SceneObject& area = Place("Canvas", screen, kCanvasCentre, kCanvasSize);
  Fill(area, kCanvasColor);
  // Makes the canvas itself a button, so a click beside the cards takes the selection off.
  auto& deselect = area.AddComponent<Platform::Button>();
  SceneObject& cards = SceneObject::Create("Cards", &area);
  Stretch(cards);
  // Created after the cards, so it lies above them, with the capture frame above both.
  SceneObject& transportArea = SceneObject::Create("TransportArea", &area);
  Stretch(transportArea);
  SceneObject& follower = Place("TransportRect", transportArea, {}, options.CardSize);
  SceneObject& reference = Place("CorrectlyDeckRect", transportArea, {}, options.CardSize);
  // Serves the overlap tool as a reference rectangle and is not meant to be seen.
  reference.SetActive(false);
  SceneObject& areaView = MakeAreaView(area);

  SceneObject& controller = SceneObject::Create("LayoutCreator", &screen);
  auto& creator = controller.AddComponent<LayoutCreator>();
  creator.Container = &container;
  creator.Card = &MakeCardTemplate(templates, options.CardSize);
  creator.CardsContainer = &cards;
  creator._deselectAreaBtn = &deselect;

  auto& transport = controller.AddComponent<TransportTool>();
  transport.Rect = &follower;
  transport.BordersArea = &area;
  creator.Transport = &transport;

  creator.Overlaping.CorrectlyDeckRect = &reference;
  creator.Overlaping.CardsSpace = &cards;
  creator.Preview._area = &area;
  creator.Preview._areaView = &areaView;
  creator.Preview.Capture = options.Capture;

  const float top = kDesignSize.y / 2;
  Label(screen, "Title", options.Title, {0.0f, top - 50.0f}, {1200.0f, 60.0f}, 34);
  creator._currentLayoutText = &Label(screen, "CurrentLayout", "", {0.0f, top - 110.0f}, {1200.0f, 50.0f}, 34);
  auto& list = screen.AddComponent<LayoutListLine>();
  list.Line = &Label(screen, "Layouts", "", {0.0f, top - 165.0f}, {1200.0f, 50.0f}, 28);
  // Copies the options, because the function runs on later frames, when Build's parameter is gone.
  list.Make = [options] { return LayoutIdsText(options); };
  // Lies 40 below the canvas: 220 - 700 - 40 = -520, above the first row of controls.
  creator.CardInfo = &Label(screen, "CardInfo", "", {0.0f, kCanvasCentre.y - kCanvasSize.y / 2 - 40.0f},
                            {1200.0f, 50.0f}, 28);

  creator._xInput = &MakeField(screen, "X");
  creator._yInput = &MakeField(screen, "Y");
  creator._layerInput = &MakeField(screen, "Layer");
  creator._layoutIdInput = &MakeField(screen, "LayoutId");
  creator._moveAllInput = &MakeField(screen, "Step");

  // The listeners copy this pointer, so the buttons must not be used after the controller is gone.
  LayoutCreator* c = &creator;
  MakeButton(screen, "SetPos", [c] { c->SetPosition(); });
  MakeButton(screen, "SetLayer", [c] { c->SetLayer(); });
  // The controller keeps this button because it enables it only while a card is selected.
  creator._removeCardBtn = &MakeButton(screen, "Remove", [c] { c->RemoveCard(); });
  MakeButton(screen, "Add", [c] { c->AddCard(); });
  MakeButton(screen, "Reset", [c] { c->ResetLayout(); });
  MakeButton(screen, "Undo", [c] { c->Undo.Undo(); });
  MakeButton(screen, "Preview", [c] { c->MakeLayoutPreview(); });
  MakeButton(screen, "New", [c] { c->CreateNewLayout(); });
  MakeButton(screen, "Load", [c] { c->LoadLayout(); });
  MakeButton(screen, "Left", [c] { c->MoveAllInDirection(MoveAllDirection::Left); });
  MakeButton(screen, "Right", [c] { c->MoveAllInDirection(MoveAllDirection::Right); });
  MakeButton(screen, "Up", [c] { c->MoveAllInDirection(MoveAllDirection::Up); });
  MakeButton(screen, "Down", [c] { c->MoveAllInDirection(MoveAllDirection::Down); });

  // Saving brings every overlap list of the open layout up to date first, so
  // the file never holds a list an edit left behind.
  std::function<void()> save = [c, write = options.Save] {
    if (c->OpenLayout()) c->ValidateLayers();
    const Platform::Status saved = write ? write() : Platform::Status::Fail("there is nowhere to save to");
    if (saved)
      Platform::Log::Info(kLayoutEditorTag, "Layouts saved.");
    else
      Platform::Log::Error(kLayoutEditorTag, "Layouts not saved: ", saved.message());
  };
  MakeButton(screen, "Save", save);

  // The click does nothing here; the button and its text are handed to the visible layers tool,
  // which is why the table gives it an empty label.
  auto& showLayers = MakeButton(screen, "ShowLayers", [] {});
  creator.VisibleLayers._showLayersBtn = &showLayers;
  creator.VisibleLayers._showLayersBtnTxt = showLayers.sceneObject().Find("Label")->GetComponent<Platform::Text>();
  SceneObject& layers = Place("Layers", screen, {520.0f, kCanvasCentre.y + kCanvasSize.y / 2 - 60.0f}, {160.0f, 64.0f});
  creator.VisibleLayers._layersContainer = &layers;
  creator.VisibleLayers._layerItem = &MakeLayerItemTemplate(templates);

  auto& keys = controller.AddComponent<LayoutEditorKeys>();
  keys.Creator = &creator;
  keys.Save = save;
  // These are the fields LayoutCreator::Typing checks for its own shortcut. A new field has to be
  // added in both places, or keys typed into it would also act as shortcuts. The list must be
  // filled after the fields are made.
  keys.Fields = {creator._xInput, creator._yInput, creator._layerInput, creator._layoutIdInput, creator._moveAllInput};
  return creator;
}

}  // namespace Tessary::Controller
