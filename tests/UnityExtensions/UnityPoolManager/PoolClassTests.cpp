/*
 * Checks what pools do to their objects on creation, take, return and disposal, and which
 * listeners and hooks run on the way. The parameterised tests run once for each kind of store and
 * start from an initialised pool with nothing in it; the last two build their pools in a bare
 * world to reach the state before initialisation. In both stores the object returned last is taken
 * first, and many expectations rest on that order. Destroy takes effect only when the world steps,
 * so Step comes before a look at what is gone.
 */
#include "UnityExtensions/UnityPoolManager/CustomObjectPool.h"

#include "PoolFixture.h"
#include "Support/Probe.h"

#include <array>

namespace Tessvane::Testing {
namespace {

class PoolClassTest : public WorldTest, public testing::WithParamInterface<PoolType> {
protected:
    // The body runs after the member initialisers below, so prefab and root already exist.
    PoolClassTest() { pool.InitializePool(prefab, root, 10, 0, GetParam()); }

    // Initialises the pool again, on top of the constructor's call. Listeners join those of
    // earlier calls, and since no counts are passed, a preload follows PreloadInPool.
    void Listen(const UnityGameObjectPool::Listener& created, const UnityGameObjectPool::Listener& taken,
                const UnityGameObjectPool::Listener& returned) {
        pool.InitializePool(prefab, root, created, taken, returned, GetParam());
    }

    Ref<Transform> prefab = world->CreateTemplate("arrow")->GetTransform();
    Ref<Transform> root = world->CreateObject("root")->GetTransform();
    UnityGameObjectPool pool;
};

INSTANTIATE_TEST_SUITE_P(BothStores, PoolClassTest, testing::Values(PoolType::Stack, PoolType::LinkedList));

TEST_P(PoolClassTest, ANewCloneKeepsItsLocalPoseAndAReturnedOneItsWorldPose) {
    prefab->SetLocalPosition({1, 0, 0});
    prefab->Owner()->SetActive(false);
    prefab->Owner()->CreateChild("tip");
    root->SetLocalPosition({10, 0, 0});
    pool.ChangeLayerFollowPool = true;
    pool.PoolLayer = 5;

    const Ref<Transform> clone = pool.GetFromPool();
    EXPECT_TRUE(clone->Owner()->ActiveInHierarchy());
    // The clone keeps its local (1, 0, 0) under the root at (10, 0, 0), which makes 11 in the
    // world.
    EXPECT_EQ(clone->Position(), (Vector3{11, 0, 0}));
    EXPECT_EQ(clone->Find("tip")->Owner()->Layer(), 5);

    clone->SetParent(nullptr, KeepPose::Local);
    clone->Owner()->SetLayer(1);
    pool.ReturnToPool(clone);
    EXPECT_FALSE(clone->Owner()->ActiveSelf());
    // Detached with its local pose, the clone stood at 1 in the world. The return keeps that, so
    // its local position becomes 1 - 10 = -9.
    EXPECT_EQ(clone->LocalPosition(), (Vector3{-9, 0, 0}));
    EXPECT_EQ(pool.GetFromPool()->Owner()->Layer(), 1);
}

TEST_P(PoolClassTest, ACloneKeepsItsTemplatesLayerUnlessItIsToFollowThePool) {
    prefab->Owner()->SetLayer(3);
    pool.PoolLayer = 5;
    EXPECT_EQ(pool.GetFromPool()->Owner()->Layer(), 3);
}

TEST_P(PoolClassTest, ListenersAddUpAndSeeThePreload) {
    std::string events;
    std::vector<Ref<Transform>> made;
    const auto returned = [&](const Ref<Transform>& clone) { events += clone->Owner()->ActiveSelf() ? "?" : "r"; };
    Listen(nullptr, nullptr, returned);
    pool.PreloadInPool = 2;

    Listen(
        [&](const Ref<Transform>& clone) {
            events += 'c';
            made.push_back(clone);
        },
        [&](const Ref<Transform>& clone) { events += clone->Owner()->ActiveSelf() ? 't' : '?'; }, returned);

    // The preload takes both clones before it returns either, otherwise the second take would
    // reuse the first clone and log one 'c' only. Each return logs "rr" because the same listener
    // was added twice.
    EXPECT_EQ(events, "ctctrrrr");
    EXPECT_EQ(pool.GetFromPool(), made.at(1));
    EXPECT_EQ(pool.GetFromPool(), made.at(0));
    EXPECT_EQ(events, "ctctrrrrtt");
}

TEST_P(PoolClassTest, ASecondInitializeKeepsTheStoreAndItHoldsTenThousandAtMost) {
    const Ref<Transform> first = pool.GetFromPool();
    pool.ReturnToPool(first);

    // A first initialise refuses -1, but here the store exists already. The preload reuses the one
    // stored clone and makes 10'001 more, hence 10'002 children. When they go back, the last two
    // find the store full and are destroyed at the next step.
    pool.InitializePool(prefab, root, -1, 10'002, PoolType{7});
    EXPECT_EQ(root->ChildCount(), 10'002);
    Step();

    EXPECT_EQ(root->ChildCount(), 10'000);
    EXPECT_TRUE(IsAlive(first));
    EXPECT_EQ(pool.PoolType(), PoolType{7});
}

TEST_P(PoolClassTest, DisposeDestroysOnlyTheInactiveAndLeavesThePoolUsable) {
    const std::array clones{pool.GetFromPool(), pool.GetFromPool(), pool.GetFromPool()};
    pool.ReturnToPool(clones[0]);
    pool.ReturnToPool(clones[1]);
    DestroyImmediate(clones[0]);

    pool.Dispose();
    EXPECT_TRUE(IsAlive(clones[1]));
    Step();

    EXPECT_FALSE(IsAlive(clones[1]));
    pool.ReturnToPool(clones[2]);
    EXPECT_EQ(pool.GetFromPool(), clones[2]);
}

TEST_P(PoolClassTest, NothingDestroyedOrAboutToBeIsHandedOut) {
    const std::array clones{pool.GetFromPool(), pool.GetFromPool(), pool.GetFromPool(), pool.GetFromPool()};
    DestroyImmediate(clones[1]);
    // The dead clone among these and the null below are ignored without a fault.
    for (const Ref<Transform>& clone : clones) pool.ReturnToPool(clone);
    pool.ReturnToPool(nullptr);
    DestroyImmediate(clones[2]);
    Destroy(clones[3]->Owner());

    // Clones 3 and 2 were stored after 0 but are passed over, 2 because it is dead and 3 because
    // its destruction is pending.
    EXPECT_EQ(pool.GetFromPool(), clones[0]);

    Listen(
        nullptr, [](const Ref<Transform>& clone) { DestroyImmediate(clone); }, nullptr);
    // The clone dies after the pool has chosen it, so the take must also notice a death caused by
    // its own listeners.
    EXPECT_THROW((void)pool.GetFromPool(), DestroyedObjectError);
}

TEST_P(PoolClassTest, AnObjectThatThePoolHasCannotBeReturnedAgain) {
    int refusals = 0;
    const auto returnAgain = [&](const Ref<Transform>& clone) {
        EXPECT_THROW(pool.ReturnToPool(clone), InvalidOperationError);
        ++refusals;
    };
    Listen(returnAgain, returnAgain, returnAgain);
    Probe::AddTo(prefab->Owner(), "create", [&](Probe& probe) { returnAgain(probe.GetTransform()); });

    const Ref<Transform> clone = pool.GetFromPool();
    pool.ReturnToPool(clone);
    returnAgain(clone);

    // The five are the create hook, the created, taken and returned listeners, and the call after
    // the return. The pool therefore counts an object as its own throughout a take or a return,
    // not just while it is stored.
    EXPECT_EQ(refusals, 5);
    EXPECT_EQ(pool.GetFromPool(), clone);
    EXPECT_NE(pool.GetFromPool(), clone);
}

TEST_P(PoolClassTest, AfterAFaultInAStepThePoolDoesNotHoldTheObject) {
    bool failing = false;
    const auto fail = [&](const Ref<Transform>& /*clone*/) {
        // Clearing the flag while reading it limits the fault to one call, so the steps that
        // follow can succeed.
        if (std::exchange(failing, false)) throw std::runtime_error("listener");
    };
    Listen(nullptr, fail, fail);
    const Ref<Transform> clone = pool.GetFromPool();

    failing = true;
    EXPECT_THROW(pool.ReturnToPool(clone), std::runtime_error);
    EXPECT_NE(pool.GetFromPool(), clone);

    pool.ReturnToPool(clone);
    failing = true;
    // The clone was returned last, so it is the one that this take removes before failing.
    // Afterwards it is neither handed out nor refused when it comes back.
    EXPECT_THROW((void)pool.GetFromPool(), std::runtime_error);
    EXPECT_NE(pool.GetFromPool(), clone);
    EXPECT_NO_THROW(pool.ReturnToPool(clone));
}

TEST_P(PoolClassTest, ATakeUnderADestroyedRootFaultsAndLeavesNoCloneBehind) {
    DestroyImmediate(root);

    EXPECT_THROW(static_cast<void>(pool.GetFromPool()), DestroyedObjectError);
    Step();

    EXPECT_TRUE(world->Roots().empty());
}

TEST_P(PoolClassTest, ATypedPoolTellsItsComponentsOfReturnAndDestructionOnly) {
    UnityPoolableObjectPool<Piece> pieces;
    pieces.InitializePool(prefab->Owner()->AddComponent<Knight>(), root, 10, 0, GetParam());
    const std::array taken{pieces.GetFromPool(), pieces.GetFromPool()};
    for (const Ref<Piece>& piece : taken) pieces.ReturnToPool(piece);

    const Ref<Piece> doomed = pieces.GetFromPool();
    pieces.ReturnToPool(doomed);
    Destroy(doomed->GetTransform());
    // The doomed piece was returned last, but its pending destruction makes the pool go on to
    // taken[0].
    EXPECT_EQ(pieces.GetFromPool(), taken[0]);
    pieces.ReturnToPool(taken[0]);
    const Ref<Piece> spare = Clone(prefab->Owner())->GetComponent<Piece>();
    pieces.ReturnToPool(spare);

    taken[0]->OnDisposed = [] { throw std::runtime_error("dispose"); };
    EXPECT_THROW(pieces.Dispose(), std::runtime_error);
    // A fault in one component must not block a later Dispose. The calls noted by spare show that
    // it is still disposed of once, not twice.
    pieces.Dispose();
    Step();

    EXPECT_EQ(spare->Calls, "reset+dispose-");
    EXPECT_FALSE(IsAlive(spare->Owner()));
    EXPECT_EQ(&pieces.PooledObjectType(), &ClassOf<Piece>());
}

struct Event : IPoolableObject {
    void InitializeOnCreate() override { Log::Info("create"); }
    void DisposeOnDestroy() override { Log::Info("dispose"); }
    void ResetOnReturn() override { Log::Info("reset"); }
    void InitOnTakeFromPool() override { Log::Info("take"); }
};

TEST_P(PoolClassTest, APlainPoolReusesItsObjectsAndDisposesOfThoseBeyondItsLimit) {
    CustomObjectPool<Event> events(0, GetParam());
    std::unique_ptr<Event> event = events.GetFromPool();
    const Event* address = event.get();
    events.ReturnToPool(std::move(event));
    events.ReturnToPool(nullptr);
    event = events.GetFromPool();
    EXPECT_EQ(event.get(), address);
    // There is no "take" line, as this pool does not call InitOnTakeFromPool, and returning null
    // logs nothing.
    EXPECT_EQ(TakeInfos(), (Lines{"create", "reset"}));

    for (int count = 0; count < 10'000; ++count) events.ReturnToPool(std::make_unique<Event>());
    EXPECT_EQ(TakeInfos(), Lines(10'000, "reset"));
    // The store is full with 10'000 objects, so this one is reset as usual and then disposed of at
    // once.
    events.ReturnToPool(std::move(event));
    EXPECT_EQ(TakeInfos(), (Lines{"reset", "dispose"}));
    events.Dispose();
    EXPECT_EQ(TakeInfos(), Lines(10'000, "dispose"));
}

using PoolSetUpTest = WorldTest;

TEST_F(PoolSetUpTest, APoolIsUnusableUntilAnInitializeSucceeds) {
    const Ref<Transform> prefab = world->CreateTemplate("arrow")->GetTransform();
    UnityGameObjectPool pool;
    EXPECT_THROW(pool.InitializePool(prefab, nullptr, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(CustomObjectPool<Event>(-1), ArgumentOutOfRangeError);
    EXPECT_THROW((void)pool.GetFromPool(), InvalidOperationError);
    // An initialised pool ignores null, but here the missing initialisation is reported first.
    EXPECT_THROW(pool.ReturnToPool(nullptr), InvalidOperationError);
    EXPECT_THROW(pool.Dispose(), InvalidOperationError);

    pool.InitializePool(prefab, nullptr, INT32_MAX);
    EXPECT_TRUE(IsNull(pool.GetFromPool()->Parent()));
}

struct Armoury : Component {
    std::vector<UnityGameObjectPool> Pools;
    static void Describe(Fields<Armoury, Component>& fields) { fields.Saved("Pools", &Armoury::Pools); }
};

TEST_F(PoolSetUpTest, AnEmbeddedPoolIsClonedWithItsSettingsButNotItsState) {
    const Ref<Armoury> armoury = world->CreateObject("armoury")->AddComponent<Armoury>();
    UnityGameObjectPool& pool = armoury->Pools.emplace_back();
    pool.PreloadInPool = 1;
    pool.PredictPoolSize = 2;
    pool.ChangeLayerFollowPool = true;
    pool.PoolLayer = 3;
    pool.InitializePool(world->CreateTemplate("arrow")->GetTransform(), nullptr);

    // Cloning the component carries over the four settings but no store, so the copy has to be
    // initialised before use.
    UnityGameObjectPool& copy = Clone(armoury)->Pools.at(0);

    EXPECT_EQ(std::tuple(copy.PreloadInPool, copy.PredictPoolSize, copy.ChangeLayerFollowPool, copy.PoolLayer),
              std::tuple(1, 2, true, 3));
    EXPECT_THROW((void)copy.GetFromPool(), InvalidOperationError);
}

} // namespace
} // namespace Tessvane::Testing
