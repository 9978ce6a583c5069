#pragma once
// Reading a table's orientation records from its layout file; a malformed
// record fails the whole layout with its place in the file.
//
//   "orientations": [ { "screen": "Portrait", "hand": "RIGHT", "aspectMode": "None",
//                       "elements": [ { "key": "AceDeck_1", "anchorMin": [0, 1],
//                                       "anchorMax": [0, 1], "pivot": [0.5, 0.5],
//                                       "position": [88.7, -300], "size": [173.68, 240] } ] } ]

#include <string_view>
#include <vector>

#include "engine/controller/orientation/orientation_records.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

std::vector<Orientation> ReadOrientations(const Platform::LayoutFields& fields, std::string_view name);
// "RIGHT" or "LEFT"; `fallback` when absent.
Model::Enum::HandOrientation ReadHand(const Platform::LayoutFields& fields, std::string_view name,
                                      Model::Enum::HandOrientation fallback);

}  // namespace Tessary::Controller
