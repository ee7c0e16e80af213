#include "Platform/Math/PoseChain.h"

#include "Platform/Math/FlatSpace.h"

#include <algorithm>
#include <cmath>

namespace Tessvane::inline Platform {
namespace {

using namespace Detail;

Axis Times(const Axis& a, const Axis& b) noexcept {
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2]};
}

/// 1 for each axis that the scale leaves a length, and 0 for the others.
Axis Surviving(Vector3 scale) noexcept {
    return {std::isnormal(scale.x) ? 1.0 : 0.0, std::isnormal(scale.y) ? 1.0 : 0.0, std::isnormal(scale.z) ? 1.0 : 0.0};
}

Axis WithOnesForZeros(Vector3 scale) noexcept {
    const auto orOne = [](float factor) { return std::isnormal(factor) ? factor : 1; };
    return {orOne(scale.x), orOne(scale.y), orOne(scale.z)};
}

/// An axis on which no point of the object lies must not turn those on which some do.
Axes WithoutEmpty(const Axes& axes, Vector3 scale) noexcept {
    const Axis surviving = Surviving(scale);
    return {axes[0] * surviving[0], axes[1] * surviving[1], axes[2] * surviving[2]};
}

/// Negative where `axis` points against `direction`.
double Signed(double length, const Axis& axis, const Axis& direction) noexcept {
    return Dot(axis, direction) < -RoundingNoise * Length(axis) ? -length : length;
}

} // namespace

Pose PoseChain::Outward(const Pose& inner) const noexcept {
    const Axes own = AxesOf(inner.Rotation);
    const Axes outer = AxesOutward(own, Zero::Flattens);
    const Axes squared = Squared(WithoutEmpty(outer, inner.Scale), AxesOutward(own, Zero::CountsAsOne));

    Axis scale = ToAxis(inner.Scale);
    for (std::size_t index = 0; index < 3; ++index) {
        scale[index] *= Signed(Length(outer[index]), outer[index], squared[index]);
    }
    return {PointOutward(inner.Position), RotationOf(squared), ToVector(scale)};
}

Quaternion PoseChain::RotationInward(Quaternion outer, Vector3 scale) const noexcept {
    const Axes inner = AxesInward(AxesOf(outer));
    return RotationOf(Squared(WithoutEmpty(inner, scale), inner));
}

Pose PoseChain::TakeOver(const Pose& pose, const PoseChain& former) const noexcept {
    const Axes own = AxesOf(pose.Rotation);
    const Axes outer = WithoutEmpty(former.AxesOutward(own, Zero::Flattens), pose.Scale);
    const Axes unflattened = AxesInward(former.AxesOutward(own, Zero::CountsAsOne));
    const Vector3 position = former.PointOutward(pose.Position);

    Pose moved{PointInward(position), pose.Rotation, pose.Scale};
    if (FlatCount() == 0) return Fitted(moved, AxesInward(outer), unflattened);

    const FlatSpace flat(AxesOutward(UnitAxes, Zero::Flattens));
    // Of the many points that the outer of two flat poses allows, it may have picked one that the inner cannot reach.
    if (FlatCount() > 1) {
        moved.Position = moved.Position + ToVector(flat.Inward(ToAxis(position - PointOutward(moved.Position))));
    }

    // The first choice is the pose that will be right when the chain has its size again.
    const Pose plain = Fitted(moved, unflattened, unflattened);
    if (Shows(plain, outer, pose.Scale)) return plain;
    const auto [twoLean, allLean] = flat.Leanings(outer);
    for (const Axes& inner : {AxesInward(outer), twoLean, allLean}) {
        const Pose fitted = Fitted(moved, inner, unflattened);
        if (Shows(fitted, outer, pose.Scale)) return WithHiddenScales(fitted, pose.Scale);
    }
    return plain;
}

Vector3 PoseChain::PointOutward(Vector3 point) const noexcept {
    for (const Pose* pose : _poses) point = pose->PointOutward(point);
    return point;
}

Vector3 PoseChain::PointInward(Vector3 point) const noexcept {
    std::for_each(_poses.rbegin(), _poses.rend(), [&point](const Pose* pose) { point = pose->PointInward(point); });
    return point;
}

Axes PoseChain::AxesOutward(Axes axes, Zero zero) const noexcept {
    for (const Pose* pose : _poses) {
        const Axes turn = AxesOf(pose->Rotation);
        for (Axis& axis : axes) {
            if (zero == Zero::Flattens) {
                // Of an axis that lies along a zero, only rounding is left, and that must not pass for a direction.
                const Axis left = Times(axis, Surviving(pose->Scale));
                axis = Length(left) > RoundingNoise * Length(axis) ? left : Axis{};
            }
            axis = turn * Times(axis, WithOnesForZeros(pose->Scale));
        }
    }
    return axes;
}

Axes PoseChain::AxesInward(Axes axes) const noexcept {
    std::for_each(_poses.rbegin(), _poses.rend(), [&axes](const Pose* pose) {
        const Axes turnBack = AxesOf(pose->Rotation.Inverse());
        const auto [x, y, z] = WithOnesForZeros(pose->Scale);
        for (Axis& axis : axes) axis = Times(turnBack * axis, {1 / x, 1 / y, 1 / z});
    });
    return axes;
}

Pose PoseChain::Fitted(Pose pose, const Axes& inner, const Axes& spare) const noexcept {
    const Axes squared = Squared(WithoutEmpty(inner, pose.Scale), spare);

    // The lengths are matched outside, so that an object that is sheared in here leaves with the size it came with.
    const Axes wanted = AxesOutward(inner, Zero::CountsAsOne);
    const Axes unscaled = AxesOutward(squared, Zero::CountsAsOne);
    Axis scale = ToAxis(pose.Scale);
    for (std::size_t index = 0; index < 3; ++index) {
        scale[index] *= Signed(Length(wanted[index]) / Length(unscaled[index]), inner[index], squared[index]);
    }
    return {pose.Position, RotationOf(squared), ToVector(scale)};
}

Pose PoseChain::WithHiddenScales(const Pose& inner, Vector3 scale) const noexcept {
    const Axes shown = AxesOutward(AxesOf(inner.Rotation), Zero::Flattens);
    Axis mixed = ToAxis(inner.Scale);
    for (std::size_t index = 0; index < 3; ++index) {
        if (shown[index] == Axis{}) mixed[index] = ToAxis(scale)[index];
    }
    return {inner.Position, inner.Rotation, ToVector(mixed)};
}

bool PoseChain::Shows(const Pose& inner, const Axes& outer, Vector3 scale) const noexcept {
    const Axes shown = AxesOutward(AxesOf(inner.Rotation), Zero::Flattens);
    double size = 0;
    double miss = 0;
    for (std::size_t index = 0; index < 3; ++index) {
        const Axis wanted = outer[index] * ToAxis(scale)[index];
        size += Length(wanted);
        miss += Length(shown[index] * ToAxis(inner.Scale)[index] - wanted);
    }
    return miss <= RoundingNoise * size;
}

std::ptrdiff_t PoseChain::FlatCount() const noexcept {
    return std::ranges::count_if(_poses, [](const Pose* pose) { return Surviving(pose->Scale) != Axis{1, 1, 1}; });
}

} // namespace Tessvane::inline Platform
