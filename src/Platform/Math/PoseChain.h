#pragma once

#include "Platform/Math/Axes.h"
#include "Platform/Math/Pose.h"

#include <span>

namespace Tessvane::inline Platform {

/// Poses nested in each other, of any scales, taken as one space. It borrows its list, which runs from the innermost.
///
/// A pose that is turned under an uneven scale is sheared, which a pose cannot express, though the next one out may
/// undo it. So the axes are followed through the whole chain, and made into a pose only at the end. Of a shear that
/// remains, the pose keeps the direction of Z, the plane of Y and Z, and the length of each axis. A mirroring always
/// goes into the sign of the X scale.
class PoseChain {
public:
    explicit PoseChain(std::span<const Pose* const> poses) noexcept : _poses(poses) {}

    /// A pose within the chain, as it is seen from outside.
    [[nodiscard]] Pose Outward(const Pose& inner) const noexcept;

    /// The rotation that `Outward` makes `outer` of, for a pose of that scale.
    [[nodiscard]] Quaternion RotationInward(Quaternion outer, Vector3 scale) const noexcept;

    /// The pose within this chain that is seen from outside as `pose` is within `former`.
    [[nodiscard]] Pose TakeOver(const Pose& pose, const PoseChain& former) const noexcept;

private:
    using Axes = Detail::Axes;

    /// What a scale of zero does to an axis. Counting it as 1 keeps the direction that the axis will have again once
    /// the scale has grown.
    enum class Zero { Flattens, CountsAsOne };

    [[nodiscard]] Vector3 PointOutward(Vector3 point) const noexcept;
    [[nodiscard]] Vector3 PointInward(Vector3 point) const noexcept;
    [[nodiscard]] Axes AxesOutward(Axes axes, Zero zero) const noexcept;

    /// Undoes `AxesOutward` with `Zero::CountsAsOne`.
    [[nodiscard]] Axes AxesInward(Axes axes) const noexcept;

    /// `pose` with the rotation and the scale that put its unscaled axes on `inner`, as nearly as can be.
    [[nodiscard]] Pose Fitted(Pose pose, const Axes& inner, const Axes& spare) const noexcept;

    /// `inner` with `scale` along those of its axes that the chain flattens anyway.
    [[nodiscard]] Pose WithHiddenScales(const Pose& inner, Vector3 scale) const noexcept;

    /// Whether `inner` comes out with the axes `outer`, scaled by `scale`.
    [[nodiscard]] bool Shows(const Pose& inner, const Axes& outer, Vector3 scale) const noexcept;

    [[nodiscard]] std::ptrdiff_t FlatCount() const noexcept;

    std::span<const Pose* const> _poses;
};

} // namespace Tessvane::inline Platform
