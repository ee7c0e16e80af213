#include "UnityExtensions/ParticleEmitter/ParticleEmitterPool.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/ScopeExit.h"
#include "Platform/Scene/Clone.h"
#include "Platform/Scene/World.h"

namespace Tessvane::Unity::Extension {
namespace {

/// An effect that other code switches off stays listed, and its next emission lists it again. All its entries go in the
/// same sweep, so further ones would only make the list grow for as long as the game keeps doing that.
constexpr int MostListings = 2;

void RequireEffect(const Ref<ParticleEffectsEmitter>& effect, const std::string& path) {
    if (IsNull(effect)) throw NullReferenceError("No effect could be loaded from '" + path + "'.");
    if (!IsAlive(effect)) throw DestroyedObjectError("The instance of the effect '" + path + "' has been destroyed.");
}

} // namespace

Task<> ParticleEmitterPool::PreloadEffect(AssetPath effectPath) {
    const Task<EffectRef> load = LoadEffect(effectPath);
    const EffectRef effect = co_await load;
    if (IsAlive(effect)) effect->Owner()->SetActive(false);
}

Task<Ref<Transform>> ParticleEmitterPool::EmitEffectAsync(AssetPath effectPath, Vector3 position, Quaternion rotation,
                                                          float sizeScale) {
    return LoadAndPlay(effectPath, {position, rotation, sizeScale});
}

Task<Ref<Transform>> ParticleEmitterPool::EmitEffectAsync(AssetPath effectPath, Vector3 position, float sizeScale) {
    return LoadAndPlay(effectPath, {position, std::nullopt, sizeScale});
}

void ParticleEmitterPool::EmitEffect(AssetPath effectPath, Vector3 position, Quaternion rotation, float sizeScale) {
    EmitEffectAsync(effectPath, position, rotation, sizeScale).Forget();
}

void ParticleEmitterPool::EmitEffect(AssetPath effectPath, Vector3 position, float sizeScale) {
    EmitEffectAsync(effectPath, position, sizeScale).Forget();
}

void ParticleEmitterPool::OnEndOfFrame() {
    const FrameClock& clock = World::Current().Clock();
    const float now = clock.LevelTime();
    const std::uint64_t level = clock.RestartCount();
    const auto isOver = [now, level](const ParticleEffectsEmitter& effect) {
        return effect.mStampLevel != level || (effect.LifeTime > 0 && now >= effect.MaxDisableTime());
    };

    // What disable hooks append waits for the next frame, or an effect that replays itself could keep this going.
    auto next = _activeEmitters.begin();
    for (std::size_t left = _activeEmitters.size(); left > 0; --left) {
        const auto entry = next++;
        if (IsAlive(*entry) && !isOver(**entry)) continue;

        const EffectRef effect = std::move(*entry);
        _activeEmitters.erase(entry);
        --effect->mListings;
        if (IsAlive(effect)) effect->Owner()->SetActive(false);
    }
}

Task<Ref<Transform>> ParticleEmitterPool::LoadAndPlay(AssetPath effectPath, Emission emission) {
    const Ref<ParticleEmitterPool> self(this);

    // The usual case borrows the cache's copy of the path, and so stays off the heap.
    const auto cached = _particleEmitters.find(effectPath.Text());
    if (cached != _particleEmitters.end()) co_return Play(cached->first, cached->second, emission);

    const std::string path(effectPath.Text());
    const Task<EffectRef> load = LoadEffect(path);
    const EffectRef effect = co_await load;
    co_return Play(path, effect, emission);
}

Ref<Transform> ParticleEmitterPool::Play(const std::string& path, const EffectRef& effect, const Emission& emission) {
    RequireEffect(effect, path);
    if (const Ref<SceneObject> object = effect->Owner(); !object->ActiveSelf()) {
        object->SetActive(true);
        RequireEffect(effect, path); // Its hooks have run.
        if (effect->mListings < MostListings) {
            _activeEmitters.push_back(effect);
            ++effect->mListings;
        }
    }

    if (emission.Rotation.has_value()) {
        effect->Emit(emission.Position, *emission.Rotation, emission.SizeScale);
    } else {
        effect->Emit(emission.Position, emission.SizeScale);
    }

    const FrameClock& clock = World::Current().Clock();
    effect->SetMaxDisableTime(clock.LevelTime() + effect->LifeTime);
    effect->mStampLevel = clock.RestartCount();
    return effect->GetTransform();
}

Task<ParticleEmitterPool::EffectRef> ParticleEmitterPool::LoadEffect(AssetPath effectPath) {
    if (const EffectRef cached = Cached(effectPath.Text()); !IsNull(cached)) co_return cached;

    const Ref<ParticleEmitterPool> self(this);
    const std::string path(effectPath.Text());
    const std::shared_ptr<IAssetLoader> loader = _assetLoader;
    if (loader == nullptr) throw NullReferenceError("The effect pool has no AssetLoader to load '" + path + "' with.");

    const Task<Ref<SceneObject>> load = loader->LoadAsync<SceneObject>(path);
    const Ref<SceneObject> effectTemplate = co_await load;

    if (!IsAlive(self)) co_return nullptr;
    // Another load of the path may have finished meanwhile.
    if (const EffectRef cached = Cached(path); !IsNull(cached)) co_return cached;
    // This request comes from a hook of the path's own clone. Another clone would only make it again.
    if (const auto cloning = _beingCloned.find(path); cloning != _beingCloned.end()) {
        const Task<> cloned = cloning->second.GetTask();
        co_await cloned;
        co_return Cached(path);
    }
    if (!IsAlive(effectTemplate)) co_return nullptr;
    co_return CloneIntoCache(path, effectTemplate);
}

ParticleEmitterPool::EffectRef ParticleEmitterPool::CloneIntoCache(const std::string& path,
                                                                   const Ref<SceneObject>& effectTemplate) {
    _beingCloned.try_emplace(path);
    const ScopeExit wakeRequests([&] { _beingCloned.extract(path).mapped().SetResult(); });

    // The clone's hooks run in here. They may destroy the clone or the pool, or request this very path.
    const Ref<SceneObject> clone = Clone(effectTemplate);
    const EffectRef effect = IsAlive(clone) ? clone->GetComponent<ParticleEffectsEmitter>() : nullptr;

    const bool usable = IsAlive(effect) && GetLife() < Life::Dying && Owner()->GetLife() < Life::Dying;
    if (usable) {
        _particleEmitters.emplace(path, effect);
        clone->GetTransform()->SetParent(GetTransform(), KeepPose::World);
    } else {
        DestroyImmediate(clone);
    }
    return Cached(path);
}

ParticleEmitterPool::EffectRef ParticleEmitterPool::Cached(std::string_view path) const {
    const auto entry = _particleEmitters.find(path);
    return entry != _particleEmitters.end() ? entry->second : nullptr;
}

} // namespace Tessvane::Unity::Extension
