#pragma once
// The four panel layers, drawn in this order (later above earlier). Each is
// a child of the UI root with the row's name.

#include <array>
#include <string_view>

namespace ClientFramework {

enum class UILayer : int {
  SceneLayer = 0,  // whole-scene panels: login page, hall, game tables
  UILayer = 1,     // full-screen feature pages: profile, menus, leaderboards
  PopLayer = 2,    // popups and dialogs that need an answer
  TipLayer = 3,    // transient overlays: tips, loading, masks, fly-ins
};

inline constexpr std::array<UILayer, 4> kUILayers = {UILayer::SceneLayer, UILayer::UILayer, UILayer::PopLayer,
                                                     UILayer::TipLayer};

// "SceneLayer", "UILayer", "PopLayer", "TipLayer": the layer objects' names.
constexpr std::string_view UILayerName(UILayer layer) {
  switch (layer) {
    case UILayer::SceneLayer: return "SceneLayer";
    case UILayer::UILayer: return "UILayer";
    case UILayer::PopLayer: return "PopLayer";
    case UILayer::TipLayer: return "TipLayer";
  }
  return "";
}

}  // namespace ClientFramework
