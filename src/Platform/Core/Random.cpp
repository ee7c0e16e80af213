#include "Platform/Core/Random.h"

namespace Tessvane::inline Platform {

Random& Random::Shared() noexcept {
    static Random shared;
    return shared;
}

// SplitMix64: a counter put through a bit mixer, so every seed is a good one.
std::uint64_t Random::Bits() noexcept {
    _state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

float Random::Value() noexcept {
    constexpr float LargestOf24Bits = 16777215.0f;
    return static_cast<float>(Bits() >> 40U) / LargestOf24Bits;
}

} // namespace Tessvane::inline Platform
