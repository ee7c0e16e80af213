/*
 * Checks a pool that loads an effect by its path, keeps one instance for it and switches that off
 * when its time is over. A request passes from the pool to the loader, then to the clone of the
 * template and its emitter; a later request for the path skips the loading. Step drives the sweep
 * that ends effects. Many tests put a Probe on the template, whose hook runs user code in the
 * middle of cloning, switching on or switching off, where it may ask for more effects or destroy
 * the pool.
 */
#include "UnityExtensions/ParticleEmitter/ParticleEmitterPool.h"

#include "Support/Allocations.h"
#include "Support/FakeLoader.h"
#include "Support/Matchers.h"
#include "Support/Probe.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Tessvane::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Unity::Extension::ParticleEffectsEmitter;
using Unity::Extension::ParticleEmitterPool;

class ParticleEmitterPoolTest : public WorldTest {
protected:
    ParticleEmitterPoolTest() { NewPool(); }

    // Also called within a test whose first pool has been destroyed. The fake loader is shared, so
    // its templates remain available to the new pool.
    void NewPool() {
        host = world->CreateObject("effects");
        host->KeepAcrossLevels();
        host->AddComponent<ParticleEmitterPool>()->SetAssetLoader(loader);
    }

    /// Not held by the fixture, so that a request which fails to hold a destroyed pool trips the sanitizer.
    static ParticleEmitterPool& Pool() { return *ParticleEmitterPool::Instance(); }

    /// A template, saved switched off, that gives one particle for each play.
    Ref<SceneObject> AddEffect(const std::string& path, float lifeTime = 0) {
        Ref<SceneObject> root = loader->AddTemplate(path);
        // Because the template is off, its clone starts off too, and the emission switches it on.
        // Tests that need hooks to run during the cloning switch the template on first.
        root->SetActive(false);
        root->AddComponent<ParticleSystem>()->RateOverTime = 0;
        root->AddComponent<ParticleEffectsEmitter>()->LifeTime = lifeTime;
        return root;
    }

    /// Returns the instance.
    static Ref<SceneObject> Play(const std::string& path) {
        // Needs a request that completes at once: the effect is cached already, or the loader is
        // not set to answer later.
        return Pool().EmitEffectAsync(path, Place).Result()->Owner();
    }

    // Each play gives one particle, so the number of particles is the number of plays.
    static std::uint64_t Plays(const Ref<SceneObject>& instance) {
        return instance->GetComponent<ParticleSystem>()->EmittedCount();
    }

    template <class Expected>
    static void ExpectFault(const Task<Ref<Transform>>& task, const std::string& text) {
        EXPECT_THAT([&] { task.Result(); }, ThrowsMessage<Expected>(HasSubstr(text)));
    }

    static constexpr Vector3 Place{1, 2, 3};
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    Ref<SceneObject> host;
};

TEST_F(ParticleEmitterPoolTest, AllFormsPlayOneInstanceThatIsLoadedOnce) {
    const Quaternion left = Quaternion::FromEuler({0, -90, 0});
    const Quaternion right = Quaternion::FromEuler({0, 90, 0});
    host->GetTransform()->SetPosition({7, 7, 7});
    AddEffect("hit");

    const Ref<Transform> instance = Pool().EmitEffectAsync("hit", Place, left, 2).Result();
    // From here on the pool has no loader, so the remaining requests can only succeed through the
    // cached instance.
    Pool().SetAssetLoader(nullptr);
    EXPECT_EQ(Pool().EmitEffectAsync("hit", Place, 3).Result(), instance);
    // The form without a rotation leaves the one from the earlier request in place.
    EXPECT_THAT(instance->Rotation(), TurnsLike(left));
    Pool().EmitEffect("hit", Place, right, 4);
    Pool().EmitEffect("hit", Place, 5);

    EXPECT_THAT(instance->Rotation(), TurnsLike(right));
    EXPECT_EQ(instance->Parent(), host->GetTransform());
    // The host stands at (7, 7, 7), yet its child stays at the world's origin.
    EXPECT_EQ(instance->Position(), Vector3{});
    EXPECT_EQ(loader->Requests, Lines{"hit"});
    std::vector<float> sizes;
    for (const Particle& particle : instance->Owner()->GetComponent<ParticleSystem>()->Particles()) {
        EXPECT_EQ(particle.Position, Place);
        sizes.push_back(particle.Size.x);
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3, 4, 5));
}

TEST_F(ParticleEmitterPoolTest, OverlappingLoadsShareTheInstanceOfTheFirstToFinish) {
    int clones = 0;
    const Ref<SceneObject> saved = AddEffect("hit");
    saved->SetActive(true);
    Probe::AddTo(saved, "create", [&](Probe&) { ++clones; });
    loader->AnswersLater = true;
    std::string path = "hit";
    const auto first = Pool().EmitEffectAsync(path, Place);
    const auto second = Pool().EmitEffectAsync(path, Place);
    // The requests are still waiting, so they must have their own copy of the path to find the
    // instance under it later.
    path = "the caller's text does not last";

    // The second request is answered first and creates the instance. The first then finds it
    // instead of cloning again. With the extra Play below this makes three plays of one clone.
    loader->Answer(1);
    EXPECT_FALSE(first.IsCompleted());
    loader->Answer(0);

    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Plays(Play("hit")), 3U);
    EXPECT_EQ(clones, 1);
}

TEST_F(ParticleEmitterPoolTest, ALoadKeepsItsLoaderAlive) {
    AddEffect("hit");
    loader->AnswersLater = true;
    const Task<> preload = Pool().PreloadEffect("hit");
    // The fixture gives up its reference here and the pool does so next, which leaves the pending
    // load as the only owner.
    const std::weak_ptr<FakeLoader> former = std::exchange(loader, nullptr);

    Pool().SetAssetLoader(nullptr);

    ASSERT_FALSE(former.expired());
    // The lock holds the loader only for this statement, so the loader can be gone once the load
    // has ended.
    former.lock()->Answer();
    EXPECT_EQ(preload.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(former.expired());
}

TEST_F(ParticleEmitterPoolTest, APathWithoutAnEffectFailsAnEmissionButNotAPreloadAndLeavesNothing) {
    DestroyImmediate(AddEffect("destroyed template"));
    loader->AddTemplate("emitter on a child")->CreateChild("child")->AddComponent<ParticleEffectsEmitter>();
    const Ref<SceneObject> shortLived = AddEffect("destroys itself");
    // Switched on, so that the hook runs as soon as the clone exists.
    shortLived->SetActive(true);
    Probe::AddTo(shortLived, "create", [](Probe& probe) { DestroyImmediate(probe.Owner()); });

    for (const std::string path : {"missing", "destroyed template", "emitter on a child", "destroys itself"}) {
        SCOPED_TRACE(path);
        loader->Requests.clear();
        EXPECT_EQ(Pool().PreloadEffect(path).Status(), TaskStatus::Succeeded);
        ExpectFault<NullReferenceError>(Pool().EmitEffectAsync(path, Place), path);

        // Two requests for the same path mean that a failure is not remembered, and a later
        // request tries the loader again.
        EXPECT_EQ(loader->Requests, (Lines{path, path}));
        EXPECT_THAT(world->Roots(), ElementsAre(host));
        EXPECT_EQ(host->GetTransform()->ChildCount(), 0);
    }
}

TEST_F(ParticleEmitterPoolTest, FaultsReachTheAwaiterOrTheUnobservedErrors) {
    ExpectFault<std::runtime_error>(Pool().EmitEffectAsync(FakeLoader::BrokenPath, Place), FakeLoader::BrokenPath);
    ExpectFault<ArgumentError>(Pool().EmitEffectAsync(std::nullopt, Place), "absent");
    EXPECT_THROW(Pool().PreloadEffect(FakeLoader::BrokenPath).Result(), std::runtime_error);

    // These calls return no task, so their errors arrive in the log. They have to be taken below,
    // or the fixture would fail the test.
    Pool().EmitEffect(FakeLoader::BrokenPath, Place, Quaternion{});
    Pool().SetAssetLoader(nullptr);
    Pool().EmitEffect("hit", Place);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unobserved task error: broken", HasSubstr("no AssetLoader")));
}

TEST_F(ParticleEmitterPoolTest, ADestroyedInstanceStaysCachedAndDoesNotStopTheSweep) {
    AddEffect("lost", 0.25f);
    AddEffect("hit", 0.25f);
    DestroyImmediate(Play("lost"));
    // Played after the destroyed one, so the sweep has to get past "lost" to reach it.
    const Ref<SceneObject> hit = Play("hit");

    Step();

    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_EQ(Pool().PreloadEffect("lost").Status(), TaskStatus::Succeeded);
    ExpectFault<DestroyedObjectError>(Pool().EmitEffectAsync("lost", Place), "lost");
    // The destroyed instance still counts as loaded: the preload succeeds without asking the
    // loader again, and the emission fails.
    EXPECT_EQ(loader->Requests, (Lines{"lost", "hit"}));
}

TEST_F(ParticleEmitterPoolTest, ALoadThatOutlivesThePoolClonesNothing) {
    const Ref<SceneObject> saved = AddEffect("hit");
    // The hook would run during a cloning, so any clone made after the pool is gone is reported.
    saved->SetActive(true);
    Probe::AddTo(saved, "create", [](Probe&) { ADD_FAILURE() << "cloned"; });
    loader->AnswersLater = true;
    const Task<> preload = Pool().PreloadEffect("hit");
    const auto emission = Pool().EmitEffectAsync("hit", Place);

    DestroyImmediate(host);
    loader->Answer(1);
    loader->Answer(0);

    EXPECT_EQ(preload.Status(), TaskStatus::Succeeded);
    ExpectFault<NullReferenceError>(emission, "hit");
}

TEST_F(ParticleEmitterPoolTest, AHookThatDestroysThePoolEndsTheRequestAndLeavesNothing) {
    const Ref<SceneObject> saved = AddEffect("hit");
    Probe::AddTo(saved, "enable", [this](Probe&) { DestroyImmediate(host); });

    // The template is off, so preloading does not run the hook. It first runs when the emission
    // switches the instance on, and the request then ends with the destroyed instance rather than
    // with a missing effect.
    Pool().PreloadEffect("hit").Result();
    ExpectFault<DestroyedObjectError>(Pool().EmitEffectAsync("hit", Place), "the effect 'hit'");
    EXPECT_TRUE(world->Roots().empty());

    // Now the hook runs during the cloning, before the instance is the pool's child.
    saved->SetActive(true);
    NewPool();
    ExpectFault<NullReferenceError>(Pool().EmitEffectAsync("hit", Place), "hit");
    EXPECT_TRUE(world->Roots().empty());
}

TEST_F(ParticleEmitterPoolTest, ARequestFromTheClonesOwnHookStillLeavesOneInstance) {
    const Ref<SceneObject> saved = AddEffect("hit");
    saved->SetActive(true);
    bool requested = false;
    // The hook runs while the outer request is still cloning, so the inner one comes before that
    // request has finished. Both plays must end up on the same instance, and no second one may
    // remain.
    Probe::AddTo(saved, "create", [&](Probe&) {
        if (!std::exchange(requested, true)) Pool().EmitEffect("hit", Place);
    });

    EXPECT_EQ(Plays(Play("hit")), 2U);
    EXPECT_EQ(world->FindComponents<ParticleEffectsEmitter>().size(), 1U);
}

TEST_F(ParticleEmitterPoolTest, ATemplateThatAlwaysRequestsItsOwnPathIsClonedOnce) {
    int clones = 0;
    const auto requestItself = [&](Probe& probe) {
        // The limit is only there to make a failure of what would overflow the stack.
        if (++clones < 10) Pool().EmitEffect(probe.Name(), Place);
    };
    const Ref<SceneObject> saved = AddEffect("hit");
    saved->SetActive(true);
    Probe::AddTo(saved, "enable", requestItself);
    // This template has no emitter, so its clone is discarded, and the destroy hook then asks for
    // the same path again.
    Probe::AddTo(loader->AddTemplate("no effect"), "destroy", requestItself);

    EXPECT_EQ(Plays(Play("hit")), 2U);
    Pool().PreloadEffect("no effect").Result();

    // One run of the hook for each template. The inner request for "no effect" fails and is
    // logged, while the preload around it succeeds.
    EXPECT_EQ(clones, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No effect could be loaded from 'no effect'")));
}

TEST_F(ParticleEmitterPoolTest, AnEffectStaysOnUntilTheStampOfItsLastRequest) {
    AddEffect("hit", 0.5f)->GetComponent<ParticleEffectsEmitter>()->MaxEmitRate = 1;
    // So that level time and game time differ.
    Step(8);
    world->RestartLevel();
    // Level time is now 1, the game having run 2 seconds longer. The first play sets the end to 1
    // + 0.5 = 1.5. The second, at 1.25, is dropped by the rate limit but still moves the end to
    // 1.75.
    Step(4);
    const Ref<SceneObject> hit = Play("hit");
    Step();
    Play("hit");
    EXPECT_EQ(Plays(hit), 1U) << "a request that the rate limit drops counts too";
    EXPECT_EQ(hit->GetComponent<ParticleEffectsEmitter>()->MaxDisableTime(), 1.75f);

    // This step reaches 1.5, the end set by the first request, and the effect must stay on. The
    // next one reaches 1.75 and switches it off.
    Step();
    EXPECT_TRUE(hit->ActiveSelf());
    Step();
    EXPECT_FALSE(hit->ActiveSelf());

    // Switched on by hand and not by a request, so the sweep leaves it alone although its time is
    // over.
    hit->SetActive(true);
    Step();
    EXPECT_TRUE(hit->ActiveSelf()) << "no longer listed";
}

TEST_F(ParticleEmitterPoolTest, AnEffectThatIsAlreadyOnIsNotSweptUntilAnEmissionSwitchesItOn) {
    // The clone is on from the start, so the first emission does not switch it on and the sweep
    // does not know it. It is still on after 1 second, in spite of a life of 0.25.
    AddEffect("hit", 0.25f)->SetActive(true);
    const Ref<SceneObject> hit = Play("hit");
    Step(4);
    EXPECT_TRUE(hit->ActiveSelf());

    // The second round lists it a second time.
    for (int round = 0; round < 2; ++round) {
        // Preloading a cached effect switches it off. The next play therefore has to switch it on,
        // which puts it under the sweep.
        Pool().PreloadEffect("hit").Result();
        EXPECT_FALSE(hit->ActiveSelf());
        EXPECT_TRUE(Play("hit")->ActiveSelf());
    }
    Step();
    EXPECT_FALSE(hit->ActiveSelf());
}

TEST_F(ParticleEmitterPoolTest, ALevelRestartEndsWhatWasLastEmittedBeforeIt) {
    AddEffect("endless", 0);
    AddEffect("negative", -1);
    AddEffect("long", 100);
    AddEffect("renewed", 0);
    AddEffect("extended", 0.25f);
    for (const char* path : {"endless", "negative", "long", "renewed"}) Play(path);
    // An end set directly replaces the one from the life time, which would have been over after a
    // single step.
    Play("extended")->GetComponent<ParticleEffectsEmitter>()->SetMaxDisableTime(1000);
    const auto switchedOn = [this] {
        Lines names;
        for (const auto& effect : world->FindComponents<ParticleEffectsEmitter>()) names.push_back(effect->Name());
        return names;
    };
    Step(8);
    // After 2 seconds all five are on: a life time of zero or less has no end within the level,
    // and the other two end much later.
    EXPECT_EQ(switchedOn(), (Lines{"endless", "negative", "long", "renewed", "extended"}));

    world->RestartLevel();
    Play("renewed");
    Step();
    // The restart ends even the effects whose own end was far off or absent. Only the one
    // requested again in the new level stays.
    EXPECT_EQ(switchedOn(), Lines{"renewed"});
}

TEST_F(ParticleEmitterPoolTest, WhatADisableHookEmitsWaitsForTheNextSweep) {
    // So short that it is over in the frame it starts in.
    const float instant = std::numeric_limits<float>::min();
    AddEffect("smoke", instant);
    Probe::AddTo(AddEffect("echo", instant), "disable", [](Probe& probe) {
        // A hook also runs when its object goes down with the world. The object itself is then
        // still set to active, which tells this case from a sweep.
        if (probe.Owner()->ActiveSelf()) return; // The world is ending.
        Pool().EmitEffect("echo", Place);
        Pool().EmitEffect("smoke", Place);
    });
    const Ref<SceneObject> smoke = Play("smoke");
    const Ref<SceneObject> echo = Play("echo");

    // The sweep switches both off, and the hook of "echo" at once requests both again. Their time
    // is over already, but this sweep must not take them again, or it would go on without end.
    Step();
    EXPECT_EQ(Plays(echo), 2U);
    EXPECT_TRUE(smoke->ActiveSelf());

    Step();
    EXPECT_EQ(Plays(echo), 3U);
    EXPECT_TRUE(echo->ActiveSelf());
}

TEST_F(ParticleEmitterPoolTest, ADisableHookMayDestroyThePoolDuringTheSweep) {
    Probe::AddTo(AddEffect("first", 0.25f), "disable", [this](Probe&) { DestroyImmediate(host); });
    AddEffect("second", 0.25f);
    Play("first");
    const Ref<SceneObject> second = Play("second");

    Step();

    // The second instance is a child of the host and is destroyed with it, while the sweep is
    // still in the hook of the first.
    EXPECT_FALSE(IsAlive(second));
}

TEST_F(ParticleEmitterPoolTest, WarmPlayAllocatesNothing) {
    if (!CanCountAllocations) GTEST_SKIP();
    // Long enough that building a string from it needs memory, so a hidden copy of the path would
    // be counted.
    const char* const path = "Effects/A path too long to fit inside a string object";
    AddEffect(path, 0.5f)->GetComponent<ParticleSystem>()->StartSize = {1, Curve{{{0, 1}, {1, 2}}}};
    const Ref<SceneObject> instance = Play(path);
    const auto cycle = [&] {
        Pool().PreloadEffect(path).Forget();
        Pool().EmitEffect(path, Place);
        Pool().EmitEffect(path, Place, Quaternion{}, 2);
        // Two steps last 0.5 seconds, the life of the effect, so each cycle also covers the sweep
        // and switching on again.
        Step(2);
    };
    // The first cycle may still allocate, as buffers grow to the size they need.
    cycle();

    for (int round = 0; round < 10; ++round) EXPECT_EQ(AllocationsDuring(cycle), 0U);
    EXPECT_FALSE(instance->ActiveSelf());
    // One play at first, then two in each of eleven cycles: 1 + 2 * 11 = 23.
    EXPECT_EQ(Plays(instance), 23U);
}

TEST_F(ParticleEmitterPoolTest, SwitchingAListedEffectOffAndOnDoesNotGrowTheList) {
    if (!CanCountAllocations) GTEST_SKIP();
    AddEffect("aura");
    // There is no step in between, so no sweep could shorten the list. If it gained an entry with
    // each round, it would have to allocate at some point in the hundred rounds.
    const auto cycle = [] { Play("aura")->SetActive(false); };
    cycle();
    cycle();

    for (int round = 0; round < 100; ++round) ASSERT_EQ(AllocationsDuring(cycle), 0U);
}

} // namespace
} // namespace Tessvane::Testing
