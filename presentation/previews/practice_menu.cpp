/*
 * Runs the practice menu and the table opened from it. Open builds the menu on its own canvas and
 * makes this object its loader. LoadScene and UnloadScene only note a request, and Poll carries it
 * out later, so a session is not torn down inside the call that asked for it. Build resumes a
 * saved game or deals a fresh one, then adds the Escape action and, if wanted, the how-to-play
 * pages. Poll must be called regularly, or no request takes effect.
 */
#include "presentation/previews/practice_menu.h"

#include <random>

#include "engine/controller/match/table_keys.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/layout_file.h"
#include "presentation/how_to_play/how_to_play_panel.h"
#include "variants/runner/portrait_screen_fit.h"

namespace Tessary::Presentation {

namespace {

constexpr std::string_view kTag = "PracticeMenu";
constexpr std::string_view kLayout = "tables/practice_menu.layout.json";

std::uint64_t RandomSeed() {
  std::random_device device;
  // One draw is an unsigned int, so two are joined, one of them in the upper 32 bits.
  return (std::uint64_t{device()} << 32) | device();
}

}  // namespace

PracticeMenu::PracticeMenu(Platform::Engine& engine, PracticeOptions options) : _engine(engine), _options(options) {}

PracticeMenu::~PracticeMenu() {
  // A table still open is left as the menu leaves it: its game is kept.
  if (Controller::CardLogic* table = ActiveTable()) table->SaveGameState(true);
  // The save works on the live table, so the session is released only after it. ActiveTable gives
  // null for an ended match, which is therefore not saved here.
  _table.reset();
}

bool PracticeMenu::SceneVariant(std::string_view scene, std::string& variant, std::string& rule) {
  static constexpr std::string_view kVariants[] = {"tripeaks", "pyramid", "spider", "freecell"};
  rule.clear();
  if (scene == "klondike-three" || scene == "klondike-one") {
    variant = "klondike";
    // The prefix "klondike-" has 9 characters, so "klondike-three" gives the rule "three".
    rule = std::string(scene.substr(9));
    return true;
  }
  for (std::string_view known : kVariants)
    if (scene == known) {
      variant = std::string(known);
      return true;
    }
  return false;
}

Platform::Status PracticeMenu::Open() {
  Platform::RegisterBehaviourType<PreviewScenesManager>("PreviewScenesManager");
  Platform::RegisterBehaviourType<PreviewSceneItem>("PreviewSceneItem");
  Platform::UiAssets none;
  Platform::Result<Platform::LayoutFilePtr> layout = Platform::LayoutFile::LoadFile(
      (Platform::Paths::ContentPath() / kLayout).string(), _options.assets ? *_options.assets : none);
  if (!layout) return layout.status();
  Platform::SceneObject& canvas = Platform::SceneObject::Create("PracticeMenu");
  canvas.AddComponent<Platform::CanvasScaler>();
  Runner::PortraitScreenFit::Attach(canvas);
  _canvas = canvas;
  Platform::Result<Platform::SceneObject*> built = (*layout)->Instantiate(&canvas);
  if (!built) return built.status();
  PreviewScenesManager* manager = (*built)->GetComponent<PreviewScenesManager>();
  if (manager == nullptr) return Platform::Status::Fail(std::string(kLayout) + ": the menu has no PreviewScenesManager");
  manager->SetLoader(this);
  _manager = manager;
  // Each tile shows its table's first how-to-play picture.
  if (_options.assets != nullptr) {
    std::vector<Platform::SpritePtr> icons;
    for (const PreviewScene& scene : manager->Scenes) {
      std::string variant, rule;
      SceneVariant(scene.Scene, variant, rule);
      // An icon is pushed for every scene, found or not, so the list keeps the length and order of
      // Scenes. Both Klondike scenes look up "howtoplay_klondike1/picture".
      icons.push_back(_options.assets->FindSprite("howtoplay_" + variant + "1/picture"));
    }
    manager->SetIcons(icons);
  }
  return Platform::Status::Ok();
}

Platform::Status PracticeMenu::LoadScene(std::string_view scene) {
  std::string variant, rule;
  // Unknown names are refused here, which lets Build use the lookup without checking it again.
  if (!SceneVariant(scene, variant, rule)) return Platform::Status::Fail("no table \"" + std::string(scene) + "\"");
  // A second request before the next Poll replaces this one.
  _pendingScene = std::string(scene);
  return Platform::Status::Ok();
}

void PracticeMenu::UnloadScene() { _pendingUnload = true; }

Controller::CardLogic* PracticeMenu::ActiveTable() {
  if (_table == nullptr || _table->MatchEnded()) return nullptr;
  return _table->table().logic;
}

void PracticeMenu::Poll() {
  // The unload comes first, so when both requests are waiting the old table is gone before the new
  // one is built.
  if (_pendingUnload) {
    _pendingUnload = false;
    // A finished game is not the one to come back to.
    if (_table != nullptr && _table->MatchEnded() && _table->table().undo != nullptr)
      _table->table().undo->DeleteLastGame();
    _table.reset();
  }
  if (!_pendingScene.empty()) {
    // The request is taken out before the build, so a table that fails to open is not tried again
    // on the next Poll. The clear is needed because a moved-from string has no specified content.
    const std::string scene = std::move(_pendingScene);
    _pendingScene.clear();
    if (Platform::Status built = Build(scene); !built) {
      Platform::Log::Error(kTag, "the table \"", scene, "\" does not open: ", built.message());
      _table.reset();
      if (PreviewScenesManager* manager = Manager()) manager->ForceOpenPreviewScene();
      // The failed table is already released, so an unload asked for in the meantime has nothing
      // left to do.
      _pendingUnload = false;
    } else if (PreviewScenesManager* manager = Manager()) {
      manager->OnSceneLoaded();
    }
  }
  if (_table != nullptr && _table->hall().LeftTable())
    if (PreviewScenesManager* manager = Manager()) manager->ForceOpenPreviewScene();
}

std::unique_ptr<Runner::TableSession> PracticeMenu::Session(const std::string& variant, const std::string& rule,
                                                            bool resume) {
  Runner::SessionOptions options;
  options.variant = variant;
  options.rule = rule;
  options.statistics = _options.statistics;
  options.presentation = _options.assets;
  options.resume = resume;
  // A fresh game draws one seed for both its deal and its id. The mask keeps the low 31 bits, so
  // the id is never negative: the seed 0x80000005 gives 5. A variant that is not found counts as
  // 52 cards.
  if (!resume) {
    const Runner::TableVariant* found = Runner::TableVariants::Find(variant);
    const std::uint64_t seed = _options.seeds ? _options.seeds() : RandomSeed();
    options.deal = Platform::PinnedDeal(seed, found != nullptr ? found->CardNums() : 52);
    options.gameId = static_cast<int>(seed & 0x7fffffff);
  }
  return std::make_unique<Runner::TableSession>(std::move(options), _engine);
}

Platform::Status PracticeMenu::Build(const std::string& scene) {
  std::string variant, rule;
  SceneVariant(scene, variant, rule);
  const bool saved = Runner::TableSession::HasSavedGame(variant);
  if (saved) _table = Session(variant, rule, true);
  // Without a saved game the test stops before it touches _table, which only the resume above has
  // set.
  if (!saved || !_table->Open()) {
    // No saved game, or one of the other rule: a fresh deal.
    _table.reset();
    _table = Session(variant, rule, false);
    if (Platform::Status opened = _table->Open(); !opened) return opened;
  }
  const Runner::TableParts& parts = _table->table();
  auto* keys = parts.root->GetComponent<Controller::TableKeys>();
  // Escape leads back to the menu. The same keys go to the how-to-play pages below, which add
  // their own handler for closing them.
  if (keys != nullptr) {
    Platform::Ref<PreviewScenesManager> menu = _manager;
    keys->SetEscapeAction([menu] {
      if (PreviewScenesManager* manager = menu.Get()) manager->ForceOpenPreviewScene();
    });
  }
  // The pages are an extra: if they fail to load, a warning is logged and the table still opens.
  if (_options.howToPlay && _table->canvas() != nullptr)
    if (Platform::Result<HowToPlayManager*> pages =
            HowToPlayPanel::Open(*_table->canvas(), variant, _options.assets, keys);
        !pages)
      Platform::Log::Warning(kTag, "no how-to-play pages: ", pages.error());
  return Platform::Status::Ok();
}

}  // namespace Tessary::Presentation
