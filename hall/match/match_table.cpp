/*
 * Builds a playable card table inside an existing scene: it looks up the variant by name, loads
 * and instantiates its layout, and collects the controllers found there into one parts record that
 * the presentation and the variant work from. Art and the end-now panel are optional and their
 * absence is only logged, while an unknown variant, an unusable layout or a refused deal fails the
 * build. Variants, art and loaded layouts are held in function statics or a registry, so later
 * tables reuse them.
 */
#include "hall/match/match_table.h"

#include <filesystem>
#include <map>
#include <string>

#include "engine/controller/match/table_keys.h"
#include "engine/controller/match/ui_game_end_now_panel.h"
#include "hall/match/hall_table_services.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Hall {

namespace {

constexpr const char* kTag = "MatchTable";
constexpr const char* kEndNowPanelLayout = "tables/end_now_panel.layout.json";

// Registration sits in the initialiser of a function static, so it runs once, ahead of the first
// lookup, however many tables are built. An unknown name gives null, which Build turns into an
// error.
const Tessary::Runner::TableVariant* FindVariant(std::string_view name) {
  static const bool registered = [] {
    Tessary::Runner::RegisterKlondikeRunnerVariant();
    Tessary::Runner::RegisterTripeaksRunnerVariant();
    return true;
  }();
  (void)registered;
  return Tessary::Runner::TableVariants::Find(name);
}

// The table art and sounds the build generated, loaded once; null when the
// build made none (the table then plays plain and silent).
const Platform::UiAssets* TableArt() {
  // The outcome is kept either way: after a failed load this stays null for the rest of the
  // process. Sprites and sounds stand or fall together, so when the sounds do not load, the
  // sprites already read are dropped too.
  static std::unique_ptr<Platform::UiAssets> assets = [] {
    auto content = Platform::Resources::Find(Platform::Resource::GeneratedContent);
    if (!content) {
      Platform::Log::Info(kTag, "no generated table art: ", content.error());
      return std::unique_ptr<Platform::UiAssets>();
    }
    auto loaded = std::make_unique<Platform::UiAssets>();
    for (const char* kind : {"sprites", "sounds"}) {
      if (Platform::Status status = loaded->LoadFolder((*content / kind).string()); !status) {
        Platform::Log::Warning(kTag, "the table art does not load: ", status.message());
        return std::unique_ptr<Platform::UiAssets>();
      }
    }
    return loaded;
  }();
  return assets.get();
}

// Table layouts, each read once per process.
Platform::Result<Platform::LayoutFilePtr> LoadLayout(const std::string& relative) {
  static Platform::UiAssets names;
  static std::map<std::string, Platform::LayoutFilePtr> cache;
  if (auto found = cache.find(relative); found != cache.end()) return found->second;
  auto loaded = Platform::LayoutFile::LoadFile((Platform::Paths::ContentPath() / relative).string(), names);
  // Only a successful load is cached, so a layout that failed is tried again on the next call.
  if (loaded) cache.emplace(relative, *loaded);
  return loaded;
}

}  // namespace

Platform::Result<std::unique_ptr<MatchTable>> MatchTable::Build(Platform::SceneObject& parent,
                                                                std::string_view variantName) {
  using Out = Platform::Result<std::unique_ptr<MatchTable>>;
  const Tessary::Runner::TableVariant* variant = FindVariant(variantName);
  if (variant == nullptr) return Out::Fail("no table \"" + std::string(variantName) + "\"");
  variant->RegisterBehaviours();
  Platform::Result<Platform::LayoutFilePtr> layout = LoadLayout(variant->LayoutPath());
  if (!layout) return Out::Fail(layout.error());

  HallTableServices& services = HallTableServices::Instance();
  services.Install();
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<MatchTable> table(new MatchTable());
  table->_variant = variant;
  if (const Platform::UiAssets* art = TableArt())
    table->_presentation = std::make_unique<Tessary::Runner::TablePresentation>(parent, *art);
  Platform::Result<Platform::SceneObject*> built = (*layout)->Instantiate(&parent);
  if (!built) return Out::Fail(built.error());
  Tessary::Runner::TableParts& parts = table->_parts;
  parts.root = *built;
  parts.logic = parts.root->GetComponentInChildren<Tessary::Controller::CardLogic>(true);
  parts.manager = parts.root->GetComponentInChildren<Tessary::Controller::GameManager>(true);
  parts.hints = parts.root->GetComponentInChildren<Tessary::Controller::HintManager>(true);
  parts.autoComplete = parts.root->GetComponentInChildren<Tessary::Controller::AutoCompleteManager>(true);
  parts.undo = parts.root->GetComponentInChildren<Tessary::Controller::UndoPerformer>(true);
  // These two are required because TableKeys is attached to them by reference and Idle
  // dereferences the rules object. The other three parts are not checked here.
  if (parts.logic == nullptr || parts.manager == nullptr)
    return Out::Fail(variant->LayoutPath() + ": the layout has no rules object or no table controller");

  Tessary::Controller::UIGameEndNowPanel* endNow = nullptr;
  if (auto panelLayout = LoadLayout(kEndNowPanelLayout); !panelLayout) {
    Platform::Log::Warning(kTag, "no end-now panel: ", panelLayout.error());
  } else if (auto panel = (*panelLayout)->Instantiate(&parent); !panel) {
    Platform::Log::Warning(kTag, "no end-now panel: ", panel.error());
  } else {
    endNow = (*panel)->GetComponent<Tessary::Controller::UIGameEndNowPanel>();
  }
  // Called even with null, so the services are also told when this table has no panel.
  services.SetEndNowPanel(endNow);
  parts.root->AddComponent<Tessary::Controller::TableKeys>().Attach(*parts.manager, *parts.logic, parts.hints, endNow);
  if (table->_presentation) table->_presentation->ShowTable(parts);
  // Comes last, once the parts are filled in and the presentation, if there is one, has shown the
  // table.
  if (Platform::Status prepared = variant->PrepareDeal(parts, ""); !prepared) return Out::Fail(prepared.message());
  return table;
}

// Relies on Build having rejected a layout without a rules object. MatchTableBot asks this before
// each step, so it does not move cards while something still runs.
bool MatchTable::Idle() const {
  const Tessary::Controller::CardLogic& logic = *_parts.logic;
  return !logic.HintManagerComponent->IsHintProcess() && !logic.AutoCompleteComponent->IsAutoCompleteActive() &&
         !_variant->IsSettling(_parts);
}

}  // namespace Hall
