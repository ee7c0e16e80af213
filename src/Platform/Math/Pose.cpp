/*
 * Measures how long each turned unit axis becomes under the scale, then gives it the sign of the
 * matching scale component.
 */
#include "Platform/Math/Pose.h"

namespace Tessvane::inline Platform {

Vector3 Pose::UnevenStretch(Quaternion rotation) const noexcept {
    const auto along = [&](Vector3 axis, float sign) {
        return std::copysign(Length(Platform::Scale(Scale, rotation * axis)), sign);
    };
    return {along({1, 0, 0}, Scale.x), along({0, 1, 0}, Scale.y), along({0, 0, 1}, Scale.z)};
}

} // namespace Tessvane::inline Platform
