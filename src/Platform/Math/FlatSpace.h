#pragma once

#include "Platform/Math/Axes.h"

namespace Tessvane::inline Platform::Detail {

/// A space that scales of zero have pressed into a plane, a line or a point. Many inner vectors look alike from
/// outside, so something that is as flat may fit in by leaning into a direction that does not show.
class FlatSpace {
public:
    /// From the space's axes as they are seen outside.
    explicit FlatSpace(const Axes& axes) noexcept;

    /// The shortest inner vector among those that come out nearest to `outer`.
    [[nodiscard]] Axis Inward(const Axis& outer) const noexcept;

    /// Two sets of inner axes that come out nearest to `outer`. If any such set is at right angles, one of these is.
    [[nodiscard]] std::array<Axes, 2> Leanings(const Axes& outer) const noexcept;

private:
    Axes _axes;

    /// Inner directions at right angles, and how many of them show outside: Z before Y, and X never.
    Axes _directions;
    int _shownCount;
};

} // namespace Tessvane::inline Platform::Detail
