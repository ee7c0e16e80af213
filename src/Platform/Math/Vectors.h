#pragma once

// Axes are left-handed: +X right, +Y up, +Z forward.
//
// Only arithmetic with a single operation for each component is inline. Whatever multiplies and adds lives in a source
// file, which is compiled without fusing, so that the bits do not depend on a consumer's flags.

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

[[nodiscard]] float Length(Vector3 vector) noexcept;

} // namespace Tessvane::inline Platform
