#pragma once
// The TriPeaks layouts. One card goes to the waste before the layout is
// filled, so a layout holds at most 51 slots; the peak-top bonus expects the
// three peak tops in slots 28, 29 and 30.

#include "engine/model/public.h"
#include "variants/layouts/layouts_container.h"

namespace Tessary::Controller {

class TripeaksLayoutContainer final : public BaseLayoutsContainer<TripeaksLayoutData> {
 public:
  static constexpr std::string_view kLayoutsKey = "TripeaksLayouts";

  std::string_view LayoutsKey() const override { return kLayoutsKey; }
  int MaxSlots() const override { return Model::Config::Public::TRIPEAKS_CARD_NUMS - 1; }
};

}  // namespace Tessary::Controller
