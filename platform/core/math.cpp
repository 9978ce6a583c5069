/*
 * Builds, chains and undoes affine transforms made of a 3x3 linear part and a translation. One
 * private 3x3 product serves both the rotation in TRS and the composition of two transforms.
 * Points are column vectors, so in a product the right-hand factor acts first.
 */
#include "platform/core/math.h"

#include <numbers>

namespace Platform {
namespace {

using Matrix3 = float[3][3];

// `out` must be a different matrix from `a` and `b`, since its entries are written while theirs
// are still being read.
void Multiply(const Matrix3& a, const Matrix3& b, Matrix3& out) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
}

}  // namespace

Affine Affine::TRS(Vector3 translation, Vector3 eulerDegrees, Vector3 scale) {
  // Most objects are not rotated: their matrix is the scale alone, with no
  // sines and cosines to work out.
  if (eulerDegrees == Vector3{}) {
    Affine out;
    out.m[0][0] = scale.x;
    out.m[1][1] = scale.y;
    out.m[2][2] = scale.z;
    out.t = translation;
    return out;
  }
  constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(eulerDegrees.x * kRad), sx = std::sin(eulerDegrees.x * kRad);
  const float cy = std::cos(eulerDegrees.y * kRad), sy = std::sin(eulerDegrees.y * kRad);
  const float cz = std::cos(eulerDegrees.z * kRad), sz = std::sin(eulerDegrees.z * kRad);
  const Matrix3 rx = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const Matrix3 ry = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const Matrix3 rz = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  Matrix3 yx;
  Multiply(ry, rx, yx);
  Affine out;
  Multiply(yx, rz, out.m);
  // Scaling the columns equals multiplying by a diagonal matrix on the right, so the scale acts
  // before the rotation.
  for (int r = 0; r < 3; ++r) {
    out.m[r][0] *= scale.x;
    out.m[r][1] *= scale.y;
    out.m[r][2] *= scale.z;
  }
  out.t = translation;
  return out;
}

Affine Affine::operator*(const Affine& o) const {
  Affine out;
  Multiply(m, o.m, out.m);
  // With scale 2 and x translation 10 here, and x translation 3 in `o`, the result is 2 * 3 + 10 =
  // 16.
  out.t = TransformPoint(o.t);
  return out;
}

Affine Affine::Inverse() const {
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // Very small scales count as singular too: 0.00001 on each axis gives a determinant of about
  // 1e-15.
  if (std::fabs(det) < 1e-12f) return Identity();
  const float inv = 1.0f / det;
  Affine out;
  // The adjugate divided by the determinant, written out entry by entry.
  out.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
  out.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  out.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  out.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
  out.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  out.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  out.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
  out.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  out.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  // Undoing p' = M * p + t gives the translation -(inverse M) * t: scale 2 with translation 10
  // inverts to scale 0.5 with translation -5.
  const Vector3 negT = -t;
  out.t = {out.m[0][0] * negT.x + out.m[0][1] * negT.y + out.m[0][2] * negT.z,
           out.m[1][0] * negT.x + out.m[1][1] * negT.y + out.m[1][2] * negT.z,
           out.m[2][0] * negT.x + out.m[2][1] * negT.y + out.m[2][2] * negT.z};
  return out;
}

}  // namespace Platform
