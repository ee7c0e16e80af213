/*
 * Keeps the clock of a pass: enabling notes the level time as the start, each frame samples the
 * time elapsed since then, and disabling stops the sampling.
 */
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
    mIsPlayed = true;
    mIsPlaying = true;
    mStartTime = World::Current().Clock().LevelTime();
    CatchUpIfNotRunning();
}

void SimpleGameObjectAnimation::OnCreate() {
    mTrans = GetTransform();
}

void SimpleGameObjectAnimation::OnEnable() {
    if (mIsPlayed) {
        // OnDisable has already cleared `mIsPlaying`, so after this return OnFrame samples nothing
        // and the pass stays stopped.
        if (!AlwaysPlay) return;
        Rewind();
    }
    StartPlay();
}

void SimpleGameObjectAnimation::OnDisable() {
    StopPlay();
}

void SimpleGameObjectAnimation::OnFrame() {
    if (mIsPlaying) SampleAnimation(World::Current().Clock().LevelTime() - mStartTime);
}

} // namespace Tessvane::Unity::Extension
