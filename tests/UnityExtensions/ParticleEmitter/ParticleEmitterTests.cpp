/*
 * Emits particles into a live system in a test world, then checks their number, place and size, or
 * the state of the shared random generator. Init hands the emitter a system and takes over its
 * timing; each later Emit plays the start of that system once at the given place, with an optional
 * size scale. One emitter serves a whole test, so repeated calls of Init must replace all that the
 * former one left.
 */
#include "UnityExtensions/ParticleEmitter/ParticleEmitter.h"

#include "Support/Matchers.h"
#include "Support/WorldTest.h"

#include <cmath>
#include <limits>

namespace Tessvane::Testing {
namespace {

using Unity::Extension::ParticleEmitter;

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class ParticleEmitterTest : public WorldTest {
protected:
    /// Gives one particle for each play until it is set otherwise.
    Ref<ParticleSystem> NewSystem() {
        Ref<ParticleSystem> created = parent->CreateChild("sparks")->AddComponent<ParticleSystem>();
        created->RateOverTime = 0;
        return created;
    }

    Vector3 SizeEmittedAt(float sizeScale) {
        emitter.Emit(Place, sizeScale);
        return system->Particles().back().Size;
    }

    static constexpr Vector3 Place{1, 2, 3};
    // NewSystem uses parent, and members are initialised in the order of declaration, so parent
    // must stay above system.
    Ref<SceneObject> parent = world->CreateObject("effect");
    Ref<ParticleSystem> system = NewSystem();
    ParticleEmitter emitter;
};

// Whatever lies at most 0.00001 seconds after the start is due. A system without bursts counts as
// one particle at time zero, which the delay can hold back like a burst, whereas particles over
// time ignore the delay. Most rate cases therefore set a delay of 1, which leaves only what the
// rate gave.
TEST_F(ParticleEmitterTest, OnlyWhatIsDueAtTheStartOfAPlayIsEmitted) {
    const struct {
        const char* Name;
        MinMaxCurve Delay;
        std::vector<Burst> Bursts;
        MinMaxCurve Rate;
        float Duration;
        // At a rate of 350'000 the interval is about 0.00000286 seconds, so the particles at 0, 1,
        // 2 and 3 intervals are due and the next, at 0.0000114, is not. A play of 0.000007 seconds
        // has room for 2.45 of them, which gives 2.
        std::size_t Expected;
    } cases[] = {
        {"no bursts, and the first over time", 0, {}, 10, 1, 2},
        {"a later burst", 0, {{0, 5}, {0.5f, 3}, {0, 2}}, 0, 1, 7},
        {"delayed bursts", 0.2f, {{0, 5}}, 0, 1, 0},
        {"the delay spares what comes over time", 0.2f, {}, 10, 1, 1},
        {"the longest delay", 0, {{0.00001f, 5}, {std::nextafter(0.00001f, 1.0f), 3}}, 0, 1, 5},
        {"delay and burst time add up", 0.000006f, {{0.000006f, 5}}, 0, 1, 0},
        {"the upper of two delays", {-1000, 0.001f}, {}, 0, 1, 0},
        {"a delay curve", {0, Curve{{{0, 1}}}}, {}, 0, 1, 1},
        {"counts are upper constants, truncated", 0, {{0, {1, 2.7f}}, {0, -4}, {0, NaN}}, {0, 10}, 1, 3},
        {"a negligible rate", 1, {}, 0.001f, 5000, 0},
        {"a rate just above that", 1, {}, 0.0011f, 5000, 1},
        {"less than one in a play", 1, {}, 10, 0.09f, 0},
        {"several intervals within the longest delay", 1, {}, 350'000, 1, 4},
        {"more such intervals than the play has", 1, {}, 350'000, 0.000007f, 2},
        {"a burst beyond 32 bits", 0, {{0, 1e20f}}, 0, 1, 1000},
        {"a play beyond 32 bits", 1, {}, 10, 1e20f, 1},
        {"an interval too small to add up", 1, {}, 1e20f, 1, 1000},
        {"no interval at all", 1, {}, Infinity, 1, 1000},
    };
    // One emitter for all, so that a figure left over from the former system shows too.
    for (const auto& play : cases) {
        system = NewSystem();
        system->StartDelay = play.Delay;
        system->Bursts = play.Bursts;
        system->RateOverTime = play.Rate;
        system->Duration = play.Duration;
        emitter.Init(system);

        emitter.Emit(Place);

        EXPECT_EQ(system->Particles().size(), play.Expected) << play.Name;
        for (const Particle& particle : system->Particles()) ASSERT_EQ(particle.Position, Place) << play.Name;
    }
}

TEST_F(ParticleEmitterTest, AnEndlessRateEndsEvenIfTheSystemNeverFillsUp) {
    system->RateOverTime = Infinity;
    // A huge maximum and a lifetime of 0 keep a full system from ending the loop, so ParticleLimit
    // has to. The extra 1 is the particle of a system without bursts.
    system->MaxParticles = std::numeric_limits<std::int32_t>::max();
    system->StartLifetime = 0;
    emitter.Init(system);

    emitter.Emit(Place);

    EXPECT_EQ(system->EmittedCount(), 1U + ParticleSystem::ParticleLimit);
}

TEST_F(ParticleEmitterTest, TimingIsCopiedByInitWhileSizesAreReadAfresh) {
    emitter.Init(system);
    // Taken up alone, the new delay would give 0 particles, the burst 5 and the rate 2, instead of
    // 1.
    system->StartDelay = 1;
    system->Bursts = {{0, 5}};
    system->RateOverTime = 10;
    system->StartSize = 4;

    EXPECT_EQ(SizeEmittedAt(2), (Vector3{8, 8, 8}));
    EXPECT_EQ(system->EmittedCount(), 1U);
}

TEST_F(ParticleEmitterTest, TheScaledSizeFollowsTheSystemsKindOfSize) {
    system->StartSize = 0.5f;
    system->StartSizeY = 2;
    system->StartSizeZ = 3;
    emitter.Init(system);
    // With both lifetime flags set, x comes from StartSize, 0.5 * 2 = 1, whether or not the size
    // is 3D. Otherwise a 3D size takes x from StartSizeX, still 1 here, which gives 2.
    const struct {
        bool OverLifetime, SeparateAxes, Is3D;
        Vector3 Expected;
    } cases[] = {
        {true, true, true, {1, 4, 6}},  {true, true, false, {1, 4, 6}},  {true, false, true, {2, 4, 6}},
        {false, true, true, {2, 4, 6}}, {false, true, false, {1, 1, 1}}, {true, false, false, {1, 1, 1}},
    };
    for (const auto& kind : cases) {
        system->SizeOverLifetimeEnabled = kind.OverLifetime;
        system->SizeOverLifetimeSeparateAxes = kind.SeparateAxes;
        system->StartSize3D = kind.Is3D;
        EXPECT_EQ(SizeEmittedAt(2), kind.Expected) << kind.OverLifetime << kind.SeparateAxes << kind.Is3D;
    }
}

TEST_F(ParticleEmitterTest, AScaleNearOneLeavesTheSizeToTheSystem) {
    emitter.Init(system);
    // The start size is 1, so an applied scale shows as the size itself. Both bounds still count
    // as one, and so does NaN; the next float outside scales.
    for (const float scale : {std::nextafter(0.999f, 0.0f), std::nextafter(1.001f, 2.0f)}) {
        EXPECT_EQ(SizeEmittedAt(scale).x, scale);
    }
    for (const float scale : {0.999f, 1.0f, 1.001f, NaN}) EXPECT_EQ(SizeEmittedAt(scale).x, 1) << scale;
}

TEST_F(ParticleEmitterTest, DrawsGoToXThenYThenZThenTheDelay) {
    system->StartSize3D = true;
    system->StartSizeX = system->StartSizeY = system->StartSizeZ = {0, 1};
    emitter.Init(system);
    Random expected = Random::Shared();
    emitter.Emit(Place);
    EXPECT_EQ(Random::Shared(), expected) << "neither a constant delay nor an unscaled size draws";

    system->StartDelay = {0, 0};
    emitter.Init(system);
    // Braces evaluate from left to right, so the first draw is x. The delay draws last, and even
    // two equal constants cost a draw.
    const Vector3 draws{expected.Value(), expected.Value(), expected.Value()};
    expected.Value();

    EXPECT_EQ(SizeEmittedAt(2), draws * 2);
    EXPECT_EQ(Random::Shared(), expected);
}

TEST_F(ParticleEmitterTest, WithoutAnActiveSystemNothingIsEmittedOrDrawn) {
    // A delay between two constants draws a number, so an Emit that got as far as its timing would
    // change the random state even without giving a particle.
    system->StartDelay = {0, 0};
    const Random before = Random::Shared();

    emitter.Emit(Place);
    emitter.Init(system);
    emitter.Init(nullptr);
    emitter.Emit(Place);

    emitter.Init(system);
    parent->SetActive(false);
    emitter.Emit(Place);

    parent->SetActive(true);
    DestroyImmediate(system);
    emitter.Emit(Place);

    EXPECT_EQ(system->EmittedCount(), 0U);
    EXPECT_EQ(Random::Shared(), before);
}

} // namespace
} // namespace Tessvane::Testing
