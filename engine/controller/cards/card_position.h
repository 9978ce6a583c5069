/*
 * Holds a position as three floats that convert to and from the engine's vectors, with two plain
 * integer vectors beside it.
 */
#pragma once
// A card's position as layout data and saved games record it.

#include "platform/core/json/json_fields.h"
#include "platform/core/math.h"

namespace Tessary::Controller {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;
  constexpr bool operator==(const Vector3Int&) const = default;
};

struct CardPosition {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  constexpr CardPosition() = default;
  // Z keeps its default of 0, so (3, 4) becomes (3, 4, 0).
  constexpr explicit CardPosition(Vector2Int position)
      : X(static_cast<float>(position.x)), Y(static_cast<float>(position.y)) {}
  constexpr explicit CardPosition(Platform::Vector3 position) : X(position.x), Y(position.y), Z(position.z) {}
  constexpr CardPosition(const CardPosition&) = default;
  constexpr CardPosition& operator=(const CardPosition&) = default;
  // Compares the floats exactly, with no tolerance: positions that differ by a rounding error are
  // unequal.
  constexpr bool operator==(const CardPosition&) const = default;

  constexpr Platform::Vector3 VectorPos() const { return {X, Y, Z}; }
  // Each component truncated toward zero.
  constexpr Vector3Int VectorPosInt() const { return {static_cast<int>(X), static_cast<int>(Y), static_cast<int>(Z)}; }

  FENNIC_JSON_FIELDS(X, Y, Z)
};

}  // namespace Tessary::Controller
