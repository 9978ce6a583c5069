#pragma once
// Reading a table's authored records and references from its layout file:
// the spacing records, a component known by the interface it implements,
// and lists of components (the orientation records are read by
// orientation/orientation_layout_fields.h). A malformed record fails
// the whole layout with its place in the file, as every layout field does.
//
//   "spaces": [ { "screen": "Portrait",
//                 "data": [ { "type": "DECK_SPACE_VERTICAL_BOTTOM_OPENED",
//                             "dividerType": "Height", "divider": 3.5 } ] } ]

#include <string_view>
#include <vector>

#include "engine/controller/cards/deck_spaces.h"
#include "engine/controller/cards/orientation_screen.h"
#include "engine/controller/cards/service_link.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/layout_decoders.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

DeckSpacesContainer ReadDeckSpaces(const Platform::LayoutFields& fields, std::string_view name);

inline constexpr Platform::NameTable<OrientationScreen, 2> kOrientationScreens{
    {"Portrait", OrientationScreen::Portrait}, {"Landscape", OrientationScreen::Landscape}};

// The records of a list field, each read by `read`; empty once anything failed.
template <typename T, typename Read>
std::vector<T> ReadLayoutRecords(const Platform::ContentObject& parent, std::string_view key, bool required, Read read) {
  std::vector<T> out;
  for (const Platform::ContentValue& item : parent.List(key, required)) {
    const Platform::ContentObject record(parent.Reader(), item);
    if (!record.Valid()) return {};
    T value;
    if (!read(record, value)) return {};
    record.WarnUnknownFields();
    out.push_back(std::move(value));
  }
  return parent.Reader().Failed() ? std::vector<T>{} : out;
}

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
