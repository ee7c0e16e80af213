#pragma once

#include "UnityExtensions/SimpleGameObjectAnimation/SimpleGameObjectAnimation.h"

namespace Tessvane::Unity::Extension {

/// Eases the local rotation of its object from the Euler angles `From` to `From + To`. Each angle is eased by itself,
/// so a pass can make whole turns, and does not look for the shortest way.
///
///     object->AddComponent<SimpleAnimLocalRotation>([](SimpleAnimLocalRotation& spin) {
///         spin.To = {0, 360, 0};
///         spin.IsLoop = true;
///     });
class SimpleAnimLocalRotation : public SimpleGameObjectAnimation {
public:
    bool FromHere = false; ///< Lets the inspector's "SetFromHere" take `From` from the object. No effect in play.
    Vector3 From;          ///< Local Euler angles in degrees.
    Vector3 To;            ///< The change over one pass, not the end.
    EaseUtils::EaseType EaseType = EaseUtils::EaseType::Linear;

    /// A `NullReferenceError` before the creation hook has run.
    void SampleAnimation(float time) override;

    static void Describe(Fields<SimpleAnimLocalRotation, SimpleGameObjectAnimation>& fields);

private:
    void SetFromHere();
};

} // namespace Tessvane::Unity::Extension
