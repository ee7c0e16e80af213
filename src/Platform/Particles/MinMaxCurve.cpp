/*
 * Evaluates settings that are a constant, a curve or a range, and lists their fields for saving.
 * `MinMaxCurve::Evaluate` chooses by `Mode`, samples one or both curves at the given time, and
 * blends a range with `Between`. `Curve::Evaluate` uses the same helper between neighbouring keys.
 * Evaluation changes nothing, so calls may come in any order.
 */
#include "Platform/Particles/MinMaxCurve.h"

#include "Platform/Core/Fields.h"

#include <utility>

namespace Tessvane::inline Platform {
namespace {

float Between(float lower, float upper, float factor) noexcept {
    // The sum would not always round to the upper bound, and a large lower bound would swallow it.
    if (factor == 1) return upper;
    // `factor` is not clamped: 0.25 between 2 and 6 gives 3, while 1.5 gives 8, beyond the upper
    // bound.
    return lower + factor * (upper - lower);
}

} // namespace

void Curve::Key::Describe(Fields<Key>& fields) {
    fields.Saved("Time", &Key::Time);
    fields.Saved("Value", &Key::Value);
}

float Curve::Evaluate(float time) const noexcept {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().Time) return Keys.front().Value;
    for (std::size_t index = 1; index < Keys.size(); ++index) {
        const Key& from = Keys[index - 1];
        const Key& to = Keys[index];
        // The first key later than `time` ends the segment, so with ascending keys the divisor is
        // above zero even where two keys share a time. Keys (0, 10) and (2, 20) at time 0.5 give
        // 10 + 0.25 * 10 = 12.5.
        if (time < to.Time) return Between(from.Value, to.Value, (time - from.Time) / (to.Time - from.Time));
    }
    // A `time` of NaN fails every comparison above and ends here too.
    return Keys.back().Value;
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Saved("Keys", &Curve::Keys);
}

MinMaxCurve::MinMaxCurve(float multiplier, Curve curve)
    : Mode(MinMaxMode::Curve), CurveMax(std::move(curve)), CurveMultiplier(multiplier) {}

MinMaxCurve::MinMaxCurve(float multiplier, Curve min, Curve max)
    : Mode(MinMaxMode::TwoCurves), CurveMin(std::move(min)), CurveMax(std::move(max)), CurveMultiplier(multiplier) {}

float MinMaxCurve::Evaluate(float time, float factor) const noexcept {
    switch (Mode) {
    case MinMaxMode::Constant: return ConstantMax;
    case MinMaxMode::Curve: return CurveMax.Evaluate(time) * CurveMultiplier;
    case MinMaxMode::TwoCurves:
        return Between(CurveMin.Evaluate(time), CurveMax.Evaluate(time), factor) * CurveMultiplier;
    // Takes in `TwoConstants` and any value outside the enum. `CurveMultiplier` scales curves
    // only, never constants.
    default: return Between(ConstantMin, ConstantMax, factor);
    }
}

void MinMaxCurve::Describe(Fields<MinMaxCurve>& fields) {
    fields.Saved("Mode", &MinMaxCurve::Mode);
    fields.Saved("ConstantMin", &MinMaxCurve::ConstantMin);
    fields.Saved("ConstantMax", &MinMaxCurve::ConstantMax);
    fields.Saved("CurveMin", &MinMaxCurve::CurveMin);
    fields.Saved("CurveMax", &MinMaxCurve::CurveMax);
    fields.Saved("CurveMultiplier", &MinMaxCurve::CurveMultiplier);
}

} // namespace Tessvane::inline Platform
