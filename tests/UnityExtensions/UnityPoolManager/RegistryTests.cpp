/*
 * Checks how a pool registry assigns slots, resolves names and indexes, hands out and takes back
 * asset loaders, and picks the container that serves calls naming no pool. Most tests call the
 * created and destroyed hooks by hand on a private registry, so registration happens at a known
 * point without stepping the world. The others go through the fixture's registry, where stepping
 * the world makes a container register itself. Loader ownership is observed through the
 * allocator's HandedOut and TakenBack counters, which both registries share.
 */
#include "PoolFixture.h"

namespace Tessvane::Testing {
namespace {

using Container = Ref<UnityObjectPoolContainer>;
using testing::ElementsAre;
using testing::HasSubstr;

/// Drives a registry of its own, since the slots of the process-wide one remember earlier tests.
class RegistryTest : public PoolFixture {
protected:
    // Registering a container throws while no allocator is set, so this must precede any Register
    // call.
    RegistryTest() { own.SetAssetLoaderAllocator(allocator); }

    // PoolName is left unset, so the registry derives it from the object name; with a duplicate it
    // ends up different from objectName.
    Container Register(const std::string& objectName) {
        Container added = world->CreateObject(objectName)->AddComponent<UnityObjectPoolContainer>();
        own.OnPoolContainerCreated(added);
        return added;
    }

    // Concatenates pool names in slot order, skipping freed slots, so one-letter names make the
    // layout readable at a glance.
    std::string Order() const {
        std::string names;
        for (const Container& each : own.UnityObjectPoolContainers()) names += each->PoolName;
        return names;
    }

    // Finds the default target by its effect: a clone is spawned and its parent is the serving
    // container. Each call therefore leaves a clone behind.
    std::string DefaultTarget() { return own.SpawnGameObjectFromPoolAsync("arrow").Result()->Parent()->Name(); }

    // The clashing name must be set before Step, because that is when the container tries to
    // register and the error is logged.
    Container StartNamesake() {
        Container namesake = world->CreateObject("namesake")->AddComponent<UnityObjectPoolContainer>();
        namesake->PoolName = "pools";
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'pools' is already registered")));
        return namesake;
    }

    UnityPoolManager own;
};

TEST_F(RegistryTest, FreedSlotsAreReusedLastFreedFirst) {
    const Container a = Register("a");
    const Container b = Register("b");
    const Container c = Register("c");
    own.OnPoolContainerDestroyed(b);
    const Container d = Register("d");

    EXPECT_EQ(Order(), "adc");
    EXPECT_EQ(own.GetPool(1), d);
    // PoolIndex is the number of containers listed at registration, not the slot: d sits in slot 1
    // but gets 2, because a and c were listed.
    EXPECT_EQ(std::tuple(a->PoolIndex, c->PoolIndex, d->PoolIndex), std::tuple(0, 2, 2));
    EXPECT_EQ(DefaultTarget(), "d");

    own.OnPoolContainerDestroyed(a);
    // A removal moves the default to the last occupied slot, even though the removed a was not the
    // default: d in slot 1 gives way to c in slot 2.
    EXPECT_EQ(DefaultTarget(), "c");

    own.OnPoolContainerDestroyed(c);
    for (const char* name : {"e", "f", "g"}) Register(name);
    // Slots 0 and then 2 were freed, so e takes 2, f takes 0, and g finds none free and is
    // appended as slot 3.
    EXPECT_EQ(Order(), "fdeg");
}

TEST_F(RegistryTest, ATakenObjectNameIsReplacedByAGuid) {
    Register("twin");
    const Container second = Register("twin");
    const Container third = Register("twin");
    own.OnPoolContainerCreated(second);

    EXPECT_THAT(second->PoolName, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(own.GetPool(second->PoolName), second);
    EXPECT_EQ(own.GetPool(third->PoolName), third);
    // One loader went to the fixture's container and three to the twins; registering second again
    // took no further loader.
    EXPECT_EQ(allocator->HandedOut, 1 + 3);
}

TEST_F(RegistryTest, OnlyALookupByIndexComplains) {
    const Container nameless = Register("");
    EXPECT_EQ(own.GetPool(0), nameless);
    EXPECT_TRUE(IsNull(own.GetPool("")));
    EXPECT_TRUE(IsNull(registry.GetPool("Pools")));
    EXPECT_TRUE(IsNull(own.GetPool(-1)));
    EXPECT_TRUE(IsNull(own.GetPool(1)));
    // The exact list also proves that the failed lookups by name logged nothing.
    EXPECT_EQ(TakeErrors(), (Lines{"Could not found pool by index -1.", "Could not found pool by index 1."}));
}

TEST_F(RegistryTest, TheViewIsLiveAndAWalkFailsWhenItChanges) {
    const ContainerSlots& view = own.UnityObjectPoolContainers();
    Register("a");
    EXPECT_EQ(view.size(), 1U);

    // The change itself goes through and the walk fails when it moves on, so b is added exactly
    // once. The next loop likewise removes a before throwing, which leaves b.
    EXPECT_THROW(std::ranges::for_each(view, [&](const Container& /*each*/) { Register("b"); }), InvalidOperationError);
    EXPECT_THROW(for (const Container& each : view) own.OnPoolContainerDestroyed(each), InvalidOperationError);
    EXPECT_EQ(Order(), "b");
}

TEST_F(RegistryTest, ARefusedNamesakeLeavesTheEntryAloneAndGivesItsLoaderBack) {
    const Container namesake = StartNamesake();
    EXPECT_EQ(namesake->AssetLoader(), loader);
    const Container neverStarted = world->CreateObject("early")->AddComponent<UnityObjectPoolContainer>();
    neverStarted->PoolName = "pools";
    neverStarted->SetAssetLoader(loader);

    // Destroyed before any Step, so it never took a loader from the allocator; the one set by hand
    // is not given back.
    DestroyImmediate(neverStarted);
    EXPECT_EQ(allocator->TakenBack, 0);
    DestroyImmediate(namesake);
    EXPECT_EQ(allocator->TakenBack, 1);

    EXPECT_EQ(registry.GetPool("pools"), container);
    EXPECT_EQ(registry.SpawnGameObjectFromPoolAsync("arrow").Result()->Parent(), root);
}

TEST_F(RegistryTest, AContainerThatIsAlreadyGoneIsNotRegistered) {
    DestroyImmediate(container);
    own.OnPoolContainerCreated(container);
    EXPECT_EQ(Order(), "");
    // The fixture's loader came back on destruction, and the refused registration took no new one.
    EXPECT_EQ(allocator->TakenBack, allocator->HandedOut);
}

TEST_F(RegistryTest, AMissingAllocatorRefusesButAMissingLoaderDoesNot) {
    allocator->Loader = nullptr;
    own.OnPoolContainerDestroyed(Register("a"));
    EXPECT_EQ(allocator->TakenBack, 0);
    allocator->Loader = loader;
    const Container b = Register("b");

    own.SetAssetLoaderAllocator(nullptr);
    EXPECT_THAT([&] { Register("c"); },
                testing::ThrowsMessage<InvalidOperationError>(HasSubstr("AssetLoaderAllocator")));
    // Removal still works without an allocator, although b holds a loader.
    own.OnPoolContainerDestroyed(b);
    EXPECT_EQ(Order(), "");
}

TEST_F(RegistryTest, ARenamedContainerStaysListedAndADeadTargetServesNothing) {
    const Container renamed = Register("a");
    const Ref<Transform> clone = own.SpawnGameObjectFromPoolAsync("arrow").Result();
    renamed->PoolName = "other";
    // The entry is keyed by the name held at registration, so a removal under the new name finds
    // nothing and the loader is not returned.
    own.OnPoolContainerDestroyed(renamed);
    DestroyImmediate(renamed);
    EXPECT_EQ(own.GetPool("a"), renamed);
    EXPECT_EQ(allocator->TakenBack, 0);

    int nones = 0;
    const auto count = [&](const AnyRef& result) { nones += IsNull(result) ? 1 : 0; };
    count(own.SpawnGameObjectFromPoolAsync("arrow").Result());
    count(own.SpawnGameObjectFromPoolAsync("arrow", 2).Result());
    count(own.SpawnGameObjectFromPoolAsync("arrow", {}, {}).Result());
    count(own.SpawnFromPoolAsync<Piece>("arrow").Result());
    own.SpawnGameObjectFromPoolAsync("arrow", count);
    own.SpawnFromPoolAsync<Piece>("arrow", count);
    // These last three calls add nothing to the count; they must simply get through a null
    // callback and a dead target without throwing.
    own.SpawnGameObjectFromPoolAsync("arrow", nullptr);
    own.ReturnGameObjectToLastPool(clone);
    own.ReturnObjectToLastPool(clone->Owner()->AddComponent<Piece>());
    EXPECT_EQ(nones, 6);
}

TEST_F(RegistryTest, AWaitingRequestStaysWithItsContainerButAReturnGoesToTheDefaultTarget) {
    loader->AnswersLater = true;
    const auto spawn = registry.SpawnGameObjectFromPoolAsync("arrow");
    // Must start before AnswerAll, so that the default target changes while the request is still
    // pending.
    StartContainer("newer");
    loader->AnswerAll();
    EXPECT_EQ(spawn.Result()->Parent(), root);

    registry.ReturnGameObjectToLastPool(spawn.Result());
    // The return went to newer, which did not spawn this clone and so rejects it.
    EXPECT_EQ(TakeErrors(), Lines{"GameObject arrow is not spawned from pool !"});
}

} // namespace
} // namespace Tessvane::Testing
