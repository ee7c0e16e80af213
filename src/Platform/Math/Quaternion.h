#pragma once

#include "Platform/Math/Vectors.h"

namespace Tessvane::inline Platform {

/// A rotation; the default is no turn at all.
///
/// Euler angles are in degrees and turn about Z first, then X, then Y, all fixed axes. A positive angle is clockwise
/// seen from the axis's tip: 90 degrees about Y takes +Z to +X.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    [[nodiscard]] static Quaternion FromEuler(Vector3 degrees) noexcept;

    /// Each angle is in [0, 360). Looking straight up or down, the whole turn is put into Y.
    [[nodiscard]] Vector3 ToEuler() const noexcept;

    /// Of a unit quaternion.
    [[nodiscard]] constexpr Quaternion Inverse() const noexcept { return {-x, -y, -z, w}; }

    /// One that is of unit length but for rounding is returned to the bit; zero or non-finite gives no turn.
    [[nodiscard]] Quaternion Normalized() const noexcept;

    bool operator==(const Quaternion&) const = default;
    static void Describe(Fields<Quaternion>& fields);
};

/// Turns by `first`, then by `second`.
[[nodiscard]] Quaternion operator*(Quaternion second, Quaternion first) noexcept;

[[nodiscard]] Vector3 operator*(Quaternion rotation, Vector3 vector) noexcept;

} // namespace Tessvane::inline Platform
