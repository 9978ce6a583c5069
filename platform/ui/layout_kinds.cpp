// The component kinds a layout file may name, each with its fields.

#include <map>

#include "platform/core/audio_source.h"
#include "platform/ui/animator.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_decoders.h"
#include "platform/ui/layout_fitters.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_model.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_assets.h"

namespace Platform {
namespace {

// How one kind adds and sets up its component.
struct Attach {
  // Creation and setup are separate steps because setup may look up other objects, and components
  // on them, through LayoutBuild.
  std::function<Component&(SceneObject&)> add;
  std::function<Status(Component&, LayoutBuild&)> configure;
};
using NodeRef = std::shared_ptr<const LayoutNode*>;

// The kinds a `graphic` or `placeholder` path may point to. The target is later fetched as a
// Graphic, so a new kind derived from Graphic must be listed here before such paths accept it.
const std::vector<std::string> kGraphicKinds = {"Image", "RawImage", "Text"};

const NameTable<TextAnchor, 9> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

// A component of type T set up by `configure` once it is attached.
template <typename T, typename Configure>
Attach AttachAs(Configure configure) {
  // Needs no captures, since the component type is fixed by the template argument.
  return Attach{[](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
                [configure](Component& component, LayoutBuild& build) {
                  // The cast is unchecked, so this function must be given the component that the
                  // paired `add` created. `configure` returns nothing and the status is Ok, which
                  // means a reader using AttachAs has to report its errors while parsing.
                  configure(static_cast<T&>(component), build);
                  return Status::Ok();
                }};
}

// A path field naming an object (with one of `kinds`, when given); checked
// once the whole tree is read. Null when absent.
NodeRef PathField(LayoutParse& parse, const ContentObject& f, std::string_view key, const LayoutNode& node,
                  std::vector<std::string> kinds, bool required) {
  std::string path;
  // A required path that is missing is an error, while an optional one that is absent is not. Both
  // return null, as does a badly typed value, so callers ask the reader whether something failed.
  if (required ? !f.Required(key, path) : (!f.Has(key) || !f.Optional(key, path))) return nullptr;
  // A shared slot that starts out null. CheckPath receives it now to fill in the node, and the
  // setup function keeps its own reference, so the slot outlives parsing and can be read during
  // the build.
  auto resolved = std::make_shared<const LayoutNode*>(nullptr);
  parse.CheckPath(f.PointerTo(key), node, path, std::move(kinds), resolved);
  return resolved;
}

SceneObject* ObjectOf(const LayoutBuild& build, const NodeRef& ref) {
  // The slot is read here, at build time, and not when the setup function is created, because the
  // path is not yet resolved at that point. A field that was absent yields null.
  return ref ? build.ObjectFor(*ref) : nullptr;
}

bool SpriteField(LayoutParse& parse, const ContentObject& f, std::string_view key, SpritePtr& out) {
  std::string reference;
  // An absent sprite leaves `out` as it was. Returning the reader's state instead of plain true
  // lets an error recorded earlier still stop the caller.
  if (!f.Has(key)) return !parse.reader().Failed();
  if (!f.Optional(key, reference)) return false;
  Result<SpritePtr> sprite = parse.assets().ResolveSprite(reference);
  if (!sprite) {
    // A sprite that cannot be resolved is reported against its own field, so the mistake shows up
    // while the file is read and not when the tree is built.
    f.Fail(key, sprite.error());
    return false;
  }
  out = *sprite;
  return true;
}

// The fields shared by the three graphic kinds. The struct is copied into each setup function, and
// its initial values apply when the file leaves a field out, so a kind with another default must
// change them before calling Read.
struct GraphicFields {
  Color color = Color::White();
  bool raycastTarget = true;
  bool Read(const ContentObject& f) { return f.Optional("color", color) && f.Optional("raycastTarget", raycastTarget); }
  void Apply(Graphic& g) const {
    g.SetColor(color);
    g.SetRaycastTarget(raycastTarget);
  }
};

bool ReadImage(LayoutParse& parse, const ContentObject& f, LayoutNode&, Attach& out) {
  GraphicFields graphic;
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
  bool preserveAspect = false;
  bool nativeSize = false;
  // The chain stops at the first field that fails, so later fields are not read after an error.
  // The local initial values above serve as the defaults for absent fields.
  if (!graphic.Read(f) || !SpriteField(parse, f, "sprite", sprite) ||
      !f.OptionalName("type", type,
                      NameTable<ImageType, 4>{{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced},
                                              {"Tiled", ImageType::Tiled}, {"Filled", ImageType::Filled}}) ||
      !f.OptionalName("fillMethod", method,
                      NameTable<FillMethod, 5>{{"Horizontal", FillMethod::Horizontal},
                                               {"Vertical", FillMethod::Vertical},
                                               {"Radial90", FillMethod::Radial90},
                                               {"Radial180", FillMethod::Radial180},
                                               {"Radial360", FillMethod::Radial360}}) ||
      !f.Optional("fillOrigin", origin) || !f.Optional("fillAmount", amount) ||
      !f.Optional("fillClockwise", clockwise) || !f.Optional("preserveAspect", preserveAspect) ||
      !f.Optional("nativeSize", nativeSize)) {
    return false;
  }
  // Captures by value, because the locals are gone when setup runs. The other readers depend on
  // the same thing; capturing by reference would leave the setup function with dangling
  // references.
  out = AttachAs<Image>([=](Image& image, LayoutBuild&) {
    graphic.Apply(image);
    image.SetSprite(sprite);
    image.SetType(type);
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
    image.SetFillClockwise(clockwise);
    image.SetPreserveAspect(preserveAspect);
    // Kept after SetSprite, since the native size comes from the sprite.
    if (nativeSize) image.SetNativeSize();
  });
  return true;
}

bool ReadRawImage(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  GraphicFields graphic;
  // The default covers the full 0 to 1 range on both axes, which is the whole texture. The four
  // numbers go to Rect in the order the file gives them.
  std::array<float, 4> uv{0, 0, 1, 1};
  if (!graphic.Read(f) || !f.Optional("uvRect", uv)) return false;
  out = AttachAs<RawImage>([=](RawImage& image, LayoutBuild&) {
    graphic.Apply(image);
    image.SetUvRect(Rect{uv[0], uv[1], uv[2], uv[3]});
  });
  return true;
}

bool ReadText(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  GraphicFields graphic;
  // Replaces the white default before Read runs, so a text without a `color` field gets the text
  // colour while an explicit one still wins.
  graphic.color = Text::kDefaultColor;
  std::string text;
  std::string term;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  bool bold = false;
  if (!graphic.Read(f) || !f.Optional("text", text) || !f.Optional("term", term) ||
      !f.Optional("fontSize", fontSize) || !f.OptionalName("alignment", alignment, kAnchors) ||
      !f.Optional("wrap", wrap) || !f.Optional("lineSpacing", lineSpacing) || !f.Optional("bold", bold)) {
    return false;
  }
  // Tests for presence and not for content, so giving both fields is an error even when one of
  // them is empty.
  if (f.Has("text") && f.Has("term")) {
    f.Fail("term", "a text is either literal (\"text\") or by language term (\"term\"), not both");
    return false;
  }
  // Zero is refused as well as negative sizes. The default of 14 passes, so this can only fail on
  // a value from the file.
  if (fontSize <= 0) {
    f.Fail("fontSize", "a font size is a positive number");
    return false;
  }
  out = AttachAs<Text>([=](Text& label, LayoutBuild&) {
    graphic.Apply(label);
    // A term takes priority over literal text. When neither field is given, the label is set to an
    // empty text.
    if (term.empty()) {
      label.SetText(text);
    } else {
      label.SetTerm(term);
    }
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetWrap(wrap);
    label.SetLineSpacing(lineSpacing);
    label.SetBold(bold);
  });
  return true;
}

// The button has just one field of its own; whatever it shows comes from other components.
bool ReadButton(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  bool interactable = true;
  if (!f.Optional("interactable", interactable)) return false;
  out = AttachAs<Button>([=](Button& button, LayoutBuild&) { button.SetInteractable(interactable); });
  return true;
}

bool ReadToggle(LayoutParse& parse, const ContentObject& f, LayoutNode& node, Attach& out) {
  bool interactable = true;
  bool isOn = false;
  if (!f.Optional("interactable", interactable) || !f.Optional("isOn", isOn)) return false;
  NodeRef graphic = PathField(parse, f, "graphic", node, kGraphicKinds, false);
  // PathField returns null both for an absent path and for a failed one, so only the reader can
  // tell whether to give up.
  if (parse.reader().Failed()) return false;
  out = AttachAs<Toggle>([=](Toggle& toggle, LayoutBuild& build) {
    toggle.SetInteractable(interactable);
    // Sets the starting state without raising a change notification, as nobody has toggled
    // anything yet.
    toggle.SetIsOnWithoutNotify(isOn);
    // Fetching by the base type works for each kind in kGraphicKinds. Without a `graphic` path the
    // toggle's graphic is left untouched.
    if (SceneObject* target = ObjectOf(build, graphic)) toggle.SetGraphic(target->GetComponent<Graphic>());
  });
  return true;
}

bool ReadInputField(LayoutParse& parse, const ContentObject& f, LayoutNode& node, Attach& out) {
  bool interactable = true;
  std::string text;
  int limit = 0;
  ContentType type = ContentType::Standard;
  if (!f.Optional("interactable", interactable) || !f.Optional("text", text) ||
      !f.Optional("characterLimit", limit) ||
      !f.OptionalName("contentType", type,
                      NameTable<ContentType, 7>{{"Standard", ContentType::Standard},
                                                {"IntegerNumber", ContentType::IntegerNumber},
                                                {"DecimalNumber", ContentType::DecimalNumber},
                                                {"Alphanumeric", ContentType::Alphanumeric},
                                                {"EmailAddress", ContentType::EmailAddress},
                                                {"Password", ContentType::Password},
                                                {"Pin", ContentType::Pin}})) {
    return false;
  }
  // The typed text needs a Text component, because it is fetched as one below. The placeholder may
  // be any graphic, for instance an image.
  NodeRef textComponent = PathField(parse, f, "textComponent", node, {"Text"}, false);
  NodeRef placeholder = PathField(parse, f, "placeholder", node, kGraphicKinds, false);
  if (parse.reader().Failed()) return false;
  out = AttachAs<InputField>([=](InputField& field, LayoutBuild& build) {
    field.SetInteractable(interactable);
    field.SetContentType(type);
    field.SetCharacterLimit(limit);
    if (SceneObject* target = ObjectOf(build, textComponent)) field.SetTextComponent(target->GetComponent<Text>());
    if (SceneObject* target = ObjectOf(build, placeholder)) field.SetPlaceholder(target->GetComponent<Graphic>());
    // Comes last so that the content type, the character limit and the text component are already
    // in place when the initial text arrives. Moving it up would hand over the text under default
    // settings.
    field.SetTextWithoutNotify(text);
  });
  return true;
}

bool ReadScrollRect(LayoutParse& parse, const ContentObject& f, LayoutNode& node, Attach& out) {
  bool horizontal = false;
  bool vertical = true;
  MovementType movement = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float deceleration = 0.135f;
  if (!f.Optional("horizontal", horizontal) || !f.Optional("vertical", vertical) ||
      !f.OptionalName("movementType", movement,
                      NameTable<MovementType, 3>{{"Unrestricted", MovementType::Unrestricted},
                                                 {"Elastic", MovementType::Elastic},
                                                 {"Clamped", MovementType::Clamped}}) ||
      !f.Optional("elasticity", elasticity) || !f.Optional("inertia", inertia) ||
      !f.Optional("decelerationRate", deceleration)) {
    return false;
  }
  // The content path is required and the viewport path is optional. The empty kind list means that
  // the path may name an object with any components.
  NodeRef content = PathField(parse, f, "content", node, {}, true);
  NodeRef viewport = PathField(parse, f, "viewport", node, {}, false);
  if (parse.reader().Failed()) return false;
  out = AttachAs<ScrollRect>([=](ScrollRect& scroll, LayoutBuild& build) {
    // Set without a null test because a missing `content` has already failed the read. The
    // viewport below is passed on as null when the file names none.
    scroll.SetContent(ObjectOf(build, content));
    scroll.SetViewport(ObjectOf(build, viewport));
    scroll.SetAxes(horizontal, vertical);
    scroll.SetMovementType(movement);
    scroll.SetElasticity(elasticity);
    scroll.SetInertia(inertia);
    scroll.SetDecelerationRate(deceleration);
  });
  return true;
}

bool ReadPadding(const ContentObject& f, RectOffset& padding) {
  std::optional<ContentObject> p = f.OptionalObject("padding");
  // No object comes back when the field is absent, which is fine, and also when it has the wrong
  // type, which is not. The reader's state separates the two.
  if (!p) return !f.Reader().Failed();
  // Each side is optional, so a padding object with only `left` leaves the other three sides at
  // the values passed in, which are zero for both callers.
  const bool ok = p->Optional("left", padding.left) && p->Optional("right", padding.right) &&
                  p->Optional("top", padding.top) && p->Optional("bottom", padding.bottom);
  // The nested object needs its own call, since ReadComponentSpec makes it only for the
  // component's outer object. A misspelt side would otherwise go unnoticed.
  p->WarnUnknownFields();
  return ok;
}

// One reader for the row and the column, which have the same fields. Group must offer the setters
// of HorizontalOrVerticalLayoutGroup; Kinds picks the type for each name.
template <typename Group>
bool ReadLine(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  RectOffset padding;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float spacing = 0;
  bool controlWidth = true, controlHeight = true, expandWidth = true, expandHeight = true, reverse = false;
  if (!ReadPadding(f, padding) || !f.OptionalName("childAlignment", alignment, kAnchors) ||
      !f.Optional("spacing", spacing) || !f.Optional("childControlWidth", controlWidth) ||
      !f.Optional("childControlHeight", controlHeight) || !f.Optional("childForceExpandWidth", expandWidth) ||
      !f.Optional("childForceExpandHeight", expandHeight) || !f.Optional("reverseArrangement", reverse)) {
    return false;
  }
  // Every setter is called, also for fields the file omits, so the defaults in this function
  // override those of the class. Changing a default in only one of the two places makes groups
  // from files differ from groups made in code.
  out = AttachAs<Group>([=](Group& group, LayoutBuild&) {
    group.SetPadding(padding);
    group.SetChildAlignment(alignment);
    group.SetSpacing(spacing);
    group.SetChildControlSize(controlWidth, controlHeight);
    group.SetChildForceExpand(expandWidth, expandHeight);
    group.SetReverseArrangement(reverse);
  });
  return true;
}

bool ReadGrid(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  RectOffset padding;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Vector2 cell{100, 100};
  Vector2 spacing;
  GridCorner corner = GridCorner::UpperLeft;
  GridAxis axis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  // Matters only for the two fixed constraints; a flexible grid works out its counts from its
  // rectangle.
  int count = 2;
  if (!ReadPadding(f, padding) || !f.OptionalName("childAlignment", alignment, kAnchors) ||
      !f.Optional("cellSize", cell) || !f.Optional("spacing", spacing) ||
      !f.OptionalName("startCorner", corner,
                      NameTable<GridCorner, 4>{{"UpperLeft", GridCorner::UpperLeft},
                                               {"UpperRight", GridCorner::UpperRight},
                                               {"LowerLeft", GridCorner::LowerLeft},
                                               {"LowerRight", GridCorner::LowerRight}}) ||
      !f.OptionalName("startAxis", axis,
                      NameTable<GridAxis, 2>{{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}}) ||
      !f.OptionalName("constraint", constraint,
                      NameTable<GridConstraint, 3>{{"Flexible", GridConstraint::Flexible},
                                                   {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                   {"FixedRowCount", GridConstraint::FixedRowCount}}) ||
      !f.Optional("constraintCount", count)) {
    return false;
  }
  out = AttachAs<GridLayoutGroup>([=](GridLayoutGroup& grid, LayoutBuild&) {
    grid.SetPadding(padding);
    grid.SetChildAlignment(alignment);
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    grid.SetStartCorner(corner);
    grid.SetStartAxis(axis);
    grid.SetConstraint(constraint);
    // Zero or a negative count is not an error: the setter turns it into 1, which also keeps the
    // grid's divisions by this count valid.
    grid.SetConstraintCount(count);
  });
  return true;
}

bool ReadLayoutElement(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  bool ignore = false;
  // The defaults are -1 and not 0, so that a size left out stays distinct from a size of zero.
  // Each field holds both axes, so a file that sets one axis has to give a value for the other
  // too.
  Vector2 min{-1, -1}, preferred{-1, -1}, flexible{-1, -1};
  if (!f.Optional("ignoreLayout", ignore) || !f.Optional("minSize", min) ||
      !f.Optional("preferredSize", preferred) || !f.Optional("flexibleSize", flexible)) {
    return false;
  }
  out = AttachAs<LayoutElement>([=](LayoutElement& element, LayoutBuild&) {
    element.SetIgnoreLayout(ignore);
    element.SetMinSize(min);
    element.SetPreferredSize(preferred);
    element.SetFlexibleSize(flexible);
  });
  return true;
}

bool ReadContentSizeFitter(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  // Named once because both axes accept the same modes. Each axis is read separately, so a fitter
  // can follow the preferred height and leave the width alone.
  const NameTable<FitMode, 3> modes = {{"Unconstrained", FitMode::Unconstrained},
                                       {"MinSize", FitMode::MinSize},
                                       {"PreferredSize", FitMode::PreferredSize}};
  FitMode horizontal = FitMode::Unconstrained;
  FitMode vertical = FitMode::Unconstrained;
  if (!f.OptionalName("horizontalFit", horizontal, modes) || !f.OptionalName("verticalFit", vertical, modes)) {
    return false;
  }
  out = AttachAs<ContentSizeFitter>([=](ContentSizeFitter& fitter, LayoutBuild&) { fitter.SetFit(horizontal, vertical); });
  return true;
}

bool ReadAspectRatioFitter(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  // With no fields given, the fitter is attached with mode None and a ratio of 1.
  AspectMode mode = AspectMode::None;
  float ratio = 1;
  if (!f.OptionalName("aspectMode", mode,
                      NameTable<AspectMode, 5>{{"None", AspectMode::None},
                                               {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                                               {"HeightControlsWidth", AspectMode::HeightControlsWidth},
                                               {"FitInParent", AspectMode::FitInParent},
                                               {"EnvelopeParent", AspectMode::EnvelopeParent}}) ||
      !f.Optional("aspectRatio", ratio)) {
    return false;
  }
  out = AttachAs<AspectRatioFitter>([=](AspectRatioFitter& fitter, LayoutBuild&) {
    fitter.SetAspectMode(mode);
    fitter.SetAspectRatio(ratio);
  });
  return true;
}

bool ReadCanvasGroup(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  float alpha = 1;
  // The defaults describe a group that changes nothing: opaque, interactable, blocking raycasts
  // and still subject to its parent groups.
  bool interactable = true, blocks = true, ignoreParents = false;
  if (!f.Optional("alpha", alpha) || !f.Optional("interactable", interactable) ||
      !f.Optional("blocksRaycasts", blocks) || !f.Optional("ignoreParentGroups", ignoreParents)) {
    return false;
  }
  out = AttachAs<CanvasGroup>([=](CanvasGroup& group, LayoutBuild&) {
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(blocks);
    group.SetIgnoreParentGroups(ignoreParents);
  });
  return true;
}

bool ReadCanvasScaler(LayoutParse&, const ContentObject& f, LayoutNode&, Attach& out) {
  // A scaler with no fields scales with the screen, measured against the design size.
  // `scaleFactor` is stored in either mode, so switching the mode later finds the file's value.
  ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  Vector2 reference = CanvasScaler::kDesignSize;
  float match = 0;
  float factor = 1;
  if (!f.OptionalName("uiScaleMode", mode,
                      NameTable<ScaleMode, 2>{{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}) ||
      !f.Optional("referenceResolution", reference) || !f.Optional("matchWidthOrHeight", match) ||
      !f.Optional("scaleFactor", factor)) {
    return false;
  }
  out = AttachAs<CanvasScaler>([=](CanvasScaler& scaler, LayoutBuild&) {
    scaler.SetUiScaleMode(mode);
    scaler.SetReferenceResolution(reference);
    scaler.SetMatchWidthOrHeight(match);
    scaler.SetScaleFactor(factor);
  });
  return true;
}

// Reads no fields, so ReadComponentSpec will warn about anything else written in the component
// apart from the common ones.
bool ReadRectMask(LayoutParse&, const ContentObject&, LayoutNode&, Attach& out) {
  out = AttachAs<RectMask2D>([](RectMask2D&, LayoutBuild&) {});  // nothing to set
  return true;
}

bool ReadAnimator(LayoutParse& parse, const ContentObject& f, LayoutNode&, Attach& out) {
  std::string setName;
  std::string skin;
  if (!f.Required("clips", setName) || !f.Optional("skin", skin)) return false;
  // The set is looked up while parsing, so a wrong name is reported at its field. The setup
  // function then holds the pointer and needs no second lookup.
  ClipSetPtr clips = parse.assets().FindClipSet(setName);
  if (!clips) {
    f.Fail("clips", "clip set \"" + setName + "\" does not exist");
    return false;
  }
  // An empty skin name means no choice was made and skips the check. A named skin must exist in
  // this very clip set.
  if (!skin.empty() && clips->FindSkin(skin) == nullptr) {
    f.Fail("skin", "clip set \"" + setName + "\" has no skin \"" + skin + "\"");
    return false;
  }
  out = AttachAs<Animator>([=](Animator& animator, LayoutBuild&) {
    // The clips go first because the skin is one of theirs; selecting it earlier would leave the
    // animator with no set to find it in.
    animator.SetClips(clips);
    if (!skin.empty()) animator.SetSkin(skin);
  });
  return true;
}

bool ReadAudioSource(LayoutParse& parse, const ContentObject& f, LayoutNode&, Attach& out) {
  std::string clipName;
  bool loop = false, mute = false, playOnAwake = false;
  float volume = 1;
  if (!f.Optional("clip", clipName) || !f.Optional("loop", loop) || !f.Optional("mute", mute) ||
      !f.Optional("playOnAwake", playOnAwake) || !f.Optional("volume", volume)) {
    return false;
  }
  // Stays null when no clip is named, which gives a source without a sound that code can fill
  // later. A name that matches no sound is an error.
  AudioClipPtr clip;
  if (!clipName.empty()) {
    clip = parse.assets().FindSound(clipName);
    if (!clip) {
      f.Fail("clip", "sound \"" + clipName + "\" does not exist");
      return false;
    }
  }
  out = AttachAs<AudioSource>([=](AudioSource& source, LayoutBuild&) {
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetMute(mute);
    source.SetVolume(volume);
    source.SetPlayOnAwake(playOnAwake);
  });
  return true;
}

// Unlike the other readers, this one cannot know the fields it is given. It finds the type in the
// registry, checks that `fields` is an object and stores it, leaving the contents to the setup
// function.
bool ReadBehaviour(LayoutParse& parse, const ContentObject& f, LayoutNode& node, Attach& out) {
  std::string type;
  if (!f.Required("type", type)) return false;
  const BehaviourRegistry::Entry* entry = BehaviourRegistry::Find(type);
  if (entry == nullptr) {
    f.Fail("type", "unknown behaviour type \"" + type + "\"");
    return false;
  }
  // The fields are read by the behaviour itself when the tree is built.
  std::shared_ptr<const ContentJson> fields;
  std::string fieldsPointer = f.PointerTo("fields");
  if (std::optional<ContentValue> value = f.Member("fields")) {
    // Only the outer shape is checked here, because the setup function opens the value as an
    // object.
    if (!value->value->is_object()) {
      FailWrongType(parse.reader(), *value, "an object");
      return false;
    }
    // Copied because the value points into the parsed document, which may be gone when setup runs.
    // The shared pointer lets copies of the setup function use one copy of the data.
    fields = std::make_shared<const ContentJson>(*value->value);
  } else {
    // An absent `fields` becomes an empty object, so the behaviour's reader still runs and can
    // apply defaults or complain about what it requires.
    fields = std::make_shared<const ContentJson>(ContentJson::object());
  }
  // Only the address is kept, so the node must neither move nor be destroyed before the setup
  // function has run.
  const LayoutNode* self = &node;
  out.add = [attach = entry->attach](SceneObject& object) -> Component& { return attach(object); };
  out.configure = [readFields = entry->readFields, fields, fieldsPointer, self](Component& component,
                                                                                LayoutBuild& build) {
    // A type registered without a field reader accepts its fields unread, and gives no warning
    // about unknown ones.
    if (!readFields) return Status::Ok();
    // A fresh reader collects the errors of this component alone. They come back as the returned
    // status, which makes this the one kind here whose setup can fail.
    ContentReader reader{build.file()};
    // The stored pointer keeps messages tied to the place in the file, although the value being
    // read is a copy.
    ContentObject raw(reader, ContentValue{fields.get(), fieldsPointer});
    LayoutFields layoutFields(raw, *self, build);
    readFields(static_cast<Behaviour&>(component), layoutFields);
    // Must follow readFields, since until then none of the fields has been asked for and all would
    // count as unknown.
    raw.WarnUnknownFields();
    return reader.ToStatus();
  };
  return true;
}

using Reader = bool (*)(LayoutParse&, const ContentObject&, LayoutNode&, Attach&);

// The map is built on the first call and shared afterwards, so it does not depend on the order in
// which static objects are initialised. The keys are the names used in layout files: renaming one
// breaks the files that use it, and a new kind needs a reader and an entry here.
const std::map<std::string, Reader, std::less<>>& Kinds() {
  static const std::map<std::string, Reader, std::less<>> kinds = {
      {"Image", ReadImage},
      {"RawImage", ReadRawImage},
      {"Text", ReadText},
      {"Button", ReadButton},
      {"Toggle", ReadToggle},
      {"InputField", ReadInputField},
      {"ScrollRect", ReadScrollRect},
      {"RectMask2D", ReadRectMask},
      {"HorizontalLayoutGroup", ReadLine<HorizontalLayoutGroup>},
      {"VerticalLayoutGroup", ReadLine<VerticalLayoutGroup>},
      {"GridLayoutGroup", ReadGrid},
      {"LayoutElement", ReadLayoutElement},
      {"ContentSizeFitter", ReadContentSizeFitter},
      {"AspectRatioFitter", ReadAspectRatioFitter},
      {"CanvasGroup", ReadCanvasGroup},
      {"CanvasScaler", ReadCanvasScaler},
      {"Animator", ReadAnimator},
      {"AudioSource", ReadAudioSource},
      {"Behaviour", ReadBehaviour},
  };
  return kinds;
}

}  // namespace

// Turns one component object into a ComponentSpec without touching the scene. It reads `kind` and
// `enabled`, lets the matching reader take the rest, and stores the two functions that create and
// set up the component. On false, `out` may be partly filled and should not be used.
bool ReadComponentSpec(LayoutParse& parse, const ContentObject& fields, LayoutNode& node, ComponentSpec& out) {
  // Recorded before the first check that can fail, so the location is known even for a rejected
  // component.
  out.pointer = fields.Pointer();
  if (!fields.Required("kind", out.kind)) return false;
  const auto kind = Kinds().find(out.kind);
  if (kind == Kinds().end()) {
    fields.Fail("kind", "unknown component kind \"" + out.kind + "\"");
    return false;
  }
  bool enabled = true;
  if (!fields.Optional("enabled", enabled)) return false;
  Attach attach;
  // The reader's state is tested as well as the result, so an error recorded by a function that
  // still returned true also rejects the component.
  if (!kind->second(parse, fields, node, attach) || parse.reader().Failed()) return false;
  // Runs after the kind's reader has taken its fields; any earlier, they would be reported as
  // unknown.
  fields.WarnUnknownFields();
  out.attach = std::move(attach.add);
  out.configure = [configure = std::move(attach.configure), enabled](Component& component, LayoutBuild& build) {
    if (!enabled) {
      // Disabling happens before the fields are applied, so the setters run on a behaviour that is
      // already off. A component that is not a Behaviour has no such switch, and `enabled` has no
      // effect on it.
      if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->SetEnabled(false);
    }
    return configure(component, build);
  };
  return true;
}

}  // namespace Platform
