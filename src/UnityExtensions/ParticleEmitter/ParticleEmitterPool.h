#pragma once

#include "Platform/Core/Recycler.h"
#include "Platform/Tasks/CompletionSource.h"
#include "Platform/Tasks/Task.h"
#include "UnityExtensions/BaseInterface/AssetPath.h"
#include "UnityExtensions/BaseInterface/IAssetLoader.h"
#include "UnityExtensions/ParticleEmitter/ParticleEffectsEmitter.h"
#include "UnityExtensions/UnityExtension/MonoSingleton.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tessvane::Unity::Extension {

/// Plays particle effects by asset path. An effect is a template with a `ParticleEffectsEmitter` on its root.
///
///     const Ref<ParticleEmitterPool> effects = ParticleEmitterPool::Instance();
///     effects->SetAssetLoader(loader);
///     effects->EmitEffect("Effects/Hit", hitPoint);
///
/// The pool owns one instance for each path, as a child of its own object, and all plays of that path share it. Do not
/// destroy an instance: it is not replaced, and its path fails from then on.
///
/// An effect that an emission has switched on is switched off again at the end of the frame in which its `LifeTime`
/// runs out, or of the first frame after a level restart. One that was on already is left alone, so save templates
/// switched off, or preload them.
class ParticleEmitterPool : public MonoSingleton<ParticleEmitterPool> {
public:
    /// Without one, a request for a path that is not cached faults with a `NullReferenceError`. A load under way stays
    /// with the loader that began it.
    [[nodiscard]] std::shared_ptr<IAssetLoader> AssetLoader() const noexcept { return _assetLoader; }
    void SetAssetLoader(std::shared_ptr<IAssetLoader> loader) noexcept { _assetLoader = std::move(loader); }

    /// Makes the path's instance if there is none yet, and switches it off, even in the middle of a play. A path that
    /// gives no effect is no error here; a fault of the loader is.
    Task<> PreloadEffect(AssetPath effectPath);

    /// Switches the path's instance on, has it emit (see `ParticleEffectsEmitter::Emit`), starts its `LifeTime` anew
    /// and yields its transform. For a cached path all that happens within the call.
    ///
    /// The task faults with a `NullReferenceError` when the path gives no effect or the pool is destroyed during the
    /// load, and with a `DestroyedObjectError` when the instance has been destroyed. Both name the path.
    Task<Ref<Transform>> EmitEffectAsync(AssetPath effectPath, Vector3 position, Quaternion rotation,
                                         float sizeScale = 1);
    Task<Ref<Transform>> EmitEffectAsync(AssetPath effectPath, Vector3 position, float sizeScale = 1);

    /// As `EmitEffectAsync`, with any fault going to `UnobservedErrors`.
    void EmitEffect(AssetPath effectPath, Vector3 position, Quaternion rotation, float sizeScale = 1);
    void EmitEffect(AssetPath effectPath, Vector3 position, float sizeScale = 1);

    static void Describe(Fields<ParticleEmitterPool, MonoSingleton<ParticleEmitterPool>>& /*fields*/) {}

private:
    using EffectRef = Ref<ParticleEffectsEmitter>;

    struct Emission {
        Vector3 Position;
        std::optional<Quaternion> Rotation;
        float SizeScale;
    };

    void OnEndOfFrame() override;

    Task<Ref<Transform>> LoadAndPlay(AssetPath effectPath, Emission emission);
    Ref<Transform> Play(const std::string& path, const EffectRef& effect, const Emission& emission);

    /// Yields the cached instance, destroyed or not; or a new one; or none.
    Task<EffectRef> LoadEffect(AssetPath effectPath);
    EffectRef CloneIntoCache(const std::string& path, const Ref<SceneObject>& effectTemplate);

    /// None when the path has no entry.
    [[nodiscard]] EffectRef Cached(std::string_view path) const;

    /// Entries are never removed or replaced, so a reference to one outlasts any hook.
    AssetPathMap<EffectRef> _particleEmitters;

    /// The paths whose instance is being made further up the call stack, each with the end of that.
    AssetPathMap<CompletionSource<>> _beingCloned;

    /// The effects that an emission switched on, oldest first; one may stand here twice. Only the sweep removes any.
    std::list<EffectRef, RecyclingAllocator<EffectRef>> _activeEmitters;

    std::shared_ptr<IAssetLoader> _assetLoader;
};

} // namespace Tessvane::Unity::Extension
