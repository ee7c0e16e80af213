/*
 * Feeds a looping emitter with chosen time steps and reads from the system's running count which
 * steps emitted. Init binds a transform, a system and a delay, and Reset starts that delay; each
 * Update then adds its time to a clock and emits at most once when an interval is full, carrying
 * the rest over. The time steps are binary fractions, so that the sums are exact and an emission
 * falls on exactly the expected update.
 */
#include "UnityExtensions/ParticleEmitter/ParticleLooperEmitter.h"

#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using Unity::Extension::ParticleLooperEmitter;

class ParticleLooperEmitterTest : public WorldTest {
protected:
    /// One character for each update: "x" if it emitted, "." if not.
    std::string Updates(std::initializer_list<float> deltaTimes) {
        std::string pattern;
        for (const float deltaTime : deltaTimes) {
            const std::uint64_t before = system->EmittedCount();
            looper.Update(deltaTime);
            pattern += system->EmittedCount() > before ? 'x' : '.';
        }
        return pattern;
    }

    Ref<Transform> piece = world->CreateObject("board")->CreateChild("piece")->GetTransform();
    Ref<ParticleSystem> system = world->CreateObject("dust")->AddComponent<ParticleSystem>([](ParticleSystem& dust) {
        // The looper goes by the upper constant, 4 a second, so an interval lasts 0.25 seconds
        // until a test calls SetRate.
        dust.RateOverTime = {1, 4};
    });
    ParticleLooperEmitter looper;
};

TEST_F(ParticleLooperEmitterTest, ResetStartsTheDelayAndItsOvershootCountsTowardTheInterval) {
    looper.Init(piece, system, 0.5f);
    // Without Reset the delay of 0.5 plays no part, and the first emission comes after one
    // interval.
    EXPECT_EQ(Updates({0.125f, 0.125f, 0.125f}), ".x.");

    looper.Reset();
    EXPECT_EQ(Updates({0.25f, 0.25f, 0.125f, 0.125f}), ".x.x");

    looper.Reset();
    // The delay ends at 0.75 with 0.25 left over. The third update makes that 0.625, emits and
    // leaves 0.375; the first empty update emits again and leaves 0.125, too little for the
    // second, until the last 0.125 fills the interval.
    EXPECT_EQ(Updates({0.375f, 0.375f, 0.375f, 0, 0, 0.125f}), ".xxx.x");
}

TEST_F(ParticleLooperEmitterTest, ALongUpdateIsPaidOutOneEmissionAtATime) {
    looper.Init(piece, system, 0);
    looper.Reset();
    // A delay of 0 gives no emission of its own, so one second yields just four. Each plays two
    // particles, the single one and the first over time, hence 8.
    EXPECT_EQ(Updates({0, 1, 0, 0, 0, 0}), ".xxxx.");
    EXPECT_EQ(system->EmittedCount(), 8U) << "each is a whole play";
}

TEST_F(ParticleLooperEmitterTest, ANewRateActsAtOnceAndZeroLeavesOnlyTheDelaysEmission) {
    looper.Init(piece, system, 0.5f);
    looper.Reset();
    looper.SetRate(0);
    EXPECT_EQ(Updates({0.5f, 100, 100}), "x..");

    looper.SetRate(1.0f / 128);
    // The clock ran on at rate 0 and holds 200 seconds. One interval of 128 leaves 72, then 55
    // makes 127, and the last second completes the next interval.
    EXPECT_EQ(Updates({0, 55, 1}), "x.x");
}

TEST_F(ParticleLooperEmitterTest, ItEmitsWhereTheTransformIsNowPlusTheOffset) {
    piece->Parent()->SetPosition({0, 0, 8});
    looper.Init(piece, system, 0);
    looper.SetOffset({0, 1, 0});
    piece->SetPosition({2, 0, 0});
    piece->SetRotation(Quaternion::FromEuler({90, 0, 0}));

    ASSERT_EQ(Updates({0.25f}), "x");

    // The offset is added in world space: turning the piece by 90 degrees does not turn it.
    EXPECT_EQ(system->Particles()[0].Position, (Vector3{2, 1, 0}));
    EXPECT_EQ(system->Particles()[0].Size, (Vector3{1, 1, 1}));
    EXPECT_TRUE(system->EmissionEnabled);
}

TEST_F(ParticleLooperEmitterTest, InitWithoutASystemEmptiesTheClockAndKeepsTheRest) {
    const Ref<ParticleSystem> destroyed = piece->Owner()->AddComponent<ParticleSystem>();
    DestroyImmediate(destroyed);
    for (const Ref<ParticleSystem>& absent : {Ref<ParticleSystem>(), destroyed}) {
        SCOPED_TRACE(IsNull(absent) ? "empty" : "destroyed");
        looper.Init(piece, system, 0.5f);
        looper.Update(0.125f);

        looper.Init(piece, absent, 9);
        // A kept clock would emit on the first update here. After Reset the delay is still 0.5,
        // not 9, and the emissions show that the former system stays bound.
        EXPECT_EQ(Updates({0.125f, 0.125f}), ".x");
        looper.Reset();
        EXPECT_EQ(Updates({0.25f, 0.25f}), ".x");
    }
}

TEST_F(ParticleLooperEmitterTest, ALostSystemIsSkippedButAMissingBindingIsAnError) {
    looper.Init(piece, nullptr, 0);
    looper.SetRate(4);
    looper.Update(0.125f);
    EXPECT_THROW(looper.Update(0.125f), NullReferenceError);

    looper.Init(nullptr, system, 0);
    EXPECT_THROW(looper.Update(0.25f), NullReferenceError);

    looper.Init(piece, system, 0);
    system->Owner()->SetActive(false);
    looper.Update(0.25f);
    system->Owner()->SetActive(true);
    // The interval that ran out while the object was inactive is used up, not saved, or the first
    // update would emit.
    EXPECT_EQ(Updates({0.125f, 0.125f}), ".x");

    DestroyImmediate(system);
    EXPECT_EQ(Updates({0.25f}), ".");
    DestroyImmediate(piece);
    // The system is gone as well, yet this throws where the update before did not, so a due
    // emission needs the transform even when the system is skipped.
    EXPECT_THROW(looper.Update(0.25f), DestroyedObjectError);
}

TEST_F(ParticleLooperEmitterTest, AWarmUpdateAllocatesNothing) {
    if (!CanCountAllocations) GTEST_SKIP();
    looper.Init(piece, system, 0);
    const auto play = [this] {
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            looper.Update(0.25f);
        }
    };
    play();

    EXPECT_EQ(AllocationsDuring(play), 0U);
    // Two runs of 50 updates with two particles each. This shows that the measured run did emit,
    // after the first had taken the one-time allocations.
    EXPECT_EQ(system->EmittedCount(), 200U);
}

} // namespace
} // namespace Tessvane::Testing
