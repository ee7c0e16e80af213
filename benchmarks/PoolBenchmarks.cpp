#include "Platform/Core/Random.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/World.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalRotation.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"
#include "UnityExtensions/UnityPoolManager/UnityObjectPoolContainer.h"

#include "BenchLoader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tessvane::Benchmarks {
namespace {

using namespace Unity::Extension;

const std::string Path = "Assets/Battle/Pieces/Knight/KnightLevel2";

std::vector<std::size_t> ShuffledIndices(const benchmark::State& state) {
    std::vector<std::size_t> indices(static_cast<std::size_t>(state.range(0)));
    std::iota(indices.begin(), indices.end(), 0);
    Random random(1);
    for (std::size_t left = indices.size(); left > 1; --left) {
        std::swap(indices[left - 1], indices[random.Bits() % left]);
    }
    return indices;
}

/// A container that has its loader without the registry, and serves `prefab` under every path.
Ref<UnityObjectPoolContainer> MakeContainer(World& world, const Ref<SceneObject>& prefab) {
    auto container = world.CreateObject("Pools")->AddComponent<UnityObjectPoolContainer>();
    container->SetEnabled(false);
    container->SetAssetLoader(std::make_shared<BenchLoader>(prefab));
    return container;
}

/// Spawns N clones of four nodes under a displaced parent, then returns them in shuffled order.
void RunPoolCycle(benchmark::State& state, bool withComponents) {
    World world;
    const Ref<SceneObject> prefab = world.CreateTemplate("Knight");
    prefab->CreateChild("Body")->CreateChild("Weapon");
    prefab->CreateChild("Shadow");
    if (withComponents) {
        prefab->AddComponent<Renderer>();
        prefab->AddComponent<SimpleAnimLocalMove>();
        prefab->AddComponent<AutoDespawn>();
    }
    const Ref<UnityObjectPoolContainer> container = MakeContainer(world, prefab);
    const Ref<Transform> parent = world.CreateObject("Board")->GetTransform();
    parent->SetLocalPosition({3, 1, -2});
    parent->SetLocalRotation(Quaternion::FromEuler({0, 30, 0}));
    const Quaternion rotation = Quaternion::FromEuler({0, 45, 0});

    const std::vector<std::size_t> order = ShuffledIndices(state);
    std::vector<Ref<Transform>> clones(order.size());
    const auto cycle = [&] {
        for (std::size_t index = 0; index < clones.size(); ++index) {
            const Vector3 position{static_cast<float>(index), 0, 1};
            clones[index] = container->SpawnGameObjectFromPoolAsync(Path, position, rotation, 1.5f, parent).Result();
        }
        for (const std::size_t index : order) container->ReturnGameObjectToPool(clones[index]);
    };
    cycle();
    for ([[maybe_unused]] auto iteration : state) cycle();
}

/// Clones without any component, which skip the walk for hooks.
void PoolCycle(benchmark::State& state) {
    RunPoolCycle(state, false);
}
BENCHMARK(PoolCycle)->Arg(100)->Arg(10000);

/// Each spawn and each return also runs the hooks of three components, and starts or cancels a timer.
void PoolCycleWithComponents(benchmark::State& state) {
    RunPoolCycle(state, true);
}
BENCHMARK(PoolCycleWithComponents)->Arg(100)->Arg(10000);

/// The same loop with no scene at all: the least that a pool by path with records can cost.
void BareCycle(benchmark::State& state) {
    struct Item {
        bool Active = false;
        const void* Parent = nullptr;
        std::array<float, 10> Pose{};
    };
    using Pool = std::vector<Item*>;

    const std::vector<std::size_t> order = ShuffledIndices(state);
    std::vector<Item> items(order.size());
    std::unordered_map<std::string, Pool> pools;
    std::unordered_map<Item*, Pool*> records;
    for (Item& item : items) pools[Path].push_back(&item);
    const Item parent;

    std::vector<Item*> taken(order.size());
    const auto cycle = [&] {
        for (std::size_t index = 0; index < taken.size(); ++index) {
            Pool& pool = pools.find(Path)->second;
            Item* item = taken[index] = pool.back();
            pool.pop_back();
            records.emplace(item, &pool);
            *item = {true, &parent, {static_cast<float>(index), 0, 1, 0, 0.38f, 0, 0.92f, 1.5f, 1.5f, 1.5f}};
        }
        benchmark::ClobberMemory();
        for (const std::size_t index : order) {
            Item* item = taken[index];
            const auto record = records.find(item);
            record->second->push_back(item);
            records.erase(record);
            item->Active = false;
            item->Parent = nullptr;
        }
        benchmark::ClobberMemory();
    };
    cycle();
    for ([[maybe_unused]] auto iteration : state) cycle();
}
BENCHMARK(BareCycle)->Arg(100)->Arg(10000);

/// A frame with N clones waiting in their pool, each with two animations and a timer. N should make no difference.
void IdleFrame(benchmark::State& state) {
    World world;
    const Ref<SceneObject> prefab = world.CreateTemplate("Arrow");
    prefab->AddComponent<SimpleAnimLocalMove>();
    prefab->AddComponent<SimpleAnimLocalRotation>();
    prefab->AddComponent<AutoDespawn>();
    const Ref<UnityObjectPoolContainer> container = MakeContainer(world, prefab);

    // Each has been out and running, and has come back by its timer.
    for (auto count = state.range(0); count > 0; --count) container->SpawnGameObjectFromPoolAsync(Path).Result();
    for (int frame = 0; frame < 4; ++frame) world.Step(0.25f);

    for ([[maybe_unused]] auto iteration : state) world.Step(1.0f / 60);
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10000);

} // namespace
} // namespace Tessvane::Benchmarks
