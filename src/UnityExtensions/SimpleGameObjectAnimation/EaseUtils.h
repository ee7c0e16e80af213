#pragma once

#include "Platform/Core/EnumMembers.h"

#include <cstdint>

/// Easing curves: a value on its way from a start to that start plus a change.
///
///     const float height = EaseUtils::Ease(10, 5, progress, EaseUtils::EaseType::QuadEaseOut);  // from 10 to 15
///
/// There is no state, so any thread may call them. They give the same bits on every machine, except for the bits of a
/// NaN and the last place of the C library's sine, cosine and exponential (the Sine, Expo and Elastic families).
namespace Tessvane::Unity::Extension::EaseUtils {

/// Out slows down and In speeds up; InOut and OutIn do one in each half. Scenes store these numbers: never change them.
enum class EaseType : std::int32_t {
    Linear = 0,
    QuadEaseOut = 1,
    QuadEaseIn = 2,
    QuadEaseInOut = 3,
    QuadEaseOutIn = 4,
    ExpoEaseOut = 5,
    ExpoEaseIn = 6,
    ExpoEaseInOut = 7,
    ExpoEaseOutIn = 8,
    CubicEaseOut = 9,
    CubicEaseIn = 10,
    CubicEaseInOut = 11,
    CubicEaseOutIn = 12,
    QuartEaseOut = 13,
    QuartEaseIn = 14,
    QuartEaseInOut = 15,
    QuartEaseOutIn = 16,
    QuintEaseOut = 17,
    QuintEaseIn = 18,
    QuintEaseInOut = 19,
    QuintEaseOutIn = 20,
    CircEaseOut = 21,
    CircEaseIn = 22,
    CircEaseInOut = 23,
    CircEaseOutIn = 24,
    SineEaseOut = 25,
    SineEaseIn = 26,
    SineEaseInOut = 27,
    SineEaseOutIn = 28,
    ElasticEaseOut = 29,
    ElasticEaseIn = 30,
    ElasticEaseInOut = 31,
    ElasticEaseOutIn = 32,
    BounceEaseOut = 33,
    BounceEaseIn = 34,
    BounceEaseInOut = 35,
    BounceEaseOutIn = 36,
    BackEaseOut = 37,
    BackEaseIn = 38,
    BackEaseInOut = 39,
    BackEaseOutIn = 40,
};

void DescribeEnum(EnumMembers<EaseType>& members);

/// The curve of that kind over a duration of 1. **`to` is the change, not the end**: at `t` = 1 the result is
/// `from + to`. `t` is not clamped. A `type` that is no member is an `ArgumentOutOfRangeError` that names "type".
[[nodiscard]] float Ease(float from, float to, float t, EaseType type);

/// The curves themselves: `t` is the elapsed time, `b` the start value, `c` the change and `d` the duration.
///
/// They check nothing. A `d` of 0 divides by zero, and with `t` outside 0 to `d` a Circ curve can give NaN. Back and
/// Elastic overshoot on purpose.
namespace TweenFunctions {

[[nodiscard]] float Linear(float t, float b, float c, float d) noexcept;

[[nodiscard]] float QuadEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuadEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuadEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuadEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float ExpoEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ExpoEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ExpoEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ExpoEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float CubicEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CubicEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CubicEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CubicEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float QuartEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuartEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuartEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuartEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float QuintEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuintEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuintEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float QuintEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float CircEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CircEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CircEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float CircEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float SineEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float SineEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float SineEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float SineEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float ElasticEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ElasticEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ElasticEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float ElasticEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float BounceEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BounceEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BounceEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BounceEaseOutIn(float t, float b, float c, float d) noexcept;

[[nodiscard]] float BackEaseOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BackEaseIn(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BackEaseInOut(float t, float b, float c, float d) noexcept;
[[nodiscard]] float BackEaseOutIn(float t, float b, float c, float d) noexcept;

} // namespace TweenFunctions
} // namespace Tessvane::Unity::Extension::EaseUtils
