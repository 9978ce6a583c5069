#pragma once
// Reading a table's authored records and references from its layout file:
// the spacing records, the orientation records, a component known by the
// interface it implements, and lists of components. A malformed record fails
// the whole layout with its place in the file, as every layout field does.
//
//   "spaces": [ { "screen": "Portrait",
//                 "data": [ { "type": "DECK_SPACE_VERTICAL_BOTTOM_OPENED",
//                             "dividerType": "Height", "divider": 3.5 } ] } ]
//   "orientations": [ { "screen": "Portrait", "hand": "RIGHT", "aspectMode": "None",
//                       "elements": [ { "key": "AceDeck_1", "anchorMin": [0, 1],
//                                       "anchorMax": [0, 1], "pivot": [0.5, 0.5],
//                                       "position": [88.7, -300], "size": [173.68, 240] } ] } ]

#include <string_view>
#include <vector>

#include "engine/controller/cards/deck_spaces.h"
#include "engine/controller/orientation/orientation_records.h"
#include "engine/controller/cards/service_link.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

DeckSpacesContainer ReadDeckSpaces(const Platform::LayoutFields& fields, std::string_view name);
std::vector<Orientation> ReadOrientations(const Platform::LayoutFields& fields, std::string_view name);
// "RIGHT" or "LEFT"; `fallback` when absent.
Model::Enum::HandOrientation ReadHand(const Platform::LayoutFields& fields, std::string_view name,
                                      Model::Enum::HandOrientation fallback);

// The first component on the named object that implements I; unset when the
// field is absent, a failure when the object has none.
template <typename I>
ServiceLink<I> ReadServiceLink(const Platform::LayoutFields& fields, std::string_view name) {
  Platform::SceneObject* object = fields.Object(name);
  if (object == nullptr) return {};
  for (const auto& component : object->components())
    if (I* service = dynamic_cast<I*>(component.get())) return ServiceLink<I>(*component, *service);
  fields.Fail(name, "object \"" + object->name() + "\" has no component that serves this field");
  return {};
}

// The T on each object of a list of paths, in order.
template <typename T>
std::vector<Platform::Ref<T>> ReadComponentList(const Platform::LayoutFields& fields, std::string_view name) {
  std::vector<Platform::Ref<T>> out;
  for (Platform::SceneObject* object : fields.Objects(name)) {
    T* found = object->GetComponent<T>();
    if (found == nullptr) {
      fields.Fail(name, "object \"" + object->name() + "\" lacks the component this list needs");
      return {};
    }
    out.emplace_back(found);
  }
  return out;
}

}  // namespace Tessary::Controller
