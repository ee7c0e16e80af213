/*
 * Computes easing curves as plain arithmetic on time, start, change and duration. Ease turns the
 * kind into an index, picks the row of one constant table and runs its curve with a duration of 1.
 * DescribeEnum registers the member names from the same table, so the order of the rows has to
 * match the numbers of the enumeration. Each OutIn curve is put together from its family's Out and
 * In curves by a shared helper.
 */
#include "UnityExtensions/SimpleGameObjectAnimation/EaseUtils.h"

#include "Platform/Core/Errors.h"

#include <array>
#include <cmath>
#include <cstddef>

// Every operation here is rounded by itself, in the order written: regrouping a formula changes its bits, and so does
// fusing a product with a sum. The file forbids fusing itself, so that it stays exact in a build without our flags.
// GCC keeps that setting for each function, and would lose it by inlining a curve into a caller at link time.
// Only an explicit -ffast-math, or -ffp-contract=fast with Clang, overrules this.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off", "no-inline")
#endif

namespace Tessvane::Unity::Extension::EaseUtils {
namespace {

using Curve = float (*)(float t, float b, float c, float d) noexcept;

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

// As parts of the duration. The second is 0.3f * 1.5f, which is not 0.45f.
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticInOutPeriod = 0.45000002f;

constexpr float Overshoot = 1.70158f;
// One more than the overshoot, so that the cubic in the Back curves still ends at 1: 2.70158 -
// 1.70158 = 1. The InOut pair below keeps the same difference.
constexpr float OvershootPlusOne = 2.70158f;
constexpr float InOutOvershoot = 2.5949094f;
constexpr float InOutOvershootPlusOne = 3.5949094f;

// This is 2.75 squared, so the first fall of the bounce, 7.5625 * u * u, reaches 1 exactly where u
// is 1 / 2.75.
constexpr float BounceFactor = 7.5625f;

/// The elastic wave, a quarter of a period late. The sign of `fullTurn` is its direction.
float Swing(float time, float period, float fullTurn) noexcept {
    // At time 0 the angle is a quarter turn back, so the wave starts at -1 for a positive turn and
    // at +1 for a negative one. The Elastic curves rely on this to meet their start, middle or
    // end.
    return std::sin((time - period / 4) * fullTurn / period);
}

// A parabola that equals `lift` at its turning point and grows to both sides. The callers choose
// `lift` so that it is back at 1 where the arc lands.
float BounceArc(float fromPeak, float lift) noexcept {
    return BounceFactor * fromPeak * fromPeak + lift;
}

/// Each curve covers half of the change, at twice the speed.
float OutThenIn(Curve out, Curve in, float t, float b, float c, float d) noexcept {
    // The exact middle belongs to the In half, which gets time 0 there and yields b + c / 2. For
    // Quad with b = 0, c = 1, d = 1 and t = 0.75, it is in(0.5, 0.5, 0.5, 1) = 0.625.
    if (t < d / 2) return out(t * 2, b, c / 2, d);
    return in(t * 2 - d, b + c / 2, c / 2, d);
}

} // namespace

namespace TweenFunctions {

float Linear(float t, float b, float c, float d) noexcept {
    return c * t / d + b;
}

float QuadEaseOut(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    // The parabola has its top at u = 1, so the speed is zero on arrival. Halfway it is at 0.75 of
    // the change.
    return -c * u * (u - 2) + b;
}

float QuadEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return c * u * u + b;
}

float QuadEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    // h runs from 0 to 2, and the first half ends at c / 2. The second half shifts to v from 0 to
    // 1, where -(v * (v - 2) - 1) goes from 1 to 2 and so continues from the same point.
    if (h < 1) return c / 2 * h * h + b;
    const float v = h - 1;
    return -c / 2 * (v * (v - 2) - 1) + b;
}

float QuadEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(QuadEaseOut, QuadEaseIn, t, b, c, d);
}

float ExpoEaseOut(float t, float b, float c, float d) noexcept {
    // The exponential never gets to zero: at t = d the formula would stop c / 1024 short, as 2^-10
    // is 1 / 1024. The end is therefore returned directly.
    if (t == d) return b + c;
    return c * (1 - std::exp2(-10 * t / d)) + b;
}

float ExpoEaseIn(float t, float b, float c, float d) noexcept {
    // Without this the curve would start c / 1024 away from b.
    if (t == 0) return b;
    return c * std::exp2(10 * (t / d - 1)) + b;
}

float ExpoEaseInOut(float t, float b, float c, float d) noexcept {
    // Both ends need the exact value here, since the formulas miss each by c / 2048, half of what
    // the one-sided curves miss.
    if (t == 0) return b;
    if (t == d) return b + c;
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * std::exp2(10 * (h - 1)) + b;
    return c / 2 * (2 - std::exp2(-10 * (h - 1))) + b;
}

float ExpoEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(ExpoEaseOut, ExpoEaseIn, t, b, c, d);
}

float CubicEaseOut(float t, float b, float c, float d) noexcept {
    // u runs from -1 to 0, so the cube rises from -1 to 0 and adding 1 gives 0 to 1. Halfway it is
    // -0.125 + 1 = 0.875.
    const float u = t / d - 1;
    return c * (u * u * u + 1) + b;
}

float CubicEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return c * u * u * u + b;
}

float CubicEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h + b;
    const float v = h - 2;
    return c / 2 * (v * v * v + 2) + b;
}

float CubicEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(CubicEaseOut, CubicEaseIn, t, b, c, d);
}

float QuartEaseOut(float t, float b, float c, float d) noexcept {
    const float u = t / d - 1;
    // An even power loses the sign of u, so the sum is negated here, unlike in the cubic and
    // quintic curves. Halfway it gives 1 - 0.0625 = 0.9375 of the change.
    return -c * (u * u * u * u - 1) + b;
}

float QuartEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return c * u * u * u * u + b;
}

float QuartEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h * h + b;
    const float v = h - 2;
    // v runs from -1 to 0, so the bracket goes from -1 to -2 and the result from c / 2 to c.
    return -c / 2 * (v * v * v * v - 2) + b;
}

float QuartEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(QuartEaseOut, QuartEaseIn, t, b, c, d);
}

float QuintEaseOut(float t, float b, float c, float d) noexcept {
    const float u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}

float QuintEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}

float QuintEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    if (h < 1) return c / 2 * h * h * h * h * h + b;
    const float v = h - 2;
    return c / 2 * (v * v * v * v * v + 2) + b;
}

float QuintEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(QuintEaseOut, QuintEaseIn, t, b, c, d);
}

float CircEaseOut(float t, float b, float c, float d) noexcept {
    const float u = t / d - 1;
    // The root is real only while u lies within -1 to 1, which here means t from 0 to 2 * d;
    // CircEaseIn needs t from -d to d.
    return c * std::sqrt(1 - u * u) + b;
}

float CircEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}

float CircEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    if (h < 1) return -c / 2 * (std::sqrt(1 - h * h) - 1) + b;
    const float v = h - 2;
    return c / 2 * (std::sqrt(1 - v * v) + 1) + b;
}

float CircEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(CircEaseOut, CircEaseIn, t, b, c, d);
}

float SineEaseOut(float t, float b, float c, float d) noexcept {
    return c * std::sin(t / d * HalfPi) + b;
}

float SineEaseIn(float t, float b, float c, float d) noexcept {
    // The cosine falls from 1 to 0 over a quarter turn, so -c * cos + c climbs from 0 to c, slowly
    // at first.
    return -c * std::cos(t / d * HalfPi) + c + b;
}

float SineEaseInOut(float t, float b, float c, float d) noexcept {
    // Half a turn takes the cosine from 1 to -1, which makes one formula serve both halves.
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}

float SineEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(SineEaseOut, SineEaseIn, t, b, c, d);
}

float ElasticEaseOut(float t, float b, float c, float d) noexcept {
    if (t == 0) return b;
    const float u = t / d;
    // The wave has not died out at the end: the formula would give 2^-10 * 0.5, or c / 2048, too
    // much. ElasticEaseIn misses its start by as much, which its test for 0 covers.
    if (u == 1) return b + c;
    // u * d is not always t again, because both steps round; putting t in its place can change the
    // result.
    return c * std::exp2(-10 * u) * Swing(u * d, d * ElasticPeriod, TwoPi) + c + b;
}

float ElasticEaseIn(float t, float b, float c, float d) noexcept {
    if (t == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    const float v = u - 1;
    return b + c * std::exp2(10 * v) * Swing(v * d, d * ElasticPeriod, -TwoPi);
}

float ElasticEaseInOut(float t, float b, float c, float d) noexcept {
    if (t == 0) return b;
    const float h = t / (d / 2);
    if (h == 2) return b + c;
    const float period = d * ElasticInOutPeriod;
    // v is measured from the middle, where the second formula takes over: at v = 0 the wave is -1,
    // and -c / 2 + c gives c / 2.
    const float v = h - 1;
    if (h < 1) return b + c * std::exp2(10 * v) * Swing(v * d, period, -TwoPi) * 0.5f;
    return c * std::exp2(-10 * v) * Swing(v * d, period, TwoPi) * 0.5f + c + b;
}

float ElasticEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(ElasticEaseOut, ElasticEaseIn, t, b, c, d);
}

float BounceEaseOut(float t, float b, float c, float d) noexcept {
    // A fall and three ever lower arcs, which land at 1, 2, 2.5 and 2.75 parts of 2.75.
    const float u = t / d;
    // The limits are 1, 2 and 2.5 parts of 2.75, and each arc turns midway between two landings.
    // At u = 0.5 the second arc gives 7.5625 * 0.04545^2 + 0.75, about 0.7656.
    if (u < 0.36363637f) return c * (BounceFactor * u * u) + b;
    if (u < 0.72727275f) return c * BounceArc(u - 0.54545456f, 0.75f) + b;
    if (u < 0.90909094f) return c * BounceArc(u - 0.8181818f, 0.9375f) + b;
    return c * BounceArc(u - 0.95454544f, 0.984375f) + b;
}

float BounceEaseIn(float t, float b, float c, float d) noexcept {
    // The Out curve turned around in both time and value. At half time it gives 1 - 0.7656 =
    // 0.2344 of the change.
    return c - BounceEaseOut(d - t, 0, c, d) + b;
}

float BounceEaseInOut(float t, float b, float c, float d) noexcept {
    // Each half runs on the whole change from 0 and is then scaled by 0.5, with b added last. At t
    // = 0.75 and d = 1 that is 0.7656 * 0.5 + 0.5, about 0.883 of the change.
    if (t < d / 2) return BounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
    return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float BounceEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(BounceEaseOut, BounceEaseIn, t, b, c, d);
}

float BackEaseOut(float t, float b, float c, float d) noexcept {
    const float u = t / d - 1;
    // With these constants the curve peaks about 10% beyond the end, near t / d = 0.58, and then
    // comes back. BackEaseIn mirrors this with a dip below the start near 0.42.
    return c * (u * u * (OvershootPlusOne * u + Overshoot) + 1) + b;
}

float BackEaseIn(float t, float b, float c, float d) noexcept {
    const float u = t / d;
    return c * u * u * (OvershootPlusOne * u - Overshoot) + b;
}

float BackEaseInOut(float t, float b, float c, float d) noexcept {
    const float h = t / (d / 2);
    // The halves are scaled by c / 2, so the larger overshoot constant keeps the dip near 10% of
    // the whole change, at about a quarter of the time.
    if (h < 1) return c / 2 * (h * h * (InOutOvershootPlusOne * h - InOutOvershoot)) + b;
    const float v = h - 2;
    return c / 2 * (v * v * (InOutOvershootPlusOne * v + InOutOvershoot) + 2) + b;
}

float BackEaseOutIn(float t, float b, float c, float d) noexcept {
    return OutThenIn(BackEaseOut, BackEaseIn, t, b, c, d);
}

} // namespace TweenFunctions

namespace {

// One row of the table: the name by which a kind is registered and the curve that Ease runs for
// it.
struct Kind {
    const char* Name;
    Curve Evaluate;
};

/// Indexed by `EaseType`.
constexpr auto Kinds = std::to_array<Kind>({
    {"Linear", TweenFunctions::Linear},
    {"QuadEaseOut", TweenFunctions::QuadEaseOut},
    {"QuadEaseIn", TweenFunctions::QuadEaseIn},
    {"QuadEaseInOut", TweenFunctions::QuadEaseInOut},
    {"QuadEaseOutIn", TweenFunctions::QuadEaseOutIn},
    {"ExpoEaseOut", TweenFunctions::ExpoEaseOut},
    {"ExpoEaseIn", TweenFunctions::ExpoEaseIn},
    {"ExpoEaseInOut", TweenFunctions::ExpoEaseInOut},
    {"ExpoEaseOutIn", TweenFunctions::ExpoEaseOutIn},
    {"CubicEaseOut", TweenFunctions::CubicEaseOut},
    {"CubicEaseIn", TweenFunctions::CubicEaseIn},
    {"CubicEaseInOut", TweenFunctions::CubicEaseInOut},
    {"CubicEaseOutIn", TweenFunctions::CubicEaseOutIn},
    {"QuartEaseOut", TweenFunctions::QuartEaseOut},
    {"QuartEaseIn", TweenFunctions::QuartEaseIn},
    {"QuartEaseInOut", TweenFunctions::QuartEaseInOut},
    {"QuartEaseOutIn", TweenFunctions::QuartEaseOutIn},
    {"QuintEaseOut", TweenFunctions::QuintEaseOut},
    {"QuintEaseIn", TweenFunctions::QuintEaseIn},
    {"QuintEaseInOut", TweenFunctions::QuintEaseInOut},
    {"QuintEaseOutIn", TweenFunctions::QuintEaseOutIn},
    {"CircEaseOut", TweenFunctions::CircEaseOut},
    {"CircEaseIn", TweenFunctions::CircEaseIn},
    {"CircEaseInOut", TweenFunctions::CircEaseInOut},
    {"CircEaseOutIn", TweenFunctions::CircEaseOutIn},
    {"SineEaseOut", TweenFunctions::SineEaseOut},
    {"SineEaseIn", TweenFunctions::SineEaseIn},
    {"SineEaseInOut", TweenFunctions::SineEaseInOut},
    {"SineEaseOutIn", TweenFunctions::SineEaseOutIn},
    {"ElasticEaseOut", TweenFunctions::ElasticEaseOut},
    {"ElasticEaseIn", TweenFunctions::ElasticEaseIn},
    {"ElasticEaseInOut", TweenFunctions::ElasticEaseInOut},
    {"ElasticEaseOutIn", TweenFunctions::ElasticEaseOutIn},
    {"BounceEaseOut", TweenFunctions::BounceEaseOut},
    {"BounceEaseIn", TweenFunctions::BounceEaseIn},
    {"BounceEaseInOut", TweenFunctions::BounceEaseInOut},
    {"BounceEaseOutIn", TweenFunctions::BounceEaseOutIn},
    {"BackEaseOut", TweenFunctions::BackEaseOut},
    {"BackEaseIn", TweenFunctions::BackEaseIn},
    {"BackEaseInOut", TweenFunctions::BackEaseInOut},
    {"BackEaseOutIn", TweenFunctions::BackEaseOutIn},
});

} // namespace

void DescribeEnum(EnumMembers<EaseType>& members) {
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        // The row number becomes the enumeration value, so moving a row would change both the name
        // and the curve behind a stored number.
        members.Named(Kinds[index].Name, static_cast<EaseType>(index));
    }
}

float Ease(float from, float to, float t, EaseType type) {
    // A negative kind becomes a very large index.
    const auto index = static_cast<std::size_t>(type);
    // The test comes before the lookup, as the table itself checks no index.
    if (index >= Kinds.size()) throw ArgumentOutOfRangeError("type");
    // With a duration of 1, t is the progress itself. Ease(10, 5, 0.5, QuadEaseOut) gives 10 + 5 *
    // 0.75 = 13.75.
    return Kinds[index].Evaluate(t, from, to, 1);
}

} // namespace Tessvane::Unity::Extension::EaseUtils
