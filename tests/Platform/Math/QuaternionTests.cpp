/*
 * Checks turns built from Euler angles in degrees, the angles read back from them, and
 * normalization, which falls back to the default quaternion for a zero or NaN length.
 */
#include "Platform/Math/Quaternion.h"

#include "Support/Matchers.h"

#include <cmath>

namespace Tessvane::Testing {
namespace {

// With {90, 0, 90} the Z turn takes (1, 0, 0) to (0, 1, 0) and the X turn takes that to (0, 0, 1);
// the reverse order would end at (0, 1, 0).
TEST(QuaternionTest, EulerAnglesTurnAboutZThenXThenY) {
    const struct {
        Vector3 Degrees, From, To;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}, {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& turn : cases) EXPECT_THAT(Quaternion::FromEuler(turn.Degrees) * turn.From, IsNear(turn.To));
}

TEST(QuaternionTest, EulerAnglesComeBackWithinOneTurn) {
    // With X at 90 the Y and Z turns share one axis, so Z comes back as 0 and Y as 50 - 20 = 30;
    // at -90 Y is 50 + 20 = 70.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 200, 30}, {10, 200, 30}}, {{-10, -20, 370}, {350, 340, 10}}, {{0, 360, 0}, {0, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},    {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [in, out] : cases) EXPECT_THAT(Quaternion::FromEuler(in).ToEuler(), IsNear(out));
}

TEST(QuaternionTest, WhatCannotBeNormalizedIsNoTurn) {
    EXPECT_EQ((Quaternion{0, 2, 0, 0}.Normalized()), (Quaternion{0, 1, 0, 0}));
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.Normalized()), Quaternion{});
    EXPECT_EQ((Quaternion{NAN, 0, 0, 1}.Normalized()), Quaternion{});
}

} // namespace
} // namespace Tessvane::Testing
