#include "Platform/Scene/World.h"
#include "UnityExtensions/ParticleEmitter/ParticleEmitterPool.h"

#include "BenchLoader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Tessvane::Benchmarks {
namespace {

using namespace Unity::Extension;

constexpr Vector3 Place{1, 2, 3};

/// Gives five particles for each play. They expire at once, so the system never fills up and every play costs the same.
Ref<ParticleSystem> AddSparks(const Ref<SceneObject>& object) {
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->Bursts = {{0, 4}};
    system->StartLifetime = 0;
    return system;
}

Ref<SceneObject> EffectOfThreeSystems(World& world) {
    Ref<SceneObject> effect = world.CreateTemplate("Hit");
    effect->SetActive(false);
    effect->AddComponent<ParticleEffectsEmitter>();
    for (const char* name : {"Flash", "Sparks", "Smoke"}) AddSparks(effect->CreateChild(name));
    return effect;
}

/// All of one length, so that hashing costs the same for each.
std::string EffectPath(std::int64_t index) {
    return "Effects/Battle/Hit" + std::to_string(100'000 + index);
}

/// One cached effect among N. A thousand should cost at most 1.5 times what one does.
void EmitEffect(benchmark::State& state) {
    World world;
    const Ref<ParticleEmitterPool> pool = world.CreateObject("Effects")->AddComponent<ParticleEmitterPool>();
    pool->SetAssetLoader(std::make_shared<BenchLoader>(EffectOfThreeSystems(world)));
    for (std::int64_t index = 0; index < state.range(0); ++index) {
        pool->EmitEffectAsync(EffectPath(index), Place).Result();
    }
    const std::string path = EffectPath(state.range(0) / 2);

    for ([[maybe_unused]] auto iteration : state) pool->EmitEffect(path, Place);
}
BENCHMARK(EmitEffect)->Arg(1)->Arg(1000);

/// A play with N particles over time, all but the first of them dropped. N should make no difference.
void EmitOverTime(benchmark::State& state) {
    World world;
    const Ref<ParticleSystem> system = AddSparks(world.CreateObject("Sparks"));
    system->RateOverTime = 1;
    system->Duration = static_cast<float>(state.range(0));
    ParticleEmitter emitter;
    emitter.Init(system);

    for ([[maybe_unused]] auto iteration : state) emitter.Emit(Place);
}
BENCHMARK(EmitOverTime)->Arg(1)->Arg(1'000'000);

} // namespace
} // namespace Tessvane::Benchmarks
