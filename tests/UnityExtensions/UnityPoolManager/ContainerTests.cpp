/*
 * Covers the pool container from the first load of a path to its own destruction: spawning,
 * returning, typed pools, preloading and failures. A request asks the fake loader for a template
 * when the path has no pool yet, then takes a parked clone or makes a new one; a return parks the
 * clone under `root`. With `AnswersLater` set, the loader holds its answers until the test
 * releases them, which lets requests overlap or outlive the container. Reported errors are
 * collected and compared by `TakeErrors`.
 */
#include "Platform/Editor/Inspector.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"

#include "PoolFixture.h"
#include "Support/Allocations.h"
#include "Support/Matchers.h"
#include "Support/Probe.h"

namespace Tessvane::Testing {
namespace {

using ContainerTest = PoolFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(ContainerTest, EachFormSetsItsOwnPartOfThePose) {
    const Vector3 saved{0, 5, 0};
    const Quaternion savedTurn = Quaternion::FromEuler({30, 0, 0});
    // Forms that take no position or rotation must fall back to these template values in world
    // space, whatever the parent's pose.
    arrow->GetTransform()->SetLocalPosition(saved);
    arrow->GetTransform()->SetLocalRotation(savedTurn);
    const Ref<Transform> parent = NewParent();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::FromEuler({0, 90, 0}));
    parent->SetLocalScale({2, 2, 2});
    // A destroyed parent is treated as no parent, so that clone ends up under `root`.
    const Ref<Transform> deadParent = NewParent();
    DestroyImmediate(deadParent);
    const Vector3 at{1, 2, 3};
    const Quaternion turn = Quaternion::FromEuler({0, 0, 45});
    Ref<Transform> calledBack;
    // Runs before the table is built, because the table copies `calledBack`. The loader answers at
    // once here, so the callback has fired by then.
    container->SpawnGameObjectFromPoolAsync(
        "arrow", [&](const Ref<Transform>& clone) { calledBack = clone; }, parent);

    UnityObjectPoolContainer& pools = *container;
    const struct {
        Ref<Transform> Clone, Parent;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 LocalScale;
    } cases[] = {
        {pools.SpawnGameObjectFromPoolAsync("arrow").Result(), root, saved, savedTurn, {1, 1, 1}},
        {pools.SpawnGameObjectFromPoolAsync("arrow", 3, parent).Result(), parent, saved, savedTurn, {3, 3, 3}},
        {pools.SpawnGameObjectFromPoolAsync("arrow", at, turn, 3, parent).Result(), parent, at, turn, {3, 3, 3}},
        {pools.SpawnGameObjectFromPoolAsync("arrow", at, 3, parent).Result(), parent, at, savedTurn, {3, 3, 3}},
        {pools.SpawnGameObjectFromPoolAsync("arrow", at, 3, deadParent).Result(), root, at, savedTurn, {3, 3, 3}},
        {pools.SpawnGameObjectFromPoolAsync("arrow", at, {4, 5, 6}, parent).Result(), parent, at, savedTurn, {4, 5, 6}},
        {calledBack, parent, saved, savedTurn, {0.5f, 0.5f, 0.5f}},
        {registry.SpawnGameObjectFromPoolAsync("arrow").Result(), root, saved, savedTurn, {1, 1, 1}},
        {registry.SpawnGameObjectFromPoolAsync("arrow", 3).Result(), root, saved, savedTurn, {3, 3, 3}},
        {registry.SpawnGameObjectFromPoolAsync("arrow", at, {4, 5, 6}).Result(), root, at, savedTurn, {4, 5, 6}},
    };
    for (const auto& spawned : cases) {
        SCOPED_TRACE(&spawned - cases);
        EXPECT_EQ(spawned.Clone->Parent(), spawned.Parent);
        EXPECT_THAT(spawned.Clone->Position(), IsNear(spawned.Position));
        EXPECT_THAT(spawned.Clone->Rotation(), TurnsLike(spawned.Rotation));
        EXPECT_THAT(spawned.Clone->LocalScale(), IsNear(spawned.LocalScale));
    }
    // All the spawns share one pool, so the template was loaded once.
    EXPECT_EQ(loader->Requests, Lines{"arrow"});
}

TEST_F(ContainerTest, ACloneGetsItsRotationUnderAMirrorWhateverItsLastUseLeft) {
    const Ref<Transform> mirror = NewParent();
    mirror->SetLocalScale({-1, 1, 1});
    const Quaternion turn = Quaternion::FromEuler({10, 70, 30});
    // Parks the clone with a mirrored z scale, a leftover that must have no bearing on the
    // rotation of the next spawn.
    container->ReturnGameObjectToPool(container->SpawnGameObjectFromPoolAsync("arrow", {}, {1, 1, -1}).Result());

    const Ref<Transform> clone = container->SpawnGameObjectFromPoolAsync("arrow", {}, turn, 2, mirror).Result();

    EXPECT_THAT(clone->Rotation(), TurnsLike(turn));
    // The mirror's (-1, 1, 1) times the requested 2.
    EXPECT_THAT(clone->WorldScale(), IsNear(Vector3{-2, 2, 2}));
}

TEST_F(ContainerTest, OverlappingFirstRequestsShareOnePool) {
    loader->AnswersLater = true;
    const auto first = container->SpawnGameObjectFromPoolAsync("arrow");
    const auto second = container->SpawnGameObjectFromPoolAsync("arrow");
    EXPECT_EQ(root->ChildCount(), 0);

    // Answers the second request first, so that one creates the pool, and its clone is parked
    // again before the first request gets its answer.
    loader->Answer(1);
    container->ReturnGameObjectToPool(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    // With the assets gone, the first request can succeed only through the pool that now exists.
    // It therefore receives the parked clone, the same one the second request had.
    loader->Assets.clear();
    loader->Answer();

    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(loader->Requests.size(), 2U);
}

TEST_F(ContainerTest, ARequestOutlivesItsPathAndItsCallback) {
    loader->AnswersLater = true;
    // Fifty characters exceed the usual small-string buffer, so the temporary path below owns heap
    // memory that is freed when the call returns. A request that merely viewed it would later read
    // freed memory.
    const std::string path(50, 'x');
    Lines heard;
    container->SpawnGameObjectFromPoolAsync(std::string(path), [&heard, kept = path](const Ref<Transform>& clone) {
        if (IsNull(clone)) heard.push_back(kept);
    });
    loader->AnswerAll();

    EXPECT_EQ(heard, Lines{path});
    EXPECT_EQ(TakeErrors(), Lines{"Spawn GameObject " + path + " failed !"});
}

TEST_F(ContainerTest, ASpawnNeedsNoCallback) {
    arrow->AddComponent<Piece>();
    container->SpawnGameObjectFromPoolAsync("arrow", SpawnCallback<Transform>());
    container->SpawnFromPoolAsync<Piece>("arrow", nullptr);
    // One clone comes from the plain pool and one from the typed pool.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(TakeErrors(), Lines{});
}

TEST_F(ContainerTest, AFailedLoadLeavesNoPoolBehind) {
    // Paths are case-sensitive, so this one is unknown although "arrow" exists. The failure is not
    // remembered: once a template is added, the same path works.
    EXPECT_TRUE(IsNull(container->SpawnGameObjectFromPoolAsync("Arrow", 2).Result()));
    EXPECT_EQ(TakeErrors(), Lines{"Spawn GameObject Arrow failed !"});
    loader->AddTemplate("Arrow");
    EXPECT_TRUE(IsAlive(Spawn("Arrow")));

    EXPECT_THAT([&] { Spawn("broken"); }, ThrowsMessage<std::runtime_error>("broken"));
    // When the loader throws, the callback is not called at all; when it finds nothing, as in the
    // test before, the callback receives null. The exception stays in a task that nobody observes.
    container->SpawnGameObjectFromPoolAsync("broken", [](const Ref<Transform>& /*clone*/) { FAIL(); });
    container->SpawnFromPoolAsync<Piece>("broken", [](const Ref<Piece>& /*piece*/) { FAIL(); });
    EXPECT_EQ(TakeErrors(), Lines(2, "Unobserved task error: broken"));
}

TEST_F(ContainerTest, AnAbsentPathOrLoaderFaultsTheTaskAndNotTheCall) {
    // The calls return normally and `Result()` throws. The path is checked before the loader is
    // asked, so no request is recorded.
    const auto spawn = container->SpawnGameObjectFromPoolAsync(std::nullopt, 1);
    const auto typed = container->SpawnFromPoolAsync<Piece>(static_cast<const char*>(nullptr));
    const auto preload = container->PreloadGameObjectFromPoolAsync(std::nullopt, 1);
    EXPECT_THROW(spawn.Result(), ArgumentError);
    EXPECT_THROW(typed.Result(), ArgumentError);
    EXPECT_THROW(preload.Result(), ArgumentError);
    EXPECT_TRUE(loader->Requests.empty());

    // Creates the pool first. Without a loader, a known path is still served from its pool, and
    // just a new path faults.
    Spawn();
    container->SetAssetLoader(nullptr);
    EXPECT_TRUE(IsAlive(Spawn()));
    EXPECT_THAT([&] { Spawn("other"); }, ThrowsMessage<InvalidOperationError>(HasSubstr("AssetLoader")));
}

TEST_F(ContainerTest, ARefusedParentFaultsTheRequestAndTheCloneGoesBack) {
    const Ref<Transform> stale = Spawn();
    container->ReturnGameObjectToPool(stale);

    // The pool offers `stale` itself, which cannot become its own parent. The request faults, yet
    // the clone must go back to the pool, as the next spawn shows.
    EXPECT_THROW(SpawnUnder(stale), InvalidOperationError);

    EXPECT_EQ(Spawn(), stale);
}

TEST_F(ContainerTest, AParentThatIsBeingDestroyedCountsAsNone) {
    const Ref<Transform> parent = NewParent();
    Ref<Transform> clone;
    // The spawn runs inside the parent's destroy hook. A clone attached there would die with the
    // parent.
    Probe::AddTo(parent->Owner(), "destroy", [&](Probe& /*probe*/) { clone = SpawnUnder(parent); });
    DestroyImmediate(parent);
    EXPECT_EQ(clone->Parent(), root);
}

TEST_F(ContainerTest, OnlyWhatIsOutCanBeReturned) {
    const Ref<Transform> clone = SpawnUnder(NewParent());
    const Ref<Transform> destroyed = Spawn();
    DestroyImmediate(destroyed);

    // A container without a record of the clone reports an error and leaves it where it is.
    StartContainer("other")->ReturnGameObjectToPool(clone);
    EXPECT_FALSE(IsParked(clone));
    EXPECT_EQ(TakeErrors(), Lines{"GameObject arrow is not spawned from pool !"});

    // A destroyed clone still has its record, so its first return quietly clears that, and a null
    // return is ignored. Once the records are gone, returning either clone again is an error.
    for (const Ref<Transform>& returned : {clone, destroyed, Ref<Transform>()}) {
        container->ReturnGameObjectToPool(returned);
    }
    EXPECT_TRUE(IsParked(clone));
    EXPECT_EQ(TakeErrors(), Lines{});

    for (const Ref<Transform>& returned : {clone, destroyed}) container->ReturnGameObjectToPool(returned);
    EXPECT_EQ(TakeErrors(), Lines(2, "GameObject arrow is not spawned from pool !"));
}

TEST_F(ContainerTest, DestructionEmptiesThePoolsInTheOrderAddedAndForgetsWhatIsOut) {
    std::string order;
    const Ref<Transform> out = Spawn();
    // The paths are in neither ascending nor descending order, so "mzaq" can come only from the
    // order in which the pools were added.
    for (const char* path : {"m", "z", "a", "q"}) {
        Probe::AddTo(loader->AddTemplate(path), "destroy", [&](Probe& probe) { order += probe.Name(); });
        container->ReturnGameObjectToPool(Spawn(path));
    }

    // Destroys the component alone. `root` lives on, and so does the clone that is still out.
    DestroyImmediate(container);
    Step();

    EXPECT_EQ(order, "mzaq");
    EXPECT_EQ(allocator->TakenBack, 1);
    EXPECT_EQ(container->AssetLoader(), nullptr);
    // The destroyed container has forgotten the clone, so the return is refused and the clone
    // stays active. A spawn faults as well, since the loader has been given up.
    container->ReturnGameObjectToPool(out);
    EXPECT_TRUE(out->Owner()->ActiveInHierarchy());
    EXPECT_EQ(TakeErrors(), Lines{"GameObject arrow is not spawned from pool !"});
    EXPECT_THROW(Spawn(), InvalidOperationError);
}

TEST_F(ContainerTest, AFaultInTakingTheLoaderBackDoesNotStopTheDestruction) {
    const Ref<Transform> parked = Spawn();
    container->ReturnGameObjectToPool(parked);
    allocator->FaultsOnTakingBack = true;

    DestroyImmediate(container);
    Step();

    // The steps around the faulty one must still happen: parked clones are destroyed, the loader
    // is dropped and the registry entry goes. The fault itself is reported, not thrown at whoever
    // destroyed the container.
    EXPECT_FALSE(IsAlive(parked));
    EXPECT_EQ(container->AssetLoader(), nullptr);
    EXPECT_TRUE(IsNull(registry.GetPool("pools")));
    EXPECT_EQ(TakeErrors(), Lines{"Unhandled error: boom"});
}

TEST_F(ContainerTest, RequestsThatOutliveTheContainerEndQuietlyWithNothing) {
    arrow->AddComponent<Piece>();
    loader->AnswersLater = true;
    const auto spawn = container->SpawnGameObjectFromPoolAsync("arrow", 2);
    const auto typed = container->SpawnFromPoolAsync<Piece>("arrow");
    const auto preload = container->PreloadGameObjectFromPoolAsync("arrow", 3);

    DestroyImmediate(root);
    // Gives up the test's own handle too, so the pending requests have to cope without it when
    // their answers arrive.
    container = nullptr;
    loader->AnswerAll();

    EXPECT_TRUE(IsNull(spawn.Result()));
    EXPECT_TRUE(IsNull(typed.Result()));
    EXPECT_EQ(preload.Status(), TaskStatus::Succeeded);
    // No clone may be made for a container that is gone, as nothing would own it.
    EXPECT_TRUE(world->Roots().empty());
}

TEST_F(ContainerTest, RequestsWhileTheContainersObjectDiesLeaveNothingBehind) {
    arrow->AddComponent<Piece>();
    // Known to the loader but never spawned, so it has no pool, whereas "arrow" gets both of its
    // pools in the loop below. Together with a missing and a faulting path, this covers each
    // outcome of a lookup.
    loader->Assets["unloaded"] = arrow;
    const std::function<void()> ends[] = {[&] { Destroy(root); }, [&] { world->RestartLevel(); }};
    for (const auto& end : ends) {
        Spawn();
        container->SpawnFromPoolAsync<Piece>("arrow").Result();
        int requests = 0;
        // The hook runs while `root` is going down with its children. At that point each request
        // must end with null and without a fault, even for the broken path.
        Probe::AddTo(root->Owner()->CreateChild("unit"), "disable", [&](Probe& /*probe*/) {
            for (const char* path : {"arrow", "unloaded", "missing", FakeLoader::BrokenPath}) {
                EXPECT_TRUE(IsNull(Spawn(path)));
                EXPECT_TRUE(IsNull(container->SpawnFromPoolAsync<Piece>(path).Result()));
                container->PreloadGameObjectFromPoolAsync(path, 2).Result();
                // The dying `root` is the one object at the top level, so no clone was left beside
                // it.
                EXPECT_EQ(world->Roots().size(), 1U);
                ++requests;
            }
        });

        end();
        Step();

        // Confirms that the hook ran, and ran once; otherwise the checks inside it could be
        // skipped unnoticed.
        EXPECT_EQ(requests, 4);
        EXPECT_TRUE(world->Roots().empty());
        container = StartContainer("pools");
        root = container->GetTransform();
    }
}

TEST_F(ContainerTest, ANewCloneWhoseFirstHooksDestroyTheContainerSharesTheFateOfItsObject) {
    Ref<Object> victim;
    arrow->AddComponent<Piece>();
    // The enable hook fires while the spawn is still under way, so the container vanishes before
    // the clone has been handed over.
    Probe::AddTo(arrow, "enable", [&](Probe& /*probe*/) { DestroyImmediate(victim); });
    for (const bool typed : {false, true}) {
        for (const bool wholeObject : {false, true}) {
            SCOPED_TRACE(testing::Message() << "typed " << typed << ", whole object " << wholeObject);
            victim = wholeObject ? Ref<Object>(root) : Ref<Object>(container);

            const Ref<Transform> clone =
                typed ? container->SpawnFromPoolAsync<Piece>("arrow").Result()->GetTransform() : Spawn();
            Step();

            // With the component alone destroyed, the clone stays under `root` and is still
            // delivered. With the whole object destroyed, it dies too.
            EXPECT_EQ(IsAlive(clone), !wholeObject);
            DestroyImmediate(root);
            EXPECT_TRUE(world->Roots().empty());

            // Starts the next combination in a fresh world with a new container.
            world->RestartLevel();
            container = StartContainer("pools");
            root = container->GetTransform();
        }
    }
}

TEST_F(ContainerTest, ACloneWhoseReturnDestroysTheContainerIsNotLeftLyingAbout) {
    // Parking switches the clone off, and that destroys the place where it was to be parked. The
    // clone sits under a separate parent, so it would survive unless the return destroys it.
    Probe::AddTo(arrow, "disable", [&](Probe& /*probe*/) { DestroyImmediate(root); });
    const Ref<Transform> clone = SpawnUnder(NewParent());

    // The exchange clears the fixture's handle, while the temporary keeps the container referenced
    // for the length of the call.
    std::exchange(container, nullptr)->ReturnGameObjectToPool(clone);
    Step();

    EXPECT_FALSE(IsAlive(clone));
}

TEST_F(ContainerTest, TypedAndPlainPoolsOfOnePathAreSeparate) {
    arrow->AddComponent<Knight>();
    container->ReturnGameObjectToPool(Spawn());
    Ref<Knight> knight;
    registry.SpawnFromPoolAsync<Knight>("arrow", [&](const Ref<Knight>& spawned) { knight = spawned; });
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(loader->Requests.size(), 2U);

    // The plain return looks among plain clones and finds no record of this one, which gives the
    // first of the two errors.
    container->ReturnGameObjectToPool(knight->GetTransform());
    // Accepted although the handle says `Piece`: the object's real type finds the `Knight` pool.
    // The next line is therefore a second return and gives the other error, and a null handle is
    // ignored.
    registry.ReturnObjectToLastPool(Ref<Piece>(knight));
    container->ReturnObjectToPool(knight);
    container->ReturnObjectToPool(Ref<Knight>());

    EXPECT_EQ(knight->Calls, "reset+");
    EXPECT_TRUE(IsParked(knight));
    EXPECT_EQ(registry.SpawnFromPoolAsync<Knight>("arrow").Result(), knight);
    EXPECT_EQ(TakeErrors(), (Lines{"GameObject arrow is not spawned from pool !",
                                   "Type = Tessvane::Testing::Knight, GameObject arrow is not spawned from pool !"}));
}

TEST_F(ContainerTest, ATypedSpawnNeedsTheComponentOnTheTemplatesRoot) {
    // A component on a child does not count. The failed spawn then logs two lines, the reason and
    // the general failure, while a missing template logs just the latter.
    arrow->CreateChild("rider")->AddComponent<Piece>();
    EXPECT_TRUE(IsNull(container->SpawnFromPoolAsync<Piece>("arrow").Result()));
    EXPECT_TRUE(IsNull(container->SpawnFromPoolAsync<Piece>("missing").Result()));
    EXPECT_EQ(TakeErrors(), (Lines{"There is no Tessvane::Testing::Piece component on the GameObject arrow !",
                                   "Spawn CustomObject arrow failed !", "Spawn CustomObject missing failed !"}));
}

TEST_F(ContainerTest, ATypedCallbackHearsOfAFailedLoad) {
    std::vector<Ref<Piece>> heard;
    container->SpawnFromPoolAsync<Piece>("missing", [&](const Ref<Piece>& piece) { heard.push_back(piece); });
    EXPECT_THAT(heard, ElementsAre(Ref<Piece>()));
    EXPECT_EQ(TakeErrors(), Lines{"Spawn CustomObject missing failed !"});
}

TEST_F(ContainerTest, APathsTypedPoolBelongsToTheFirstTypeThatGetsIt) {
    arrow->AddComponent<Knight>();
    loader->AnswersLater = true;
    const auto first = container->SpawnFromPoolAsync<Piece>("arrow");
    const auto sameType = container->SpawnFromPoolAsync<Piece>("arrow");
    // All three requests wait for their loads together, and the first answer creates the pool for
    // `Piece`. The `Knight` request finds it taken and ends with null and an error. Once the pool
    // exists, a further `Knight` request faults with `InvalidCastError` instead.
    const auto otherType = container->SpawnFromPoolAsync<Knight>("arrow");
    loader->AnswerAll();

    EXPECT_TRUE(IsNull(otherType.Result()));
    EXPECT_EQ(TakeErrors(), Lines{"Spawn CustomObject arrow failed !"});
    EXPECT_THROW(container->SpawnFromPoolAsync<Knight>("arrow").Result(), InvalidCastError);
    EXPECT_NE(first.Result(), sameType.Result());
    container->ReturnObjectToPool(sameType.Result());
    EXPECT_EQ(container->SpawnFromPoolAsync<Piece>("arrow").Result(), sameType.Result());
}

TEST_F(ContainerTest, APieceReturnedDuringTheContainersDestructionIsDisposedOfToo) {
    arrow->AddComponent<Piece>();
    loader->AddTemplate("archer")->AddComponent<Piece>();
    const Ref<Piece> ammunition = container->SpawnFromPoolAsync<Piece>("arrow").Result();
    const Ref<Piece> archer = container->SpawnFromPoolAsync<Piece>("archer").Result();
    // The return happens while the container is emptying its pools. The pool for "arrow" was
    // created before the one for "archer", so the piece may arrive after that pool's turn and must
    // still be disposed of.
    archer->OnDisposed = [&] { container->ReturnObjectToPool(ammunition); };
    container->ReturnObjectToPool(archer);

    DestroyImmediate(container);
    Step();

    EXPECT_EQ(ammunition->Calls, "reset+dispose-");
    EXPECT_EQ(root->ChildCount(), 0);
}

struct Leader : Piece {
    std::function<void()> OnFreed;
    // Runs when the last reference goes, which can be later than the destruction of the scene
    // object.
    ~Leader() override {
        if (OnFreed) OnFreed();
    }
    static void Describe(Fields<Leader, Piece>& /*fields*/) {}
};

TEST_F(ContainerTest, NeitherAFaultNorADestructorUpsetsTheContainersDestruction) {
    arrow->AddComponent<Leader>();
    std::vector<Ref<Leader>> pieces;
    for (int count = 0; count < 8; ++count) pieces.push_back(container->SpawnFromPoolAsync<Leader>("arrow").Result());
    // The fault comes from the first of two parked pieces, so the check on `pieces[2]` shows that
    // the clearing went on past it.
    pieces[1]->OnDisposed = [] { throw std::runtime_error("boom"); };
    container->ReturnObjectToPool(pieces[1]);
    container->ReturnObjectToPool(pieces[2]);
    // From here on only its record keeps the first piece in memory.
    pieces[0]->OnFreed = [&] { container->ReturnObjectToPool(pieces.back()); };
    DestroyImmediate(std::exchange(pieces[0], nullptr)->Owner());

    DestroyImmediate(container);
    Step();

    EXPECT_FALSE(IsAlive(pieces[2]));
    EXPECT_EQ(container->AssetLoader(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unhandled error: boom", HasSubstr("is not spawned from pool !")));
}

TEST_F(ContainerTest, APreloadMakesOnlyTheShortfall) {
    // A negative amount makes nothing.
    container->PreloadGameObjectFromPoolAsync("arrow", -1).Result();
    EXPECT_EQ(root->ChildCount(), 0);
    container->ReturnGameObjectToPool(Spawn());

    // One clone is parked, so two are made to reach three. The next spawn takes the last of them.
    container->PreloadGameObjectFromPoolAsync("arrow", 3).Result();

    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(Spawn(), root->GetChild(2));
    EXPECT_EQ(loader->Requests.size(), 1U);
}

TEST_F(ContainerTest, PreloadAssetsLoadsItsEntriesSideBySideAndActsOnce) {
    loader->AnswersLater = true;
    container->PreloadConfigs = {{"arrow", 2}, {"missing", 1}, {"arrow", 5}};

    const Task<> preload = container->PreloadAssets();
    // The second call finishes at once and starts no loads, so three are waiting and not six.
    EXPECT_EQ(container->PreloadAssets().Status(), TaskStatus::Succeeded);
    ASSERT_EQ(loader->WaitingCount(), 3U);
    loader->Answer();
    loader->Answer();
    EXPECT_FALSE(preload.IsCompleted());
    loader->Answer();

    EXPECT_EQ(preload.Status(), TaskStatus::Succeeded);
    // The amounts for one path do not add up: the entry for 2 makes two clones, and the entry for
    // 5 adds the three still lacking. The missing asset costs an error line but does not fail the
    // whole preload.
    EXPECT_EQ(root->ChildCount(), 5);
    EXPECT_EQ(TakeErrors(), Lines{"Preload GameObject missing failed !"});
}

TEST_F(ContainerTest, PreloadAssetsWithoutEntriesCountsAsTheOneRun) {
    // Uses up the single run although there is nothing to load, so entries set afterwards are
    // ignored.
    container->PreloadAssets().Result();
    container->PreloadConfigs = {{"arrow", 2}};
    container->PreloadAssets().Result();
    EXPECT_EQ(loader->Requests, Lines{});
}

TEST_F(ContainerTest, PreloadAssetsFaultsAtOnceWhileTheOtherEntriesRunOn) {
    loader->AnswersLater = true;
    container->PreloadConfigs = {{"broken", 1}, {}, {"arrow", 2}};

    // The blank entry has no path and faults before the loader has answered anything. The task
    // does not wait for the others, but the load of "arrow" goes on and fills its pool.
    EXPECT_THROW(container->PreloadAssets().Result(), ArgumentError);
    loader->AnswerAll();

    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(ContainerTest, APreloadEntryIsSavedAndCanLoadByItself) {
    container->PreloadConfigs = {{"arrow", 7}};
    container->PoolIndex = 3;
    const Ref<UnityObjectPoolContainer> copy = Clone(container);
    const PreloadObjectConfig& config = copy->PreloadConfigs.at(0);
    // Cloning carries over the name and the entries but not the index, which is back at 0 instead
    // of 3.
    EXPECT_EQ(std::tuple(copy->PoolName, copy->PoolIndex, config.PreloadAmount), std::tuple("pools", 0, 7));
    EXPECT_EQ(ClassOf<PreloadObjectConfig>().Field("PreloadAmount").Notes.Find<Range>()->Max, 100);

    // The entry just passes its path to the given function: one clone results, although the amount
    // is 7. A null function faults the task, not the call.
    config.PreloadAsync([&](AssetPath path) { return container->SpawnGameObjectFromPoolAsync(path); });
    config.PreloadAsync(nullptr);

    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unobserved task error")));
}

struct Pawn : Piece {
    // The base class records each reset in a string, and its growth would be counted as an
    // allocation by the test below.
    void ResetOnReturn() override {}
    static void Describe(Fields<Pawn, Piece>& /*fields*/) {}
};

TEST_F(ContainerTest, WarmSpawnsAndReturnsAllocateNothing) {
    if (!CanCountAllocations) GTEST_SKIP();
    // Longer than the usual small-string buffer, so a copy of the path anywhere in a spawn would
    // allocate and be counted.
    const std::string path = "Assets/Battle/Projectiles/BurningArrow";
    const Ref<SceneObject> prefab = loader->AddTemplate(path);
    prefab->AddComponent<Pawn>();
    prefab->AddComponent<AutoDespawn>();
    const Ref<Transform> parent = NewParent();
    const auto giveBack = [&](const Ref<Transform>& clone) { registry.ReturnGameObjectToLastPool(clone); };
    const auto giveBackTyped = [&](const Ref<Pawn>& pawn) { registry.ReturnObjectToLastPool(pawn); };

    const auto play = [&] {
        giveBack(container->SpawnGameObjectFromPoolAsync(path, 2, parent).Result());
        giveBack(container->SpawnGameObjectFromPoolAsync(path, Vector3{}, Quaternion{}, 2, parent).Result());
        giveBack(container->SpawnGameObjectFromPoolAsync(path, Vector3{}, 2, parent).Result());
        giveBack(registry.SpawnGameObjectFromPoolAsync(path, Vector3{}, Vector3{}).Result());
        registry.SpawnGameObjectFromPoolAsync(path, giveBack);
        registry.SpawnFromPoolAsync<Pawn>(path, giveBackTyped);
        // These two come back by their timers.
        registry.SpawnGameObjectFromPoolAsync(path).Forget();
        registry.SpawnFromPoolAsync<Pawn>(path).Forget();
        // Two frames cover the default delay of `AutoDespawn`, so each round ends with its clones
        // parked for the next one.
        Step(2);
    };
    // The warm-up rounds load the template, create both pools and let their storage grow. The
    // fifty rounds counted afterwards must then manage with what is there.
    play();
    play();
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int round = 0; round < 50; ++round) play();
              }),
              0U);
}

} // namespace
} // namespace Tessvane::Testing
