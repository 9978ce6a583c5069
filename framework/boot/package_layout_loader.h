#pragma once
// Panels' layouts from the asset packages, through the patcher: what the
// client's panel manager loads once the pre package is up.

#include "framework/ui/panel_layout_loader.h"
#include "platform/ui/ui_assets.h"

namespace ClientFramework {

class PackageLayoutLoader final : public PanelLayoutLoader {
 public:
  // `assets` must outlive the loader and every layout it loads.
  explicit PackageLayoutLoader(const Platform::UiAssets& assets) : _assets(assets) {}

  Platform::Result<Platform::LayoutFilePtr> Load(const std::string& package, const std::string& location) override;

 private:
  const Platform::UiAssets& _assets;
};

}  // namespace ClientFramework
