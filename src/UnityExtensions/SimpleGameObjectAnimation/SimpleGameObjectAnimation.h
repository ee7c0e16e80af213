#pragma once

#include "Platform/Scene/LevelTimeCarrier.h"
#include "Platform/Scene/Transform.h"
#include "UnityExtensions/SimpleGameObjectAnimation/EaseUtils.h"

#include <cmath>

namespace Tessvane::Unity::Extension {

/// The timing of an animation that poses its own object: a pass starts when the component is enabled, and is sampled in
/// every frame until the component is disabled. Derive from it and override `SampleAnimation`:
///
///     class Grow : public SimpleGameObjectAnimation {
///     public:
///         void SampleAnimation(float time) override { mTrans->SetLocalScale({1, GetNormalizedTime(time), 1}); }
///         static void Describe(Fields<Grow, SimpleGameObjectAnimation>&) {}
///     };
///
/// A pass never ends by itself: a finished one writes its end pose in every frame, over whatever else moved the object.
/// On an object that lives through a level restart, the pass carries on from where it was.
class SimpleGameObjectAnimation : public Component {
public:
    bool AlwaysPlay = true; ///< Every enable starts a new pass; otherwise only the first one does.
    float Duration = 1;     ///< Seconds of level time. With 0 or less, a pass shows its end pose, looping or not.
    bool IsLoop = false;

    /// Poses the object as it is `time` seconds into a pass. A negative time is not clamped.
    virtual void SampleAnimation(float /*time*/) {}

    static void Describe(Fields<SimpleGameObjectAnimation, Component>& fields);

protected:
    SimpleGameObjectAnimation() = default;

    /// Runs when an enable is about to replace an earlier pass.
    virtual void Rewind() { mIsPlayed = false; }

    void StartPlay();

    /// Leaves the pose as it is.
    void StopPlay() noexcept { mIsPlaying = false; }

    /// `time` in passes. From 1 on it holds, or wraps when looping; below 0 it is left alone.
    [[nodiscard]] float GetNormalizedTime(float time) const noexcept {
        if (Duration <= 0) return 1;
        const float passes = time / Duration;
        if (passes >= 1) {
            if (!IsLoop) return 1;
            // Every very large float is whole and wraps to 0; a quotient that overflowed does the same.
            return std::isinf(passes) ? 0 : passes - std::floor(passes);
        }
        return passes;
    }

    /// `EaseUtils::Ease` for each axis.
    [[nodiscard]] static Vector3 EaseAxes(const Vector3& from, const Vector3& change, float t,
                                          EaseUtils::EaseType type) {
        return {EaseUtils::Ease(from.x, change.x, t, type), EaseUtils::Ease(from.y, change.y, t, type),
                EaseUtils::Ease(from.z, change.z, t, type)};
    }

    // An override of one of these has to call it.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Transform> mTrans;  ///< None until the creation hook.
    bool mIsPlayed = false; ///< A pass has been started, and not rewound.
    bool mIsPlaying = false;
    float mStartTime = 0; ///< In level time; negative for a pass that began in an earlier level.

private:
    LevelTimeCarrier _startTimeCarrier{mStartTime};
};

} // namespace Tessvane::Unity::Extension
