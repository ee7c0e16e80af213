/*
 * Checks particle systems in a test world: how settings are evaluated over time, what a call to
 * Emit creates, when particles disappear and what a clone takes over. Emit adds particles up to
 * the maximum, Step ages them, and switching the object off removes them. EmittedCount counts the
 * particles made so far and does not go down when they disappear.
 */
#include "Platform/Particles/ParticleSystem.h"

#include "Platform/Scene/Clone.h"

#include "Support/Matchers.h"
#include "Support/Probe.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Tessvane::Testing {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> system = world->CreateObject("sparks")->AddComponent<ParticleSystem>();
};

TEST(MinMaxCurveTest, EachModeIsEvaluatedByTimeAndFactor) {
    // Between its points the curve is linear: at 0.75 it lies halfway between 4 and 6, at 5.
    // Before the first and after the last point it keeps their values.
    const Curve rising{{{0, 0}, {0.5f, 4}, {1, 6}}};
    const Curve level{{{0, 1}}};
    const struct {
        MinMaxCurve Value;
        float Time, Factor, Expected;
    } cases[] = {
        {3, 0.5f, 0.5f, 3},      {{2, 4}, 0, 0.25f, 2.5f}, {{1e9f, 1}, 0, 1, 1},    {{2, rising}, 0.75f, 0, 10},
        {{2, rising}, -1, 0, 0}, {{2, rising}, 9, 0, 12},  {{2, Curve{}}, 0, 0, 0}, {{2, level, rising}, 0.5f, 0.5f, 5},
    };
    // With 1e9 and 1 at factor 1 the result must be exactly 1; adding the difference to 1e9 would
    // give 0 in float. The last case scales by 2 the middle between 1 and 4, which makes 5.
    for (const auto& sample : cases) EXPECT_EQ(sample.Value.Evaluate(sample.Time, sample.Factor), sample.Expected);
}

TEST_F(ParticleSystemTest, ParametersOverrideTheSystemsOwnPositionAndSize) {
    system->GetTransform()->SetPosition({1, 2, 3});
    system->StartSize3D = true;
    system->StartSizeY = 5;
    // A copy of the shared generator, to show at the end that emitting drew no number from it.
    const Random before = Random::Shared();

    system->Emit({}, 1);
    // A given size replaces the system's sizes on all axes, even with StartSize3D on; in the next
    // call the size per axis wins over the single one.
    system->Emit({Vector3{7, 8, 9}, 2, {}}, 1);
    system->Emit({{}, 2, Vector3{3, 4, 5}}, 1);

    const auto particles = system->Particles();
    ASSERT_EQ(particles.size(), 3U);
    EXPECT_EQ(particles[0].Position, (Vector3{1, 2, 3}));
    EXPECT_EQ(particles[0].Size, (Vector3{1, 5, 1}));
    EXPECT_EQ(particles[1].Position, (Vector3{7, 8, 9}));
    EXPECT_EQ(particles[1].Size, (Vector3{2, 2, 2}));
    EXPECT_EQ(particles[2].Size, (Vector3{3, 4, 5}));
    EXPECT_EQ(Random::Shared(), before);
}

TEST_F(ParticleSystemTest, WhatAnEarlierEnableHookEmitsGoesWhenThatSwitchesTheObjectOff) {
    const Ref<SceneObject> object = world->CreateObject("flash");
    object->SetActive(false);
    // Added before the particle system, so its hook runs first when the object is switched on, and
    // it emits into a system whose own turn has not come. The hook reads the member when it runs,
    // by which time it refers to the new system.
    Probe::AddTo(object, "enable", [&](Probe& /*probe*/) {
        system->Emit({}, 3);
        object->SetActive(false);
    });
    system = object->AddComponent<ParticleSystem>();

    object->SetActive(true);

    EXPECT_EQ(system->EmittedCount(), 3U);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, ParticlesFillUpToTheMaximumAndGoByAgeOrSwitchOff) {
    system->MaxParticles = 5;
    system->StartLifetime = 0.5f;
    system->Emit({}, 2);
    Step();
    // Three places are free, so three particles are made. Adding the requested number to the two
    // present would overflow, and the negative number after it adds nothing.
    system->Emit({}, std::numeric_limits<std::int32_t>::max());
    system->Emit({}, -3);
    EXPECT_EQ(system->Particles().size(), 5U);

    // The first two particles have now lived through two steps and reach the end of their
    // lifetime, while the three younger ones remain.
    Step();
    EXPECT_EQ(system->Particles().size(), 3U);

    system->Owner()->SetActive(false);
    system->Emit({}, 1);
    EXPECT_EQ(system->Particles().size(), 0U);
    // 2 + 3 particles were made; the call on the switched-off object adds none.
    EXPECT_EQ(system->EmittedCount(), 5U);
}

TEST_F(ParticleSystemTest, ACloneHasTheSettingsButNotTheParticles) {
    // The numbers differ from one setting to the next, so that a clone that mixed up two of them
    // would be noticed.
    system->Duration = 2;
    system->StartDelay = {1, 5};
    system->StartLifetime = 4;
    system->StartSize = 7;
    system->StartSize3D = true;
    system->StartSizeX = 8;
    system->StartSizeY = 9;
    system->StartSizeZ = 11;
    system->MaxParticles = 12;
    system->EmissionEnabled = false;
    system->RateOverTime = {4, Curve{{{0, 2}}}, Curve{{{0, 3}, {1, 7}}}};
    system->SizeOverLifetimeEnabled = true;
    system->SizeOverLifetimeSeparateAxes = true;
    system->Bursts = {{0.5f, {2, Curve{{{0, 3}}}}}};
    system->Emit({}, 1);

    const Ref<ParticleSystem> clone = Clone(system);

    // Evaluates in the middle of both time and factor: the delay from 1 to 5 gives 3, and the rate
    // gives 4 times the middle between 2 and 5, which is 14.
    const auto sample = [](const MinMaxCurve& setting) { return setting.Evaluate(0.5f, 0.5f); };
    EXPECT_EQ(std::tuple(clone->Duration, clone->StartLifetime, clone->MaxParticles), std::tuple(2.0f, 4.0f, 12));
    EXPECT_EQ(sample(clone->StartDelay), 3);
    EXPECT_EQ(sample(clone->StartSize), 7);
    EXPECT_EQ((Vector3{sample(clone->StartSizeX), sample(clone->StartSizeY), sample(clone->StartSizeZ)}),
              (Vector3{8, 9, 11}));
    EXPECT_EQ(sample(clone->RateOverTime), 14);
    EXPECT_TRUE(clone->StartSize3D);
    EXPECT_FALSE(clone->EmissionEnabled);
    EXPECT_TRUE(clone->SizeOverLifetimeEnabled);
    EXPECT_TRUE(clone->SizeOverLifetimeSeparateAxes);
    EXPECT_EQ(clone->Bursts.at(0).Time, 0.5f);
    EXPECT_EQ(clone->Bursts.at(0).Count.Evaluate(0), 6);
    EXPECT_TRUE(clone->Particles().empty());
}

} // namespace
} // namespace Tessvane::Testing
