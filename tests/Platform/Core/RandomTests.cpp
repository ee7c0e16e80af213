#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

namespace Tessvane::Testing {
namespace {

TEST(RandomTest, ASeedGivesTheSameDrawsOnEveryMachine) {
    // The algorithm's published first outputs for the seed 0.
    Random random(0);
    EXPECT_EQ(random.Bits(), 0xE220A8397B1DCDAFU);
    EXPECT_EQ(random.Value(), float{0x6E789E} / float{0xFFFFFF});
}

} // namespace
} // namespace Tessvane::Testing
