#pragma once

#include "Platform/Scene/Transform.h"
#include "UnityExtensions/ParticleEmitter/ParticleEmitter.h"

#include <optional>

namespace Tessvane::Unity::Extension {

/// Plays one particle system again and again, at a steady rate, wherever a transform is at the time.
///
///     trail.Init(piece->GetTransform(), dust, 0.5f);
///     trail.Reset();            // starts the delay
///     trail.Update(deltaTime);  // in every frame
///
/// A plain object without a clock: its owner drives it. The transform and the system stay the scene's.
class ParticleLooperEmitter {
public:
    /// Takes the system's rate over time as its own rate, and leaves the system's settings as they are. `delayTime`
    /// (seconds) acts from the next `Reset`. Given an absent or destroyed system, it keeps its former emitter, delay
    /// and rate.
    void Init(const Ref<Transform>& trans, const Ref<ParticleSystem>& ps, float delayTime);

    /// Forgets the time gathered and starts the delay, whose end is the first emission. Without a delay, the first
    /// comes after one interval.
    void Reset();

    /// Emissions per second; at 0 no interval ever ends.
    void SetRate(float rate);

    /// Emits at most once, so after a long `deltaTime` (seconds) the following calls catch up one by one.
    ///
    /// A destroyed or inactive system just misses its turn. When an emission is due, a looper that never had a system,
    /// or has no transform, raises a `NullReferenceError`, and one whose transform is destroyed a
    /// `DestroyedObjectError`.
    void Update(float deltaTime);

    /// From the transform's position to the place of emission, along the world's axes.
    [[nodiscard]] Vector3 Offset() const noexcept { return mOffset; }
    void SetOffset(Vector3 offset) noexcept { mOffset = offset; }

protected:
    Ref<ParticleSystem> mParticleSys;
    std::optional<ParticleEmitter> mEmitter;
    Ref<Transform> mTrans;
    float mDelayTime = 0;
    float mRate = 0;
    float mCurrentDelayTime = 0; ///< Seconds of the delay still to go.
    float mCurrentTime = 0;      ///< Seconds gathered toward the next emission.
    float mInterval = 0;
    Vector3 mOffset;

private:
    void EmitOnce();
};

} // namespace Tessvane::Unity::Extension
