#pragma once

#include "Platform/Scene/Transform.h"
#include "UnityExtensions/ParticleEmitter/ParticleEmitter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tessvane::Unity::Extension {

/// Sits on the root of an effect and plays all of the effect's particle systems together, wherever it is asked to.
///
///     const Ref<ParticleEffectsEmitter> effect = Clone(explosion)->GetComponent<ParticleEffectsEmitter>();
///     effect->Emit(hitPoint);
///
/// Its creation hook takes over the systems that are active at that moment: their own emission is switched off, and
/// their maximum raised fifty-fold, since one instance serves many plays at once. If the component is disabled at that
/// moment, it never emits. The systems stay the scene's; one that is destroyed or switched off later is skipped.
class ParticleEffectsEmitter : public Component {
public:
    /// Emissions per second of level time; requests that come faster are dropped, and so are those in the first
    /// interval of a level. There is no limit at 0.0001 or less, nor at 1000 or more. Read once, at creation.
    float MaxEmitRate = 0;

    /// Seconds for which `ParticleEmitterPool` leaves the effect on after its last emission; 0 or less means for the
    /// rest of the level.
    float LifeTime = 0;

    /// The level time at which the pool switches the effect off. Every emission through the pool overwrites it.
    [[nodiscard]] float MaxDisableTime() const noexcept { return mMaxDisableTime; }
    void SetMaxDisableTime(float levelTime) noexcept { mMaxDisableTime = levelTime; }

    /// Plays each system at `worldPosition` plus the offset from the root that it had at creation. The offset is taken
    /// along the world's axes, however the root is turned or scaled. The effect's object does not move.
    void Emit(Vector3 worldPosition, float sizeScale = 1);

    /// First gives the root this world rotation, even if the rate limit then drops the emission.
    void Emit(Vector3 worldPosition, Quaternion rotation, float sizeScale = 1);

    static void Describe(Fields<ParticleEffectsEmitter, Component>& fields);

protected:
    /// One system of the effect.
    class SubParticle {
    public:
        Vector3 PosRelateToRoot; ///< In the root's coordinates.
        std::optional<ParticleEmitter> Emitter;

        void Init(const Ref<Transform>& root, const Ref<ParticleSystem>& ps);

        /// A `NullReferenceError` before `Init`.
        void Emit(Vector3 rootPos, float sizeScale = 1);
    };

    void OnCreate() override { Init(); }

private:
    friend class ParticleEmitterPool;

    void Init();

    Ref<Transform> mTrans;
    std::optional<std::vector<SubParticle>> mSubParticleList; ///< None unless the creation hook found it enabled.
    float mLastEmitTime = 0;                                  ///< Level time; kept only under a rate limit.
    float mEmitMaxInterval = 0;                               ///< Seconds.
    float mMaxDisableTime = 0;

    // A level time means nothing in another level, so these hold the clock's restart count.
    std::uint64_t mLastEmitLevel = 0; ///< When `mLastEmitTime` was written.
    std::uint64_t mStampLevel = 0;    ///< When the pool last wrote `mMaxDisableTime`. Only the pool uses it.

    int mListings = 0; ///< Its entries in the pool's list of active effects. Only the pool uses it.
};

} // namespace Tessvane::Unity::Extension
