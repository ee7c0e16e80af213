#pragma once

#include "UnityExtensions/SimpleGameObjectAnimation/SimpleGameObjectAnimation.h"

namespace Tessvane::Unity::Extension {

/// Eases the local position of its object from `From` to `From + To`.
///
///     object->AddComponent<SimpleAnimLocalMove>([](SimpleAnimLocalMove& move) {
///         move.From = {1, 2, 3};
///         move.To = {0, 10, 0};  // ends at (1, 12, 3)
///     });
class SimpleAnimLocalMove : public SimpleGameObjectAnimation {
public:
    bool FromHere = false; ///< Lets the inspector's "SetFromHere" take `From` from the object. No effect in play.
    Vector3 From;          ///< A local position.
    Vector3 To;            ///< The change over one pass, not the end.
    EaseUtils::EaseType EaseType = EaseUtils::EaseType::Linear;

    /// A `NullReferenceError` before the creation hook has run.
    void SampleAnimation(float time) override;

    static void Describe(Fields<SimpleAnimLocalMove, SimpleGameObjectAnimation>& fields);

private:
    void SetFromHere();
};

} // namespace Tessvane::Unity::Extension
