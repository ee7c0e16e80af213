#pragma once

#include "Platform/Particles/ParticleSystem.h"

#include <cstdint>
#include <vector>

namespace Tessvane::Unity::Extension {

/// Makes one particle system emit, on request and at any place, what its settings give at the very start of a play.
/// Nothing is scheduled: whatever is due more than 0.00001 s into the play is dropped.
///
///     ParticleEmitter emitter;
///     emitter.Init(sparks);
///     emitter.Emit(hitPoint, 2);
///
/// A plain object. The scene owns the system, and may destroy it at any time.
class ParticleEmitter {
public:
    /// Copies the system's start delay, bursts and rate over time, so a later change to those needs another `Init`.
    /// An absent or destroyed system unbinds the emitter.
    void Init(const Ref<ParticleSystem>& ps);

    /// Emits the bursts that are due (a system without any counts as having one of a single particle) and the first
    /// of the particles over time. They all start at `worldPosition` itself. A `sizeScale` outside [0.999, 1.001]
    /// samples the start size once, for all of them.
    ///
    /// Does nothing while the system is absent, destroyed or not active in the hierarchy.
    void Emit(Vector3 worldPosition, float sizeScale = 1);

protected:
    /// Emits `count` particles with `mParams` now, or never if `delayTime` (seconds) asks for later.
    void Emit(float delayTime, std::int32_t count);

    EmitParams mParams;
    Ref<ParticleSystem> mParticleSys;
    MinMaxCurve mDelayTimeCurve;
    std::vector<Burst> mBurstList;
    std::int32_t mEmitOverTimeCount = 0; ///< In one whole play.
    float mEmitOverTimeInterval = 0;     ///< Seconds.
    float mSizeScale = 1;                ///< For derived classes; `Emit` goes by its argument alone.

private:
    void ScaleStartSize(float sizeScale);
    [[nodiscard]] float SampleStartDelay() const;
    [[nodiscard]] std::int32_t CountDueOverTime() const;
};

} // namespace Tessvane::Unity::Extension
