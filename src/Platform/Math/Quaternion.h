#pragma once

#include "Platform/Math/Vectors.h"

#include <cmath>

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
    [[nodiscard, gnu::always_inline]] Quaternion Normalized() const noexcept {
        const float squared = x * x + y * y + z * z + w * w;
        if (std::abs(squared - 1) < 1e-6f) return *this;
        if (!std::isnormal(squared)) return {};
        const float length = std::sqrt(squared);
        return {x / length, y / length, z / length, w / length};
    }

    bool operator==(const Quaternion&) const = default;
    static void Describe(Fields<Quaternion>& fields);
};

/// Turns by `first`, then by `second`.
[[nodiscard, gnu::always_inline]] inline Quaternion operator*(Quaternion second, Quaternion first) noexcept {
    return {
        second.w * first.x + second.x * first.w + second.y * first.z - second.z * first.y,
        second.w * first.y + second.y * first.w + second.z * first.x - second.x * first.z,
        second.w * first.z + second.z * first.w + second.x * first.y - second.y * first.x,
        second.w * first.w - second.x * first.x - second.y * first.y - second.z * first.z,
    };
}

[[nodiscard, gnu::always_inline]] inline Vector3 operator*(Quaternion rotation, Vector3 vector) noexcept {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Cross(axis, vector) * 2;
    return vector + twice * rotation.w + Cross(axis, twice);
}

} // namespace Tessvane::inline Platform
