/*
 * Counts frame time toward emissions: Init takes the system and its rate, Reset arms the delay,
 * and Update spends that delay first and gathers intervals after it, calling EmitOnce when one is
 * due.
 */
#include "UnityExtensions/ParticleEmitter/ParticleLooperEmitter.h"

#include "Platform/Core/Errors.h"

namespace Tessvane::Unity::Extension {

void ParticleLooperEmitter::Init(const Ref<Transform>& trans, const Ref<ParticleSystem>& ps, float delayTime) {
    mCurrentTime = 0;
    mTrans = trans;
    mParticleSys = ps;
    if (!IsAlive(ps)) return;

    mDelayTime = delayTime;
    SetRate(ps->RateOverTime.Constant());
    mEmitter.emplace().Init(ps);
}

void ParticleLooperEmitter::Reset() {
    mCurrentTime = 0;
    mCurrentDelayTime = mDelayTime;
}

void ParticleLooperEmitter::SetRate(float rate) {
    mRate = rate;
    mInterval = 1 / rate;
}

void ParticleLooperEmitter::Update(float deltaTime) {
    if (mCurrentDelayTime > 0) {
        mCurrentDelayTime -= deltaTime;
        if (mCurrentDelayTime > 0) return;
        EmitOnce();
        // What the frame ran past the delay already belongs to the first interval.
        mCurrentTime -= mCurrentDelayTime;
        return;
    }

    mCurrentTime += deltaTime;
    if (mCurrentTime >= mInterval) {
        // Subtracting the interval instead of zeroing the time keeps the average rate: with an
        // interval of 0.5, a gathered 0.6 leaves 0.1 toward the next emission.
        mCurrentTime -= mInterval;
        EmitOnce();
    }
}

void ParticleLooperEmitter::EmitOnce() {
    if (!mEmitter.has_value()) throw NullReferenceError("The looper has no particle system: call Init with one first.");
    mEmitter->Emit(mTrans->Position() + mOffset);
}

} // namespace Tessvane::Unity::Extension
