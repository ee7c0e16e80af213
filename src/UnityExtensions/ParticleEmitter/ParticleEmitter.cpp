#include "UnityExtensions/ParticleEmitter/ParticleEmitter.h"

#include "Platform/Core/Numeric.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "UnityExtensions/UnityExtension/UnityExtensions.h"

#include <algorithm>

namespace Tessvane::Unity::Extension {
namespace {

using UnityExtensions::GetValue;

/// The longest delay, in seconds, that still counts as now.
constexpr float LongestDelay = 0.00001f;

/// Particles per second, up to which a system counts as having no emission over time.
constexpr float NegligibleRate = 0.001f;

Vector3 SampleAxes(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z) {
    // Braces fix the order of the random draws; function arguments would not.
    return {GetValue(x), GetValue(y), GetValue(z)};
}

} // namespace

void ParticleEmitter::Init(const Ref<ParticleSystem>& ps) {
    mParticleSys = ps;
    if (!IsAlive(ps)) return;

    mDelayTimeCurve = ps->StartDelay;
    mBurstList = ps->Bursts;

    const float rate = ps->RateOverTime.Constant();
    const bool emitsOverTime = rate > NegligibleRate;
    mEmitOverTimeInterval = emitsOverTime ? 1 / rate : 0;
    mEmitOverTimeCount = emitsOverTime ? SaturateToInt32(ps->Duration * rate) : 0;
}

void ParticleEmitter::Emit(Vector3 worldPosition, float sizeScale) {
    if (!IsAlive(mParticleSys) || !mParticleSys->Owner()->ActiveInHierarchy()) return;

    mParams = {};
    mParams.Position = worldPosition;
    if (sizeScale < 0.999f || sizeScale > 1.001f) ScaleStartSize(sizeScale);

    const float startDelay = SampleStartDelay();
    if (mBurstList.empty()) Emit(startDelay, 1);
    for (const Burst& burst : mBurstList) Emit(startDelay + burst.Time, SaturateToInt32(burst.Count.Constant()));

    // The start delay holds back the bursts only.
    if (const std::int32_t due = CountDueOverTime(); due > 0) Emit(0.0f, due);
}

void ParticleEmitter::Emit(float delayTime, std::int32_t count) {
    if (delayTime > LongestDelay) return;
    mParticleSys->Emit(mParams, count);
}

void ParticleEmitter::ScaleStartSize(float sizeScale) {
    const ParticleSystem& system = *mParticleSys;
    if (system.SizeOverLifetimeEnabled && system.SizeOverLifetimeSeparateAxes) {
        const Vector3 size = SampleAxes(system.StartSize, system.StartSizeY, system.StartSizeZ) * sizeScale;
        mParams.StartSize = size.x;
        mParams.StartSize3D = size;
    } else if (system.StartSize3D) {
        mParams.StartSize3D = SampleAxes(system.StartSizeX, system.StartSizeY, system.StartSizeZ) * sizeScale;
    } else {
        mParams.StartSize = GetValue(system.StartSize) * sizeScale;
    }
}

// Not `GetValue`: of two constants the delay is always the upper one, though the draw is still made.
float ParticleEmitter::SampleStartDelay() const {
    if (mDelayTimeCurve.Mode == MinMaxMode::Constant) return mDelayTimeCurve.Constant();
    return mDelayTimeCurve.Evaluate(Random::Shared().Value());
}

std::int32_t ParticleEmitter::CountDueOverTime() const {
    // A tiny interval gets lost in the sum, which then never passes the limit. What the system can hold ends the count
    // long before two billion rounds would.
    const std::int32_t most = std::min({mEmitOverTimeCount, mParticleSys->MaxParticles, ParticleSystem::ParticleLimit});
    std::int32_t due = 0;
    for (float delay = 0; due < most && delay <= LongestDelay; ++due) delay += mEmitOverTimeInterval;
    return due;
}

} // namespace Tessvane::Unity::Extension
