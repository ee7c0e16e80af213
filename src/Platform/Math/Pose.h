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

    /// A pose within this space, as the outer space sees it. A turned pose under an uneven scale is sheared, which a
    /// pose cannot express; its scale then is the length that each of its axes ends up with.
    [[nodiscard, gnu::always_inline]] Pose Outward(const Pose& inner) const noexcept {
        return {PointOutward(inner.Position), Rotation * inner.Rotation,
                Platform::Scale(inner.Scale, Stretch(inner.Rotation))};
    }

    /// Undoes `Outward`.
    [[nodiscard, gnu::always_inline]] Pose Inward(const Pose& outer) const noexcept {
        const Quaternion rotation = Rotation.Inverse() * outer.Rotation;
        return {PointInward(outer.Position), rotation, DivideOr(outer.Scale, Stretch(rotation), outer.Scale)};
    }

private:
    [[nodiscard]] static Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) noexcept {
        return {std::isnormal(divisor.x) ? value.x / divisor.x : fallback.x,
                std::isnormal(divisor.y) ? value.y / divisor.y : fallback.y,
                std::isnormal(divisor.z) ? value.z / divisor.z : fallback.z};
    }

    /// How much this space stretches each axis of something that is turned by `rotation` inside it. Exact for an even
    /// scale, so that an object can change parents for ever without its own drifting.
    [[nodiscard]] Vector3 Stretch(Quaternion rotation) const noexcept {
        return Scale.x == Scale.y && Scale.y == Scale.z ? Scale : UnevenStretch(rotation);
    }
    [[nodiscard]] Vector3 UnevenStretch(Quaternion rotation) const noexcept;
};

} // namespace Tessvane::inline Platform
