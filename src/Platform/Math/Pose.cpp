#include "Platform/Math/Pose.h"

#include <cmath>

namespace Tessvane::inline Platform {
namespace {

float DivideOr(float value, float divisor, float fallback) noexcept {
    return std::isnormal(divisor) ? value / divisor : fallback;
}

Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) noexcept {
    return {DivideOr(value.x, divisor.x, fallback.x), DivideOr(value.y, divisor.y, fallback.y),
            DivideOr(value.z, divisor.z, fallback.z)};
}

/// How much `scale` stretches each axis of something that is turned by `rotation` inside it.
Vector3 Stretch(Vector3 scale, Quaternion rotation) noexcept {
    // The usual cases are exact, so that an object can change parents for ever without its scale drifting.
    if ((scale.x == scale.y && scale.y == scale.z) || rotation == Quaternion{}) return scale;
    const auto along = [&](Vector3 axis, float sign) {
        return std::copysign(Length(Scale(scale, rotation * axis)), sign);
    };
    return {along({1, 0, 0}, scale.x), along({0, 1, 0}, scale.y), along({0, 0, 1}, scale.z)};
}

} // namespace

Vector3 Pose::PointOutward(Vector3 point) const noexcept {
    return Position + Rotation * Platform::Scale(Scale, point);
}

Vector3 Pose::PointInward(Vector3 point) const noexcept {
    return DivideOr(Rotation.Inverse() * (point - Position), Scale, {});
}

Pose Pose::Outward(const Pose& inner) const noexcept {
    return {PointOutward(inner.Position), Rotation * inner.Rotation,
            Platform::Scale(inner.Scale, Stretch(Scale, inner.Rotation))};
}

Pose Pose::Inward(const Pose& outer) const noexcept {
    const Quaternion rotation = Rotation.Inverse() * outer.Rotation;
    return {PointInward(outer.Position), rotation, DivideOr(outer.Scale, Stretch(Scale, rotation), outer.Scale)};
}

} // namespace Tessvane::inline Platform
