#pragma once

#include "Platform/Math/Quaternion.h"
#include "Platform/Math/Vectors.h"

namespace Tessvane::inline Platform {

/// A coordinate space within an outer one: scaled first, then turned, then moved.
///
/// A scale of zero cannot be undone. Going inward along such an axis, a position becomes 0 and a scale stays as it
/// is, so that no NaN appears.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1, 1, 1};

    [[nodiscard]] Vector3 PointOutward(Vector3 point) const noexcept;
    [[nodiscard]] Vector3 PointInward(Vector3 point) const noexcept;

    /// A pose within this space, as the outer space sees it. A turned pose under an uneven scale is sheared, which a
    /// pose cannot express; its scale then is the length that each of its axes ends up with.
    [[nodiscard]] Pose Outward(const Pose& inner) const noexcept;

    /// Undoes `Outward`.
    [[nodiscard]] Pose Inward(const Pose& outer) const noexcept;
};

} // namespace Tessvane::inline Platform
