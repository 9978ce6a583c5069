#pragma once
// The slot check of a layout variant's saved game, read back: every
// snapshot's slot ids name slots of the layout the record names, each slot's
// card is present exactly once, every card in the layout pile has a slot and
// no slotted card lies in a pile kind that never holds one (the stock, ...).

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/model/deck_type.h"
#include "platform/core/result.h"
#include "variants/layouts/layout_data.h"

namespace Tessary::Controller {

// `layout` is the record's layout (null when the table has none of that id);
// `pileType` gives the kind of the table's pile with a DeckNum
// (DECK_TYPE_EMPTY for none).
template <class Data>
Platform::Status CheckSnapshotSlots(const Data& record, const std::shared_ptr<LayoutData>& layout,
                                    const std::function<Model::Enum::DeckType(std::int32_t)>& pileType,
                                    Model::Enum::DeckType layoutPile,
                                    const std::vector<Model::Enum::DeckType>& neverSlotted) {
  if (!layout)
    return Platform::Status::Fail("layout " + std::to_string(record.LayoutId) + " is not among the table's layouts");
  std::set<std::int32_t> slots;
  for (const auto& slot : layout->Infos) slots.insert(slot->Id);

  for (std::size_t i = 0; i < record.States.size(); ++i) {
    const std::string where = "snapshot " + std::to_string(i) + ": ";
    std::set<std::int32_t> held;
    for (const auto& pile : record.States[i].DecksRecord) {
      const Model::Enum::DeckType type = pileType(pile.DeckNum);
      for (const auto& card : pile.CardsRecord) {
        const std::string which = where + "card " + std::to_string(card.CardNumber) + " ";
        if (card.InfoId == 0) {
          if (type == layoutPile) return Platform::Status::Fail(which + "lies in the layout in no slot");
          continue;
        }
        if (!slots.contains(card.InfoId))
          return Platform::Status::Fail(which + "names slot " + std::to_string(card.InfoId) + ", which layout " +
                                        std::to_string(record.LayoutId) + " does not have");
        for (Model::Enum::DeckType never : neverSlotted)
          if (type == never)
            return Platform::Status::Fail(which + "lies in a " + std::string(Model::Enum::DeckTypeName(type)) +
                                          " pile with slot " + std::to_string(card.InfoId));
        if (!held.insert(card.InfoId).second)
          return Platform::Status::Fail(where + "slot " + std::to_string(card.InfoId) + " holds two cards");
      }
    }
    if (held.size() != slots.size())
      return Platform::Status::Fail(where + std::to_string(held.size()) + " of the layout's " +
                                    std::to_string(slots.size()) + " slots hold a card");
  }
  return Platform::Status::Ok();
}

}  // namespace Tessary::Controller
