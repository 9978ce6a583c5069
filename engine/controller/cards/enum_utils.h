#pragma once
// Stepping through the values of an enumeration in ascending order, for the
// settings buttons that cycle a choice. An enumeration takes part by listing
// its values in order:
//   template <> struct EnumValues<OrientationType> {
//     static constexpr std::array values{OrientationType::Portrait, OrientationType::Landscape};
//   };
// Using Next on a type that is not an enumeration, or one that lists no
// values, does not compile.

#include <array>
#include <type_traits>

namespace Tessary::Controller {

template <typename E>
struct EnumValues;

class EnumUtils {
 public:
  // The value after `value`, or the first when `value` is the last (or not listed).
  template <typename E>
    requires std::is_enum_v<E>
  static E Next(E value) {
    constexpr auto values = EnumValues<E>::values;
    static_assert(values.size() > 0, "an enumeration cycled by Next lists at least one value");
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
      if (values[i] == value) return values[i + 1];
    return values[0];
  }
};

}  // namespace Tessary::Controller
