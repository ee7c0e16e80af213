/*
 * Follows pooled clones that give themselves back, either after a plain delay or after a looping
 * effect has stopped emitting and faded. The tests put the component on the `arrow` template,
 * spawn clones through the container and count frames of a quarter second until a clone is parked.
 * Much of the care goes to clones that are reused: a timer left over from one activation must not
 * end the next one early.
 */
#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawnLoopEffect.h"

#include "PoolFixture.h"
#include "Support/Probe.h"

#include <cmath>

namespace Tessvane::Testing {
namespace {

// Lies below every real frame count, so it cannot be mistaken for one.
constexpr int Never = -1;

class AutoDespawnTest : public PoolFixture {
protected:
    /// In frames of a quarter second.
    int FramesUntilParked(const Ref<Component>& clone) {
        // Looks before it steps, so a clone that is already parked gives 0 and a result of n means
        // n steps. The search gives up after 40 steps, which is 10 seconds.
        for (int frames = 0; frames < 40; ++frames, Step()) {
            if (IsParked(clone)) return frames;
        }
        return Never;
    }

    /// Emits for 4 frames and fades for 8.
    Ref<AutoDespawnLoopEffect> SpawnLoop() {
        // The template is set up on the first call; later calls merely spawn, so a parked clone
        // can be reused.
        if (IsNull(arrow->GetComponent<AutoDespawnLoopEffect>())) {
            const auto loop = arrow->AddComponent<AutoDespawnLoopEffect>();
            loop->DelayTime = 1;
            loop->MaxDuration = 2;
            // The list gets an absent entry, one that is destroyed on the next line and one that
            // lives, so the effect has to pass over the first two. `IsEmitting` reads the third.
            loop->Particles = {nullptr, arrow->AddComponent<ParticleSystem>(), arrow->AddComponent<ParticleSystem>()};
            DestroyImmediate(loop->Particles[1]);
        }
        return Spawn()->Owner()->GetComponent<AutoDespawnLoopEffect>();
    }

    static bool IsEmitting(const Ref<AutoDespawnLoopEffect>& loop) { return loop->Particles.at(2)->EmissionEnabled; }
};

TEST_F(AutoDespawnTest, TheDelayIsCutToMillisecondsAndEndsInALaterFrame) {
    // 0.5009 s is cut to 500 ms and fits into two frames, while 502 ms needs a third. Zero,
    // negative and NaN delays still wait for the next frame, and a huge delay does not end within
    // the 40 frames watched.
    const std::pair<float, int> cases[] = {
        {0.5f, 2}, {0.5009f, 2}, {0.502f, 3}, {0, 1}, {-3, 1}, {NAN, 1}, {1e30f, Never},
    };
    for (const auto& [delay, frames] : cases) {
        // The delay's text serves as the path, which gives each case a template and pool of its
        // own.
        const std::string path = std::to_string(delay);
        loader->AddTemplate(path)->AddComponent<AutoDespawn>()->DelayTime = delay;
        EXPECT_EQ(FramesUntilParked(Spawn(path)), frames) << delay;
    }
}

TEST_F(AutoDespawnTest, ACloneReturnedEarlyGetsItsFullDelayNextTime) {
    arrow->AddComponent<AutoDespawn>()->DelayTime = 1;
    const Ref<Transform> clone = Spawn();
    // Three of the four frames pass before the early return. A timer that survived it would park
    // the clone one frame into its second use instead of after four.
    Step(3);
    container->ReturnGameObjectToPool(clone);
    // One clone is parked already, so this preload has nothing to make and must leave that clone
    // alone.
    container->PreloadGameObjectFromPoolAsync("arrow", 1).Result();
    EXPECT_EQ(TakeErrors(), Lines{});

    EXPECT_EQ(Spawn(), clone);
    EXPECT_EQ(FramesUntilParked(clone), 4);
    container->ReturnGameObjectToPool(clone);
    EXPECT_EQ(TakeErrors(), Lines{"GameObject arrow is not spawned from pool !"});
}

TEST_F(AutoDespawnTest, WhateverSwitchesACloneOffGivesItBack) {
    arrow->AddComponent<AutoDespawn>();
    // The clone goes off by itself, through its parent, or through its parent's destruction. In
    // the last case it has to leave the parent in time to survive.
    const std::function<void(const Ref<Transform>&)> causes[] = {
        [](const Ref<Transform>& clone) { clone->Owner()->SetActive(false); },
        [](const Ref<Transform>& clone) { clone->Parent()->Owner()->SetActive(false); },
        [](const Ref<Transform>& clone) { DestroyImmediate(clone->Parent()); },
    };
    for (const auto& cause : causes) {
        const Ref<Transform> clone = SpawnUnder(NewParent());
        cause(clone);
        EXPECT_TRUE(IsParked(clone));
        // One child after each round means that the same clone was reused and none was lost.
        EXPECT_EQ(root->ChildCount(), 1);
    }
}

TEST_F(AutoDespawnTest, ASpawnUnderAnInactiveParentStaysOutUntilThatIsSwitchedOn) {
    arrow->AddComponent<AutoDespawn>();
    // Leaves one clone parked, so the two spawns below cover a reused clone and a newly made one.
    container->ReturnGameObjectToPool(Spawn());
    const Ref<Transform> parent = NewParent();
    parent->Owner()->SetActive(false);

    const Ref<Transform> reused = SpawnUnder(parent);
    const Ref<Transform> fresh = SpawnUnder(parent);
    // Ten frames are far more than the two that the default delay takes, so the countdown must not
    // start before the clone becomes active.
    Step(10);
    EXPECT_NE(reused, fresh);
    EXPECT_EQ(parent->ChildCount(), 2);

    parent->Owner()->SetActive(true);
    EXPECT_EQ(FramesUntilParked(reused), 2);
    EXPECT_TRUE(IsParked(fresh));
}

TEST_F(AutoDespawnTest, WithoutALiveContainerTheObjectStaysAsItIs) {
    arrow->AddComponent<AutoDespawn>();
    // Made without a container, unlike the next two, which lose theirs when `root` is destroyed.
    const Ref<SceneObject> stray = Clone(arrow);
    const Ref<Transform> orphan = SpawnUnder(NewParent());
    const Ref<Transform> switchedOffInTeardown = SpawnUnder(NewParent());
    // Makes the clone's disable handling run in the middle of the container's destruction.
    Probe::AddTo(root->Owner(), "destroy", [&](Probe& /*probe*/) { switchedOffInTeardown->Owner()->SetActive(false); });
    DestroyImmediate(root);
    Step(5);

    EXPECT_TRUE(stray->ActiveInHierarchy());
    EXPECT_TRUE(orphan->Owner()->ActiveInHierarchy());
}

TEST_F(AutoDespawnTest, AContainerThatNeverSpawnedTheObjectSaysSo) {
    arrow->AddComponent<AutoDespawn>();
    // Binds the clone to a container that has no record of it, so the return at the end of the
    // delay is refused and reported.
    Clone(arrow)->GetComponent<AutoDespawn>()->SetPoolContainer(container);
    Step(2);
    EXPECT_EQ(TakeErrors(), Lines{"GameObject arrow is not spawned from pool !"});
}

TEST_F(AutoDespawnTest, ATypedCloneGoesBackToItsTypedPoolOnce) {
    // The object carries two poolable components, and the return has to find the pool of the
    // `Knight` that was spawned.
    arrow->AddComponent<Piece>();
    arrow->AddComponent<Knight>();
    arrow->AddComponent<AutoDespawn>();

    const Ref<Knight> knight = container->SpawnFromPoolAsync<Knight>("arrow").Result();
    EXPECT_EQ(FramesUntilParked(knight), 2);
    EXPECT_EQ(container->SpawnFromPoolAsync<Knight>("arrow").Result(), knight);
    container->ReturnObjectToPool(knight);

    // One entry for the timed return and one for the manual return. Switching the object off while
    // it is being returned must not add another.
    EXPECT_EQ(knight->Calls, "reset+reset+");
}

TEST_F(AutoDespawnTest, ALoopEffectStopsEmittingAndThenRunsOut) {
    // The second round reuses the clone, so emission must be switched on again after the first
    // round turned it off.
    for (int activation = 0; activation < 2; ++activation) {
        const auto loop = SpawnLoop();
        Step(3);
        EXPECT_TRUE(IsEmitting(loop));
        Step();
        EXPECT_FALSE(IsEmitting(loop));
        EXPECT_EQ(FramesUntilParked(loop), 8);
    }
}

TEST_F(AutoDespawnTest, ALoopEffectReturnedWhileEmittingOrFadingGetsItsFullCycleNextTime) {
    // Two frames fall into the emitting phase (frames 0 to 4), six into the fading phase (4 to
    // 12).
    for (const int framesOut : {2, 6}) {
        const auto loop = SpawnLoop();
        Step(framesOut);
        container->ReturnGameObjectToPool(loop->GetTransform());

        EXPECT_EQ(SpawnLoop(), loop);
        EXPECT_EQ(FramesUntilParked(loop), 12) << framesOut;
    }
}

TEST_F(AutoDespawnTest, RestartReplacesTheCycleButNotAnEarlierRestart) {
    const auto loop = SpawnLoop();
    loop->Restart(2);
    // The delays are 8 and 20 frames. Emission at frame 7 shows that the normal cycle, which would
    // stop it at frame 4, is gone; parking at frame 8 shows that the second call did not cancel
    // the first.
    loop->Restart(5);
    Step(7);
    EXPECT_TRUE(IsEmitting(loop));
    EXPECT_EQ(FramesUntilParked(loop), 1);
    EXPECT_FALSE(IsEmitting(loop));
}

TEST_F(AutoDespawnTest, ARestartDoesNotReachIntoTheNextActivation) {
    const auto loop = SpawnLoop();
    loop->Restart(0.5f);
    container->ReturnGameObjectToPool(loop->GetTransform());
    // This call reaches a clone that is already parked. If it or the call before the return
    // survived, the next activation would end after 2 frames instead of 12.
    loop->Restart(0.5f);

    EXPECT_EQ(SpawnLoop(), loop);
    EXPECT_EQ(FramesUntilParked(loop), 12);
}

TEST_F(AutoDespawnTest, ARestartFromAnEarlierEnableHookBelongsToThatActivation) {
    std::function<void(Probe&)> onEnable;
    // The probe is added before `SpawnLoop` adds the effect, so its hook comes first and `Restart`
    // is called before the effect has handled the same activation.
    Probe::AddTo(arrow, "enable", [&](Probe& probe) {
        // Empties the hook before running it, so that switching the clone on again does not repeat
        // it.
        if (const auto once = std::exchange(onEnable, nullptr)) once(probe);
    });
    const auto restart = [](Probe& probe) { probe.Owner()->GetComponent<AutoDespawnLoopEffect>()->Restart(0.5f); };

    onEnable = [&](Probe& probe) {
        restart(probe);
        // Ends the activation from inside its own enable hook; the restart just requested must end
        // with it.
        probe.Owner()->SetActive(false);
    };
    const auto loop = SpawnLoop();
    loop->Owner()->SetActive(true);
    EXPECT_EQ(FramesUntilParked(loop), 12);

    onEnable = restart;
    // Here the activation goes on, so the effect's own start must keep the restart: 2 frames, not
    // 12.
    EXPECT_EQ(FramesUntilParked(SpawnLoop()), 2);
}

struct FaultyLoop : AutoDespawnLoopEffect {
    void OnDisable() override {}
    // The cycle and `Restart` both end in this call, so one override makes both fail.
    void DespawnSelf() override { throw std::runtime_error("boom"); }
    static void Describe(Fields<FaultyLoop, AutoDespawnLoopEffect>& /*fields*/) {}
};

TEST_F(AutoDespawnTest, AFaultOfRestartIsUnhandledAndOneOfTheCycleUnobserved) {
    const Ref<FaultyLoop> loop = world->CreateObject("loop")->AddComponent<FaultyLoop>();
    Step(3);
    loop->Restart(0);
    Step();
    // The same exception is reported in two ways: the cycle's stays in a task that nobody
    // observes, while the restart's goes straight to the handler for unhandled errors.
    EXPECT_EQ(TakeErrors(), (Lines{"Unobserved task error: boom", "Unhandled error: boom"}));
}

} // namespace
} // namespace Tessvane::Testing
