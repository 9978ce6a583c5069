#pragma once
// How the panel manager gets a panel's layout: by package name and asset
// name. The client loads from its asset packages; tests and tools load
// straight from the authored content folder. A failure names the file, the
// place inside it and what was wrong.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/result.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace ClientFramework {

class PanelLayoutLoader {
 public:
  virtual ~PanelLayoutLoader() = default;
  virtual Platform::Result<Platform::LayoutFilePtr> Load(const std::string& package, const std::string& location) = 0;
};

// Layouts from folders of the content tree, one folder per package: the
// asset "UIHall" is the file "UIHall.layout.json" anywhere below the
// package's folder, as the packer gives assets their addresses.
class ContentFolderLayoutLoader final : public PanelLayoutLoader {
 public:
  // `assets` must outlive the loader and every layout it loads.
  explicit ContentFolderLayoutLoader(const Platform::UiAssets& assets) : _assets(assets) {}

  void AddPackage(std::string package, std::filesystem::path folder);

  Platform::Result<Platform::LayoutFilePtr> Load(const std::string& package, const std::string& location) override;

 private:
  const Platform::UiAssets& _assets;
  std::map<std::string, std::filesystem::path, std::less<>> _folders;
};

// Layouts from the asset packages, through the patcher (which must exist and
// have the package loaded).
class PackageLayoutLoader final : public PanelLayoutLoader {
 public:
  // `assets` must outlive the loader and every layout it loads.
  explicit PackageLayoutLoader(const Platform::UiAssets& assets) : _assets(assets) {}

  Platform::Result<Platform::LayoutFilePtr> Load(const std::string& package, const std::string& location) override;

 private:
  const Platform::UiAssets& _assets;
};

}  // namespace ClientFramework
