#pragma once

#include "Platform/Core/Object.h"

#include <cstdint>
#include <vector>

namespace Tessvane::inline Platform {

/// A value over time: straight lines between keys in ascending time, level before the first and after the last.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;

        static void Describe(Fields<Key>& fields);
    };

    std::vector<Key> Keys;

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const noexcept;

    static void Describe(Fields<Curve>& fields);
};

enum class MinMaxMode : std::int32_t { Constant, Curve, TwoCurves, TwoConstants };

/// A particle setting that is a constant, a curve, or a range between two of either. With only one, it is the upper.
struct MinMaxCurve {
    MinMaxMode Mode = MinMaxMode::Constant;
    float ConstantMin = 0;
    float ConstantMax = 0;
    Curve CurveMin;
    Curve CurveMax;
    float CurveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : ConstantMax(constant) {}
    MinMaxCurve(float min, float max) : Mode(MinMaxMode::TwoConstants), ConstantMin(min), ConstantMax(max) {}
    MinMaxCurve(float multiplier, Curve curve);
    MinMaxCurve(float multiplier, Curve min, Curve max);

    /// The constant, which for a range of two is the upper one.
    [[nodiscard]] float Constant() const noexcept { return ConstantMax; }

    /// `factor` goes from the lower bound of a range, at 0, to exactly its upper bound, at 1.
    [[nodiscard]] float Evaluate(float time, float factor = 1) const noexcept;

    static void Describe(Fields<MinMaxCurve>& fields);
};

} // namespace Tessvane::inline Platform
