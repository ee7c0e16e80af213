/*
 * Supplies the pool tests with a component that records its pool calls, an allocator that counts
 * loaders, and a fixture that joins them to a running container. The fixture registers the
 * allocator with the shared registry before it starts the container, and its helpers then spawn
 * clones through that container and check whether they are back under its root.
 */
#pragma once

#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#include "Support/FakeLoader.h"
#include "Support/WorldTest.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace Tessvane::Testing {

using namespace Unity::Extension;

/// A poolable component that notes each of its four operations, and whether its object was on at the time.
struct Piece : APoolableComponent {
    std::string Calls;
    std::function<void()> OnDisposed;

    void InitializeOnCreate() override { Note("create"); }
    void InitOnTakeFromPool() override { Note("take"); }
    void ResetOnReturn() override { Note("reset"); }
    void DisposeOnDestroy() override {
        Note("dispose");
        // The call is noted first, so it stays on record even if OnDisposed throws.
        if (OnDisposed) OnDisposed();
    }

    // Appends "+" if the object is on and "-" if it is off, so "reset+dispose-" means reset while
    // on, then disposed of while off.
    void Note(const char* call) { Calls += std::string(call) + (Owner()->ActiveSelf() ? "+" : "-"); }
    static void Describe(Fields<Piece, APoolableComponent>& /*fields*/) {}
};

struct Knight : Piece {
    static void Describe(Fields<Knight, Piece>& /*fields*/) {}
};

/// Hands everybody the same loader, and counts.
struct FakeAllocator : IAssetLoaderAllocator {
    std::shared_ptr<IAssetLoader> Loader;
    int HandedOut = 0;
    int TakenBack = 0;
    bool FaultsOnTakingBack = false;

    std::shared_ptr<IAssetLoader> AllocatorLoader() override {
        ++HandedOut;
        return Loader;
    }
    void DisposeLoader(const std::shared_ptr<IAssetLoader>& loader) override {
        EXPECT_EQ(loader, Loader);
        // Counted before the fault, so a failing hand-back still shows in TakenBack.
        ++TakenBack;
        if (FaultsOnTakingBack) throw std::runtime_error("boom");
    }
};

/// A started container, and a loader that knows the template "arrow".
class PoolFixture : public WorldTest {
protected:
    PoolFixture() {
        allocator->Loader = loader;
        registry.SetAssetLoaderAllocator(allocator);
        container = StartContainer("pools");
        root = container->GetTransform();
    }

    ~PoolFixture() override {
        // The world goes first, so that its containers are torn down while the allocator is still
        // registered. The registry outlives the test, hence the null afterwards.
        world.reset();
        registry.SetAssetLoaderAllocator(nullptr);
    }

    Ref<UnityObjectPoolContainer> StartContainer(const std::string& objectName) {
        auto started = world->CreateObject(objectName)->AddComponent<UnityObjectPoolContainer>();
        world->Step(0);
        return started;
    }

    Ref<Transform> Spawn(const std::string& path = "arrow") {
        return container->SpawnGameObjectFromPoolAsync(path).Result();
    }

    Ref<Transform> SpawnUnder(const Ref<Transform>& parent) {
        return container->SpawnGameObjectFromPoolAsync("arrow", 1.0f, parent).Result();
    }

    Ref<Transform> NewParent() { return world->CreateObject("parent")->GetTransform(); }

    [[nodiscard]] bool IsParked(const Ref<Component>& clone) const {
        // IsAlive must come first, because the other checks reach into the object. A test that
        // starts another container has to update root as well, or this compares with the old one.
        return IsAlive(clone) && !clone->Owner()->ActiveSelf() && clone->GetTransform()->Parent() == root;
    }

    UnityPoolManager& registry = UnityPoolManager::Instance();
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    std::shared_ptr<FakeAllocator> allocator = std::make_shared<FakeAllocator>();
    // Uses loader in its initialiser, so it must stay declared after it.
    Ref<SceneObject> arrow = loader->AddTemplate("arrow");
    Ref<UnityObjectPoolContainer> container;
    Ref<Transform> root;
};

} // namespace Tessvane::Testing
