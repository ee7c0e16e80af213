/*
 * Checks an emitter that plays the particle systems below it at a requested place. A test first
 * edits the template in `saved`, then calls Create, which clones it and points `effect` and
 * `system` at the clone. The takeover of the systems happens at creation, so later edits of the
 * template do not reach an existing clone. The tests cover which systems are taken over, where
 * their particles appear, and when the rate limit drops an emission.
 */
#include "UnityExtensions/ParticleEmitter/ParticleEffectsEmitter.h"

#include "Platform/Scene/Clone.h"

#include "Support/Matchers.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Tessvane::Testing {
namespace {

using Unity::Extension::ParticleEffectsEmitter;

class ParticleEffectsEmitterTest : public WorldTest {
protected:
    /// Gives one particle for each play.
    static Ref<ParticleSystem> AddSystem(const Ref<SceneObject>& object) {
        return object->AddComponent<ParticleSystem>([](ParticleSystem& added) { added.RateOverTime = 0; });
    }

    void Create() {
        effect = Clone(saved);
        // Keeps the clone when a test restarts the level, so that its counts go on.
        effect->Owner()->KeepAcrossLevels();
        system = SystemAt("sparks");
    }

    Ref<ParticleSystem> SystemAt(std::string_view path) {
        return effect->GetTransform()->Find(path)->Owner()->GetComponent<ParticleSystem>();
    }

    bool EmitsAfter(float seconds) {
        Step(1, seconds);
        // Read after the step, so only particles from the Emit below are counted.
        const std::uint64_t before = system->EmittedCount();
        effect->Emit(Place);
        return system->EmittedCount() > before;
    }

    static constexpr Vector3 Place{10, 20, 30};
    const Quaternion quarterTurn = Quaternion::FromEuler({0, 90, 0});
    // These members are initialised in the order of declaration, and each builds on the one
    // before. The world they use already exists in the base class.
    Ref<SceneObject> root = world->CreateTemplate("effect");
    Ref<ParticleEffectsEmitter> saved = root->AddComponent<ParticleEffectsEmitter>();
    Ref<ParticleSystem> savedSystem = AddSystem(root->CreateChild("sparks"));
    Ref<ParticleEffectsEmitter> effect;
    Ref<ParticleSystem> system;
};

TEST_F(ParticleEffectsEmitterTest, CreationTakesOverTheActiveSystemsOnly) {
    savedSystem->MaxParticles = 100;
    // Creation multiplies the limit by 50. The 100 above becomes 5000, while this one would reach
    // 2.5 billion and is held at the 32-bit maximum instead.
    AddSystem(root)->MaxParticles = 50'000'000;
    AddSystem(root->CreateChild("late"))->Owner()->SetActive(false);
    Create();
    const Ref<ParticleSystem> onRoot = effect->Owner()->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> late = SystemAt("late");

    late->Owner()->SetActive(true);
    effect->Emit(Place);

    EXPECT_FALSE(system->EmissionEnabled);
    EXPECT_EQ(system->MaxParticles, 5000);
    EXPECT_EQ(onRoot->MaxParticles, std::numeric_limits<std::int32_t>::max());
    // This system was inactive at creation, so it keeps its own settings and is not played even
    // after it is switched on.
    EXPECT_TRUE(late->EmissionEnabled);
    EXPECT_EQ(late->MaxParticles, 1000);
    EXPECT_EQ(late->EmittedCount(), 0U);

    DestroyImmediate(onRoot);
    effect->Emit(Place);
    EXPECT_EQ(onRoot->EmittedCount(), 1U);
    EXPECT_EQ(system->EmittedCount(), 2U);
}

TEST_F(ParticleEffectsEmitterTest, OffsetsAreTakenInTheRootsCoordinatesAndAddedAlongTheWorlds) {
    root->GetTransform()->SetLocalPosition({5, 5, 5});
    root->GetTransform()->SetLocalRotation(Quaternion::FromEuler({0, 0, 90}));
    root->GetTransform()->SetLocalScale({3, 3, 3});
    savedSystem->GetTransform()->SetLocalPosition({1, 0, 0});
    AddSystem(savedSystem->Owner()->CreateChild("smoke"))->GetTransform()->SetLocalPosition({0, 2, 0});
    Create();

    effect->Emit(Place, quarterTurn, 4);

    EXPECT_THAT(effect->GetTransform()->Rotation(), TurnsLike(quarterTurn));
    EXPECT_EQ(effect->GetTransform()->Position(), (Vector3{5, 5, 5}));
    ASSERT_EQ(system->Particles().size(), 1U);
    // The template's turn and scale do not affect the offset: sparks at (1, 0, 0) gives 11, 20,
    // 30. Smoke adds (0, 2, 0) to that. The turn of the emission does not swing the offsets
    // either.
    EXPECT_THAT(system->Particles()[0].Position, IsNear(Vector3{11, 20, 30}));
    EXPECT_EQ(system->Particles()[0].Size.x, 4);
    EXPECT_THAT(SystemAt("sparks/smoke")->Particles()[0].Position, IsNear(Vector3{11, 22, 30}));
}

TEST_F(ParticleEffectsEmitterTest, TheRotationOfAnEmissionIsInWorldSpace) {
    Create();
    const Ref<Transform> parent = world->CreateObject("parent")->GetTransform();
    parent->SetRotation(Quaternion::FromEuler({30, 0, 0}));
    effect->GetTransform()->SetParent(parent);

    effect->Emit(Place, quarterTurn);

    EXPECT_THAT(effect->GetTransform()->Rotation(), TurnsLike(quarterTurn));
}

TEST_F(ParticleEffectsEmitterTest, DisabledAtCreationItStaysInert) {
    saved->SetEnabled(false);
    Create();

    effect->SetEnabled(true);
    effect->Emit(Place);
    effect->Emit(Place, quarterTurn);

    EXPECT_EQ(system->EmittedCount(), 0U);
    // Emission is still enabled, which shows that switching the emitter on later does not make up
    // for the takeover.
    EXPECT_TRUE(system->EmissionEnabled);
    EXPECT_EQ(effect->GetTransform()->Rotation(), Quaternion{});
}

TEST_F(ParticleEffectsEmitterTest, TheRateLimitCountsFromTheLastEmissionThatPassedInThisLevel) {
    saved->MaxEmitRate = 2;
    Create();

    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        // A rate of 2 means 0.5 seconds between emissions, counted from the start of the level at
        // first. The attempts at 0.25 and 0.75 are dropped, those at 0.5, 1 and 101 pass. The
        // dropped one at 0.25 does not restart the wait.
        EXPECT_FALSE(EmitsAfter(0.25f));
        EXPECT_TRUE(EmitsAfter(0.25f));
        EXPECT_FALSE(EmitsAfter(0.25f));
        EXPECT_TRUE(EmitsAfter(0.25f));
        EXPECT_TRUE(EmitsAfter(100));
        world->RestartLevel();
    }

    // No time has passed since the restart, so nothing is added to the three particles of each
    // level. The rotation is applied all the same.
    effect->Emit(Place, quarterTurn);
    EXPECT_EQ(system->EmittedCount(), 6U);
    EXPECT_THAT(effect->GetTransform()->Rotation(), TurnsLike(quarterTurn));
}

TEST_F(ParticleEffectsEmitterTest, OnlyARateBetweenTheTwoBoundsLimits) {
    const struct {
        float Rate;
        // Both bounds are exclusive: 0.0001 and 1000 do not limit. The attempt comes at level time
        // zero, where any limit that applies drops it.
        bool Limits;
    } cases[] = {{-1, false}, {0, false}, {0.0001f, false}, {0.00011f, true}, {999, true}, {1000, false}};
    for (const auto& limit : cases) {
        saved->MaxEmitRate = limit.Rate;
        Create();
        EXPECT_EQ(EmitsAfter(0), !limit.Limits) << limit.Rate;
    }
}

} // namespace
} // namespace Tessvane::Testing
