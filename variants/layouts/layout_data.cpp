/*
 * Finds slots by id or by index. Both lookups return a reference to a stored pointer, so copy it
 * before changing Infos or DefaultInfo.
 */
#include "variants/layouts/layout_data.h"

namespace Tessary::Controller {

const std::shared_ptr<CardPositionInfo>& LayoutData::GetInfoById(int id) const {
  for (const std::shared_ptr<CardPositionInfo>& info : Infos)
    if (info && info->Id == id) return info;
  return DefaultInfo;
}

const std::shared_ptr<CardPositionInfo>& LayoutData::GetInfoByIndex(int positionIndex) const {
  if (positionIndex < 0 || positionIndex >= static_cast<int>(Infos.size())) return DefaultInfo;
  const std::shared_ptr<CardPositionInfo>& info = Infos[static_cast<std::size_t>(positionIndex)];
  // A null entry within range also gives DefaultInfo.
  return info ? info : DefaultInfo;
}

}  // namespace Tessary::Controller
