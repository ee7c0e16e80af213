/*
 * Checks the easing curves bit by bit against stored checksums, then their names, numbers, end
 * points and arc borders. One table ties each enum member to its function and its name, and most
 * tests walk through it. Exact equality is meant nearly throughout, so a reordered sum or a fused
 * multiply-add in a curve can fail here.
 */
#include "UnityExtensions/SimpleGameObjectAnimation/EaseUtils.h"

#include "Platform/Core/Errors.h"
#include "UnityExtensions/SimpleGameObjectAnimation/EaseGoldens.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iterator>
#include <string>

namespace Tessvane::Testing {
namespace {

using namespace Unity::Extension::EaseUtils;
using namespace TweenFunctions;

struct Kind {
    EaseType Type;
    float (*Curve)(float t, float b, float c, float d);
    std::string Name;
};

// One word serves as enum member, function and text, so the three must be spelled alike.
#define KIND(name)                                                                                                     \
    Kind {                                                                                                             \
        EaseType::name, name, #name                                                                                    \
    }
#define FAMILY(name) KIND(name##EaseOut), KIND(name##EaseIn), KIND(name##EaseInOut), KIND(name##EaseOutIn)
// The position in this list is the number of the kind and also picks its checksum, so the order
// within FAMILY matters: QuadEaseOut is 1, QuadEaseIn 2.
const Kind Kinds[] = {KIND(Linear), FAMILY(Quad), FAMILY(Expo),    FAMILY(Cubic),  FAMILY(Quart), FAMILY(Quint),
                      FAMILY(Circ), FAMILY(Sine), FAMILY(Elastic), FAMILY(Bounce), FAMILY(Back)};
static_assert(std::size(Kinds) == std::size(EaseGoldens::Checksums));

/// All NaNs count as one.
std::uint32_t Bits(float value) {
    return std::isnan(value) ? 0x7fc00000 : std::bit_cast<std::uint32_t>(value);
}

TEST(EaseUtilsTest, EveryCurveGivesTheBitsOfSeparatelyRoundedArithmetic) {
    for (std::size_t index = 0; index < std::size(Kinds); ++index) {
        std::uint32_t checksum = 2166136261;
        for (const auto& [t, d] : EaseGoldens::Times) {
            for (const auto& [b, c] : EaseGoldens::Values) {
                const std::uint32_t bits = Bits(Kinds[index].Curve(t, b, c, d));
                // Shifting takes the lowest byte first on any machine, whatever its byte order.
                for (const int shift : {0, 8, 16, 24}) checksum = (checksum ^ ((bits >> shift) & 0xff)) * 16777619;
            }
        }
        EXPECT_EQ(checksum, EaseGoldens::Checksums[index]) << Kinds[index].Name;
    }
}

TEST(EaseUtilsTest, EachKindHasItsNumberItsNameAndItsCurve) {
    std::int32_t number = 0;
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        EXPECT_EQ(static_cast<std::int32_t>(kind.Type), number++);
        EXPECT_EQ(MembersOf<EaseType>().Find(kind.Type)->Name, kind.Name);
        // The times outside 0 to 1 show that Ease hands them on without clamping.
        for (const float t : {-0.2f, 0.3f, 0.8f, 1.5f}) {
            EXPECT_EQ(Bits(Ease(3, 7, t, kind.Type)), Bits(kind.Curve(t, 3, 7, 1)));
        }
    }
}

TEST(EaseUtilsTest, CurvesRunFromTheStartToTheStartPlusTheChange) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        EXPECT_EQ(kind.Curve(0, 10, 5, 3), 10);
        // The cosine of a rounded right angle is not quite 0.
        EXPECT_NEAR(kind.Curve(3, 10, 5, 3), 15, kind.Name.starts_with("SineEase") ? 1e-6 : 0);
        // The two halves of these curves meet in the middle, at half the time and half the change:
        // 10 + 5 / 2 = 12.5.
        if (kind.Name.ends_with("OutIn")) {
            EXPECT_EQ(kind.Curve(1.5f, 10, 5, 3), 12.5f);
        }
    }
}

TEST(EaseUtilsTest, ABounceChangesArcsAtExactlyTheRightFloat) {
    // The neighbouring arc is a last place away at each of these.
    EXPECT_EQ(BounceEaseOut(0.36363634f, 0, 1, 1), 0.9999999f);
    EXPECT_EQ(BounceEaseOut(0.7272727f, 0, 1, 1), 0.9999999f);
    // This is the next float after the one above, on the other side of 8/11, where the arc
    // changes. The expected values are a single last place apart, so a comparison with tolerance
    // would miss a wrong arc.
    EXPECT_EQ(BounceEaseOut(0.72727275f, 0, 1, 1), 0.99999994f);
    EXPECT_EQ(BounceEaseOut(0.9090909f, 0, 1, 1), 0.99999994f);
}

TEST(EaseUtilsTest, AKindThatIsNoMemberIsOutOfRange) {
    for (const std::int32_t number : {41, -1, INT32_MIN, INT32_MAX}) {
        try {
            (void)Ease(0, 1, 0.5f, static_cast<EaseType>(number));
            // Reached only if Ease returned instead of throwing.
            ADD_FAILURE() << number;
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParameterName(), "type");
        }
    }
}

} // namespace
} // namespace Tessvane::Testing
