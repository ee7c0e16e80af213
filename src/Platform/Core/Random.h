#pragma once

#include <cstdint>

namespace Tessvane::inline Platform {

/// A small random generator. A seed gives the same draws on every machine and standard library, which the standard
/// distributions do not promise.
///
///     Random::Shared() = Random(42);
///     const float draw = Random::Shared().Value();
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 0) noexcept : _state(seed) {}

    /// The generator that the engine and the game share.
    [[nodiscard]] static Random& Shared() noexcept;

    /// One draw of 64 uniform bits.
    std::uint64_t Bits() noexcept;

    /// One draw, uniform in [0, 1] with both ends included.
    float Value() noexcept;

    /// Equal generators will make the same draws.
    bool operator==(const Random&) const = default;

private:
    std::uint64_t _state;
};

} // namespace Tessvane::inline Platform
