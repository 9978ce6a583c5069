#include "hall/userdata/diamond_decimal_data.h"

#include "hall/text/number_expand.h"
#include "hall/userdata/data_manager.h"
#include "platform/core/log.h"

namespace Hall {

void DiamondDecimalData::Add(int value, int& big, int& small) { Add(DataManager::Instance(), value, big, small); }

void DiamondDecimalData::Add(DataManager& data, int value, int& big, int& small) {
  big = 0;
  small = data.DiamondDecimal();
  if (value < 0) {
    Platform::Log::Error("DiamondDecimalData", "cannot add ", value, " tenths");
    return;
  }
  small += value;
  big = small / Max;
  small %= Max;
  data.SetDiamondDecimal(small);
}

std::string DiamondDecimalData::DataString() { return DataString(DataManager::Instance()); }

std::string DiamondDecimalData::DataString(const DataManager& data) {
  return NumberExpand::DivideTenWholeString(data.DiamondDecimal());
}

}  // namespace Hall
