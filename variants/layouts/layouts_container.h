#pragma once
// The layout container of a layout-based variant: every authored layout of
// the variant, the layouts the player allows for random selection, and the
// layout of the current deal.
//
// Choosing: SetDefaultLayout (the first layout marked default),
// SetRandomLayout (uniform over the active ids, in ascending order),
// SetCurrentLayout(id). The active set lives in memory only: a table
// controller makes every layout active when it starts (GetLayoutsSettings)
// and nothing stores it under LayoutsKey.

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/controller/cards/table_random.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/result.h"
#include "variants/layouts/layout_data.h"
#include "variants/layouts/layout_validation.h"
#include "variants/layouts/layouts_file.h"

namespace Tessary::Controller {

template <typename T>
class ILayoutContainer {
 public:
  virtual ~ILayoutContainer() = default;
  // The first layout with that id, or null.
  virtual std::shared_ptr<LayoutData> LoadLayout(int id) = 0;
  // Appends an empty layout with the next id (the first one is the default).
  virtual std::shared_ptr<T> CreateNewPuzzle() = 0;
};

template <typename T>
  requires std::derived_from<T, LayoutData>
class BaseLayoutsContainer : public ILayoutContainer<T> {
 public:
  // Ids of the layouts the player allows for random selection.
  std::set<std::int32_t> ActiveLayouts;

  std::shared_ptr<LayoutData> LoadLayout(int id) override { return Find(id); }
  // The layout of the current deal; null until a deal selects one.
  virtual const std::shared_ptr<T>& CurrentLayout() const { return _currentLayout; }
  virtual void CurrentLayout(std::shared_ptr<T> layout) { _currentLayout = std::move(layout); }
  virtual std::vector<std::shared_ptr<T>>& Layouts() { return _layouts; }
  virtual const std::vector<std::shared_ptr<T>>& Layouts() const { return _layouts; }
  virtual std::string_view LayoutsKey() const = 0;
  // The most slots one layout of the variant may have.
  virtual int MaxSlots() const = 0;

  std::shared_ptr<T> CreateNewPuzzle() override {
    auto layout = std::make_shared<T>();
    layout->LayoutId = static_cast<std::int32_t>(_layouts.size()) + 1;
    layout->IsDefault = _layouts.empty();
    _layouts.push_back(layout);
    return layout;
  }

  // Lookups in the current layout; the default record (id 0 at the
  // origin) when nothing matches or no layout is current.
  const std::shared_ptr<CardPositionInfo>& GetInfoById(int id) const {
    return _currentLayout ? _currentLayout->GetInfoById(id) : _noLayout.DefaultInfo;
  }
  const std::shared_ptr<CardPositionInfo>& GetInfoByIndex(int positionIndex) const {
    return _currentLayout ? _currentLayout->GetInfoByIndex(positionIndex) : _noLayout.DefaultInfo;
  }

  // A uniformly drawn active id; no layout is current when that id names none.
  void SetRandomLayout() {
    if (ActiveLayouts.empty()) {
      Platform::Log::Error(LayoutsKey(), "no layout is active to choose from; the current layout stays");
      return;
    }
    const int k = TableRandom::Range(0, static_cast<int>(ActiveLayouts.size()));
    _currentLayout = Find(*std::next(ActiveLayouts.begin(), k));
  }
  // The layout with that id; the current layout stays when none has it.
  void SetCurrentLayout(int id) {
    if (std::shared_ptr<T> found = Find(id)) _currentLayout = std::move(found);
  }
  void SetDefaultLayout() { _currentLayout = FindDefault(); }
  bool IsDefaultLayoutActive() const {
    const std::shared_ptr<T> found = FindDefault();
    return found && IsActiveLayout(found->LayoutId);
  }
  // Every layout active.
  void GetLayoutsSettings() {
    for (const std::shared_ptr<T>& layout : _layouts) ActiveLayouts.insert(layout->LayoutId);
    SaveLayouts();
  }
  // The active set is kept in memory only; there is nothing to store.
  void SaveLayouts() {}
  void ClearLayoutById(int id) {
    if (std::shared_ptr<LayoutData> found = LoadLayout(id)) found->Infos = {};
  }
  bool IsActiveLayout(int id) const { return ActiveLayouts.contains(id); }
  bool HasOneOrLessLayout() const { return ActiveLayouts.size() < 2; }
  // True when the id was active.
  bool RemoveLayout(int id) { return ActiveLayouts.erase(id) > 0; }
  // True when the id was not active yet.
  bool AddLayout(int id) { return ActiveLayouts.insert(id).second; }

  // Adds an authored layout after checking it. A layout that breaks an
  // invariant, or repeats an id already held, is refused and not added.
  Platform::Status AddCheckedLayout(std::shared_ptr<T> layout) {
    if (!layout) return Platform::Status::Fail(std::string(LayoutsKey()) + ": no layout given");
    if (Platform::Status valid = ValidateLayout(*layout, LayoutsKey(), MaxSlots()); !valid) return valid;
    if (Find(layout->LayoutId))
      return Platform::Status::Fail(std::string(LayoutsKey()) + " layout " + std::to_string(layout->LayoutId) +
                                    ": the id is used by an earlier layout");
    _layouts.push_back(std::move(layout));
    return Platform::Status::Ok();
  }

  // The layouts authored for the variant, read on first use from
  // "<content folder>/layouts/<LayoutsKey>.json" (LoadFile) and shared,
  // read-only, by every table of the process; refused layouts are left out
  // as LoadFile says. Fails when none can be dealt.
  Platform::Status TakeAuthoredLayouts() {
    std::optional<std::vector<std::shared_ptr<T>>>& authored = Authored();
    if (!authored) {
      // Read through this container (its checks and messages), then handed over.
      std::vector<std::shared_ptr<T>> own = std::exchange(_layouts, {});
      const std::string file = std::string(LayoutsKey()) + ".json";
      (void)LoadFile((Platform::Paths::ContentPath() / "layouts" / file).string());
      authored = std::exchange(_layouts, std::move(own));
    }
    for (const std::shared_ptr<T>& layout : *authored) _layouts.push_back(layout);
    if (authored->empty()) return Platform::Status::Fail(std::string(LayoutsKey()) + ": no layout can be dealt");
    return Platform::Status::Ok();
  }
  // Puts these layouts in the place of the authored ones (tests, tools);
  // none makes the next table read the file again.
  static void SetAuthoredLayouts(std::optional<std::vector<std::shared_ptr<T>>> layouts) {
    Authored() = std::move(layouts);
  }

  // Reads a layouts file into the container. Each layout is checked as
  // AddCheckedLayout does; a refused one is logged and left out, so a table
  // asking for it deals the default layout instead. When none of the layouts
  // kept is marked default the first one becomes the default, so every table
  // of a match still deals the same layout. Fails when no layout is left.
  Platform::Status LoadFile(const std::string& path, const Platform::UiAssets* assets = nullptr) {
    Platform::Result<LayoutsFile> file = ReadLayoutsFile(path, assets);
    if (!file) {
      Platform::Log::Error(LayoutsKey(), file.error());
      return file.status();
    }
    for (const std::string& refused : file->Refused)
      Platform::Log::Error(LayoutsKey(), refused, "; the layout is refused");
    for (LayoutData& read : file->Layouts) {
      auto layout = std::make_shared<T>();
      static_cast<LayoutData&>(*layout) = std::move(read);
      if (Platform::Status added = AddCheckedLayout(std::move(layout)); !added)
        Platform::Log::Error(LayoutsKey(), path, ": ", added.message(), "; the layout is refused");
    }
    if (_layouts.empty()) {
      Platform::Log::Error(LayoutsKey(), path, ": no layout can be dealt");
      return Platform::Status::Fail(path + ": no layout can be dealt");
    }
    if (!FindDefault()) {
      _layouts.front()->IsDefault = true;
      Platform::Log::Warning(LayoutsKey(), path, ": no layout kept is marked default; layout ",
                             _layouts.front()->LayoutId, " is dealt first");
    }
    return Platform::Status::Ok();
  }

 private:
  std::shared_ptr<T> Find(int id) const {
    for (const std::shared_ptr<T>& layout : _layouts)
      if (layout->LayoutId == id) return layout;
    return nullptr;
  }
  std::shared_ptr<T> FindDefault() const {
    for (const std::shared_ptr<T>& layout : _layouts)
      if (layout->IsDefault) return layout;
    return nullptr;
  }

  static std::optional<std::vector<std::shared_ptr<T>>>& Authored() {
    static std::optional<std::vector<std::shared_ptr<T>>> authored;
    return authored;
  }

  std::vector<std::shared_ptr<T>> _layouts;
  std::shared_ptr<T> _currentLayout;
  // Holds the default record the lookups give while no layout is current.
  LayoutData _noLayout;
};

}  // namespace Tessary::Controller
