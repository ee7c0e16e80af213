#include "Platform/Math/Axes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tessvane::inline Platform::Detail {

Axis ToAxis(Vector3 vector) noexcept {
    return {vector.x, vector.y, vector.z};
}

Vector3 ToVector(const Axis& axis) noexcept {
    return {static_cast<float>(axis[0]), static_cast<float>(axis[1]), static_cast<float>(axis[2])};
}

Axis operator+(const Axis& a, const Axis& b) noexcept {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Axis operator-(const Axis& a, const Axis& b) noexcept {
    return a + b * -1;
}

Axis operator*(const Axis& axis, double factor) noexcept {
    return {axis[0] * factor, axis[1] * factor, axis[2] * factor};
}

double Dot(const Axis& a, const Axis& b) noexcept {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Axis Cross(const Axis& a, const Axis& b) noexcept {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Axis& axis) noexcept {
    return std::sqrt(Dot(axis, axis));
}

Axis operator*(const Axes& axes, const Axis& coordinates) noexcept {
    return axes[0] * coordinates[0] + axes[1] * coordinates[1] + axes[2] * coordinates[2];
}

Axes Transposed(const Axes& axes) noexcept {
    const auto& [x, y, z] = axes;
    return {{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}}};
}

Axes AxesOf(Quaternion rotation) noexcept {
    const Axis about{rotation.x, rotation.y, rotation.z};
    const double w = rotation.w;
    // The quaternion is of unit length in single precision only.
    const double factor = 2 / (Dot(about, about) + w * w);
    Axes axes = UnitAxes;
    for (Axis& axis : axes) axis = axis + Cross(about, Cross(about, axis) + axis * w) * factor;
    return axes;
}

Quaternion RotationOf(const Axes& axes) noexcept {
    const auto& [x, y, z] = axes;
    // Each row is the quaternion times four times one of its own components. The largest of those loses the least.
    const std::array<std::array<double, 4>, 4> rows{{
        {1 + x[0] - y[1] - z[2], x[1] + y[0], x[2] + z[0], y[2] - z[1]},
        {x[1] + y[0], 1 - x[0] + y[1] - z[2], y[2] + z[1], z[0] - x[2]},
        {x[2] + z[0], y[2] + z[1], 1 - x[0] - y[1] + z[2], x[1] - y[0]},
        {y[2] - z[1], z[0] - x[2], x[1] - y[0], 1 + x[0] + y[1] + z[2]},
    }};
    const std::size_t best = std::ranges::max({3U, 0U, 1U, 2U}, {}, [&](std::size_t row) { return rows[row][row]; });
    const auto component = [&](std::size_t index) {
        return static_cast<float>(rows[best][index] / (2 * std::sqrt(rows[best][best])));
    };
    return {component(0), component(1), component(2), component(3)};
}

Axes Squared(Axes wanted, Axes spare) noexcept {
    if (Dot(spare[0], Cross(spare[1], spare[2])) < 0) {
        wanted[0] = wanted[0] * -1;
        spare[0] = spare[0] * -1;
    }

    // Axes of which none has been flattened are never parallel, however narrow the angle between them.
    const double noise = wanted == spare ? RoundingNoise * RoundingNoise : RoundingNoise;

    Axes squared{};
    std::optional<std::size_t> first;
    for (const Axes& source : {wanted, spare, UnitAxes}) {
        for (const std::size_t index : {2U, 1U, 0U}) {
            Axis axis = source[index];
            if (first.has_value()) axis = axis - squared[*first] * Dot(axis, squared[*first]);
            const bool isNewDirection = index != first && Length(axis) > noise * Length(source[index]);
            if (!isNewDirection) continue;

            squared[index] = axis * (1 / Length(axis));
            if (first.has_value()) {
                const std::size_t last = 3 - *first - index;
                squared[last] = Cross(squared[(last + 1) % 3], squared[(last + 2) % 3]);
                return squared;
            }
            first = index;
        }
    }
    return UnitAxes;
}

} // namespace Tessvane::inline Platform::Detail
