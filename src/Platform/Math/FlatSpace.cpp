#include "Platform/Math/FlatSpace.h"

#include <algorithm>
#include <cmath>

namespace Tessvane::inline Platform::Detail {
namespace {

Axis Longest(const Axes& axes) noexcept {
    return std::ranges::max(axes, {}, Length);
}

} // namespace

FlatSpace::FlatSpace(const Axes& axes) noexcept : _axes(axes) {
    // The rows span the directions that show. The longest are the least spoilt by rounding.
    Axes rows = Transposed(axes);
    const Axis first = Longest(rows);
    const Axis along = Squared({{{}, {}, first}}, UnitAxes)[2];
    for (Axis& row : rows) row = row - along * Dot(row, along);
    const Axis second = Longest(rows);

    _directions = Squared({{{}, second, first}}, UnitAxes);
    _shownCount = (Length(first) > 0 ? 1 : 0) + (Length(second) > RoundingNoise * Length(first) ? 1 : 0);
}

Axis FlatSpace::Inward(const Axis& outer) const noexcept {
    if (_shownCount == 0) return {};
    const Axis z = _axes * _directions[2];
    if (_shownCount == 1) return _directions[2] * (Dot(outer, z) / Dot(z, z));

    const Axis y = _axes * _directions[1];
    const Axis normal = Cross(y, z);
    return _directions * Axis{0, Dot(Cross(outer, z), normal), Dot(Cross(y, outer), normal)} *
           (1 / Dot(normal, normal));
}

std::array<Axes, 2> FlatSpace::Leanings(const Axes& outer) const noexcept {
    const Axes shown{Inward(outer[0]), Inward(outer[1]), Inward(outer[2])};

    if (_shownCount < 2) {
        // On a line, an even scale and a turn give the three axes any lengths.
        const Axis lengths = Transposed(shown) * _directions[2];
        Axes turned = Transposed(Squared({{{}, {}, lengths}}, UnitAxes));
        for (Axis& axis : turned) axis = _directions * axis * Length(lengths);
        return {turned, turned};
    }

    // In a plane, two axes are at right angles when the product of their leans makes up for that of their shown parts.
    // Each product here is that of the two axes other than its own.
    const Axis products{-Dot(shown[1], shown[2]), -Dot(shown[2], shown[0]), -Dot(shown[0], shown[1])};
    const auto lean = [&](Axis& axis, double amount) { axis = axis + _directions[0] * amount; };

    Axes twoLean = shown;
    const std::size_t level =
        std::ranges::max({0U, 1U, 2U}, {}, [&](std::size_t at) { return std::abs(products[at]); });
    const double share = std::sqrt(std::abs(products[level]));
    lean(twoLean[(level + 1) % 3], share);
    lean(twoLean[(level + 2) % 3], std::copysign(share, products[level]));

    Axes allLean = shown;
    if (const double all = products[0] * products[1] * products[2]; all > 0) {
        for (std::size_t index = 0; index < 3; ++index) lean(allLean[index], std::sqrt(all) / products[index]);
    }
    return {twoLean, allLean};
}

} // namespace Tessvane::inline Platform::Detail
