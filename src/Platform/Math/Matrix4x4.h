#pragma once

#include "Platform/Math/Vectors.h"

#include <array>

namespace Tessvane::inline Platform {

/// Acts on column vectors: `matrix * Vector4{x, y, z, 1}` transforms a point. The default is the identity.
struct Matrix4x4 {
    std::array<Vector4, 4> Rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    bool operator==(const Matrix4x4&) const = default;
};

/// Transforms by `first`, then by `second`.
[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& second, const Matrix4x4& first) noexcept;

[[nodiscard]] Vector4 operator*(const Matrix4x4& matrix, Vector4 vector) noexcept;

} // namespace Tessvane::inline Platform
