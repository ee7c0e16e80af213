#pragma once

// The double-precision arithmetic under `PoseChain`. Callers need none of it.

#include "Platform/Math/Quaternion.h"
#include "Platform/Math/Vectors.h"

#include <array>

namespace Tessvane::inline Platform::Detail {

using Axis = std::array<double, 3>;

/// Where a space's X, Y and Z axes point, and how long they are.
using Axes = std::array<Axis, 3>;

inline constexpr Axes UnitAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

/// The share of a vector that the rounding of a few single-precision rotations can put into any direction.
inline constexpr double RoundingNoise = 1e-5;

[[nodiscard]] Axis ToAxis(Vector3 vector) noexcept;
[[nodiscard]] Vector3 ToVector(const Axis& axis) noexcept;

[[nodiscard]] Axis operator+(const Axis& a, const Axis& b) noexcept;
[[nodiscard]] Axis operator-(const Axis& a, const Axis& b) noexcept;
[[nodiscard]] Axis operator*(const Axis& axis, double factor) noexcept;
[[nodiscard]] double Dot(const Axis& a, const Axis& b) noexcept;
[[nodiscard]] Axis Cross(const Axis& a, const Axis& b) noexcept;
[[nodiscard]] double Length(const Axis& axis) noexcept;

/// The vector that has these coordinates along the axes.
[[nodiscard]] Axis operator*(const Axes& axes, const Axis& coordinates) noexcept;
[[nodiscard]] Axes Transposed(const Axes& axes) noexcept;

[[nodiscard]] Axes AxesOf(Quaternion rotation) noexcept;

/// Of axes that are `Squared`.
[[nodiscard]] Quaternion RotationOf(const Axes& axes) noexcept;

/// The axes of the rotation that follows `wanted` best: Z exactly, Y as far as it is at right angles to that, and X,
/// which points backwards if the axes are mirrored, last. Where `wanted` has fewer than two directions, `spare` gives
/// the rest; it also tells whether they are mirrored.
[[nodiscard]] Axes Squared(Axes wanted, Axes spare) noexcept;

} // namespace Tessvane::inline Platform::Detail
