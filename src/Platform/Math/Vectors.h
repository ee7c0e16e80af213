#pragma once

// Axes are left-handed: +X right, +Y up, +Z forward.
//
// Whatever multiplies and adds is either in a source file or forced inline. A plain inline function could be linked
// from a consumer's copy of it, compiled with fused operations, and our results would change with the consumer's flags.

#include "Platform/Core/Object.h"

namespace Tessvane::inline Platform {

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    static void Describe(Fields<Vector2>& fields);
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
    static void Describe(Fields<Vector3>& fields);
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
    static void Describe(Fields<Vector4>& fields);
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

[[nodiscard]] constexpr Vector3 operator*(Vector3 vector, float factor) noexcept {
    return {vector.x * factor, vector.y * factor, vector.z * factor};
}

/// Component by component.
[[nodiscard]] constexpr Vector3 Scale(Vector3 a, Vector3 b) noexcept {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

[[nodiscard, gnu::always_inline]] inline Vector3 Cross(Vector3 a, Vector3 b) noexcept {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] float Length(Vector3 vector) noexcept;

} // namespace Tessvane::inline Platform
