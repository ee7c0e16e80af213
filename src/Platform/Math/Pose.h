#pragma once

#include "Platform/Math/Quaternion.h"
#include "Platform/Math/Vectors.h"

#include <cmath>

namespace Tessvane::inline Platform {

/// A coordinate space within an outer one: scaled first, then turned, then moved.
///
/// A scale of zero cannot be undone. Going inward along such an axis, a position becomes 0 and a scale stays as it
/// is, so that no NaN appears.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1, 1, 1};

    [[nodiscard, gnu::always_inline]] Vector3 PointOutward(Vector3 point) const noexcept {
        return Position + Rotation * Platform::Scale(Scale, point);
    }

    [[nodiscard, gnu::always_inline]] Vector3 PointInward(Vector3 point) const noexcept {
        return DivideOr(Rotation.Inverse() * (point - Position), Scale, {});
    }

    /// True for an even, positive scale, which neither stretches, mirrors nor flattens what is inside.
    [[nodiscard]] bool KeepsShapes() const noexcept {
        return Scale.x == Scale.y && Scale.y == Scale.z && Scale.x > 0 && std::isnormal(Scale.x);
    }

    /// A pose within this space, as the outer space sees it. Only for a space that `KeepsShapes`; any other takes a
    /// `PoseChain`.
    [[nodiscard, gnu::always_inline]] Pose Outward(const Pose& inner) const noexcept {
        return {PointOutward(inner.Position), Rotation * inner.Rotation, inner.Scale * Scale.x};
    }

    /// Undoes `Outward`.
    [[nodiscard, gnu::always_inline]] Pose Inward(const Pose& outer) const noexcept {
        return {PointInward(outer.Position), Rotation.Inverse() * outer.Rotation,
                DivideOr(outer.Scale, Scale, outer.Scale)};
    }

private:
    [[nodiscard]] static Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) noexcept {
        return {std::isnormal(divisor.x) ? value.x / divisor.x : fallback.x,
                std::isnormal(divisor.y) ? value.y / divisor.y : fallback.y,
                std::isnormal(divisor.z) ? value.z / divisor.z : fallback.z};
    }
};

} // namespace Tessvane::inline Platform
