#pragma once
// The Pyramid layouts: nothing starts on the waste, so a layout may hold
// every card of the deck.

#include "engine/model/public.h"
#include "variants/layouts/layouts_container.h"

namespace Tessary::Controller {

class PyramidLayoutContainer final : public BaseLayoutsContainer<PyramidLayoutData> {
 public:
  static constexpr std::string_view kLayoutsKey = "PyramidLayouts";

  std::string_view LayoutsKey() const override { return kLayoutsKey; }
  int MaxSlots() const override { return Model::Config::Public::PYRAMID_CARD_NUMS; }
};

}  // namespace Tessary::Controller
