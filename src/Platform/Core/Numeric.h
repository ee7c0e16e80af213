#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tessvane::inline Platform {

/// Truncates toward zero. A value beyond the 32-bit range gives the nearest end of it, and NaN gives 0. A bare cast
/// would be undefined there, and processors do differ.
[[nodiscard]] inline std::int32_t SaturateToInt32(double value) noexcept {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Tessvane::inline Platform
