/*
 * Plays a group of particle systems as one effect. At creation `Init` collects the systems, stops
 * their own emission and stores each one's offset from the root. Later `Emit` calls pass the rate
 * limit, then go to each collected system in turn. An empty optional marks an emitter that was
 * disabled at creation, and both public overloads return on it.
 */
#include "UnityExtensions/ParticleEmitter/ParticleEffectsEmitter.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Numeric.h"
#include "Platform/Scene/World.h"

namespace Tessvane::Unity::Extension {
namespace {

/// Emissions per second, up to which a rate counts as not set.
constexpr float NegligibleRate = 0.0001f;

/// Seconds between emissions, up to which a limit is not enforced.
constexpr float NegligibleInterval = 0.001f;

/// How many plays of the effect its systems get room for.
constexpr double OverlappingPlays = 50;

} // namespace

void ParticleEffectsEmitter::Emit(Vector3 worldPosition, float sizeScale) {
    if (!mSubParticleList.has_value()) return;

    if (mEmitMaxInterval > NegligibleInterval) {
        const FrameClock& clock = World::Current().Clock();
        // A time stored before a restart counts as 0: at a `MaxEmitRate` of 2 the interval is 0.5
        // s, so a request at 0.3 s is dropped.
        const float lastEmitTime = mLastEmitLevel == clock.RestartCount() ? mLastEmitTime : 0;
        if (clock.LevelTime() - lastEmitTime < mEmitMaxInterval) return;
        mLastEmitTime = clock.LevelTime();
        mLastEmitLevel = clock.RestartCount();
    }
    for (SubParticle& subParticle : *mSubParticleList) subParticle.Emit(worldPosition, sizeScale);
}

void ParticleEffectsEmitter::Emit(Vector3 worldPosition, Quaternion rotation, float sizeScale) {
    // Checked here too, so that an emitter without a list leaves its root unturned.
    if (!mSubParticleList.has_value()) return;
    mTrans->SetRotation(rotation);
    Emit(worldPosition, sizeScale);
}

void ParticleEffectsEmitter::Describe(Fields<ParticleEffectsEmitter, Component>& fields) {
    fields.Saved("MaxEmitRate", &ParticleEffectsEmitter::MaxEmitRate);
    fields.Saved("LifeTime", &ParticleEffectsEmitter::LifeTime);
}

void ParticleEffectsEmitter::Init() {
    mTrans = GetTransform();
    if (!Enabled()) return;

    const std::vector<Ref<ParticleSystem>> systems = Owner()->GetComponentsInChildren<ParticleSystem>();
    mSubParticleList.emplace().reserve(systems.size());
    // The test avoids dividing by zero, and an interval of 0 switches the limit off in `Emit`.
    mEmitMaxInterval = MaxEmitRate > NegligibleRate ? 1 / MaxEmitRate : 0;
    for (const Ref<ParticleSystem>& system : systems) {
        system->EmissionEnabled = false;
        // The product is a double, so a large maximum is clamped instead of overflowing; 1000
        // becomes 50000.
        system->MaxParticles = SaturateToInt32(system->MaxParticles * OverlappingPlays);
        mSubParticleList->emplace_back().Init(mTrans, system);
    }
}

void ParticleEffectsEmitter::SubParticle::Init(const Ref<Transform>& root, const Ref<ParticleSystem>& ps) {
    if (!Emitter.has_value()) Emitter.emplace();
    Emitter->Init(ps);
    // Under a root scaled by 2, a system 1 unit away gets an offset of 0.5.
    PosRelateToRoot = root->InverseTransformPoint(ps->GetTransform()->Position());
}

void ParticleEffectsEmitter::SubParticle::Emit(Vector3 rootPos, float sizeScale) {
    if (!Emitter.has_value()) throw NullReferenceError("The sub-particle has no emitter: call Init first.");
    Emitter->Emit(rootPos + PosRelateToRoot, sizeScale);
}

} // namespace Tessvane::Unity::Extension
