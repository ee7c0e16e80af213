#include "UnityExtensions/SimpleGameObjectAnimation/SimpleGameObjectAnimation.h"

#include "Platform/Editor/Inspector.h"
#include "Platform/Scene/World.h"

namespace Tessvane::Unity::Extension {

void SimpleGameObjectAnimation::Describe(Fields<SimpleGameObjectAnimation, Component>& fields) {
    fields.Saved("AlwaysPlay", &SimpleGameObjectAnimation::AlwaysPlay);
    fields.Saved("Duration", &SimpleGameObjectAnimation::Duration, Range{0.1f, 100});
    fields.Saved("IsLoop", &SimpleGameObjectAnimation::IsLoop);
}

void SimpleGameObjectAnimation::StartPlay() {
    ReadClock();
    mIsPlayed = true;
    mIsPlaying = true;
    mStartTime = _reading.LevelTime;
}

void SimpleGameObjectAnimation::OnCreate() {
    mTrans = GetTransform();
}

void SimpleGameObjectAnimation::OnEnable() {
    if (mIsPlayed) {
        if (!AlwaysPlay) return;
        Rewind();
    }
    StartPlay();
}

void SimpleGameObjectAnimation::OnDisable() {
    StopPlay();
}

void SimpleGameObjectAnimation::OnFrame() {
    if (!mIsPlaying) return;
    const FrameClock& clock = World::Current().Clock();
    if (clock.RestartCount() != _reading.RestartCount) CarryPassIntoThisLevel();
    SampleAnimation(clock.LevelTime() - mStartTime);
}

void SimpleGameObjectAnimation::ReadClock() {
    const FrameClock& clock = World::Current().Clock();
    _reading = {clock.RestartCount(), clock.GameTime(), clock.LevelTime()};
}

void SimpleGameObjectAnimation::CarryPassIntoThisLevel() {
    // Game time is never set back, so it bridges any number of restarts.
    const ClockReading former = _reading;
    ReadClock();
    const double elapsed = (former.LevelTime - mStartTime) + (_reading.GameTime - former.GameTime);
    mStartTime = _reading.LevelTime - static_cast<float>(elapsed);
}

} // namespace Tessvane::Unity::Extension
