/*
 * Lets GoogleTest compare and print vectors and rotations with a tolerance for rounding.
 */
#pragma once

#include "Platform/Math/Quaternion.h"
#include "Platform/Math/Vectors.h"

#include <gmock/gmock.h>

#include <ostream>

namespace Tessvane::inline Platform {

// GoogleTest finds `PrintTo` by argument-dependent lookup, so it has to live in the namespace of
// the type.
inline void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

inline void PrintTo(const Quaternion& rotation, std::ostream* out) {
    *out << '(' << rotation.x << ", " << rotation.y << ", " << rotation.z << ", " << rotation.w << ')';
}

} // namespace Tessvane::inline Platform

namespace Tessvane::Testing {

// The tolerance grows with `b`: at length 9 it is 1e-3, and near zero 1e-4. A NaN never passes.
inline bool AreNear(Vector3 a, Vector3 b) {
    return Length(a - b) < 1e-4f * (1 + Length(b));
}

MATCHER_P(IsNear, expected, "") {
    return AreNear(arg, expected);
}

/// Compares what two rotations do, since each has two quaternions.
MATCHER_P(TurnsLike, expected, "") {
    // Two axes are enough, since a rotation fixes the third.
    const Vector3 right{1, 0, 0};
    const Vector3 up{0, 1, 0};
    return AreNear(arg * right, expected * right) && AreNear(arg * up, expected * up);
}

} // namespace Tessvane::Testing
