/*
 * Places an object at an eased local position for a given time of the pass, using the base's
 * timing, and tells the editor which fields to save and which action to offer.
 */
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"

#include "Platform/Editor/Inspector.h"

namespace Tessvane::Unity::Extension {

void SimpleAnimLocalMove::SampleAnimation(float time) {
    // From (1, 2, 3) with a change of (0, 10, 0), a linear pass is at (1, 7, 3) halfway.
    const Vector3 position = EaseAxes(From, To, GetNormalizedTime(time), EaseType);
    mTrans->SetLocalPosition(position);
}

void SimpleAnimLocalMove::Describe(Fields<SimpleAnimLocalMove, SimpleGameObjectAnimation>& fields) {
    fields.Saved("FromHere", &SimpleAnimLocalMove::FromHere);
    fields.Saved("From", &SimpleAnimLocalMove::From);
    fields.Saved("To", &SimpleAnimLocalMove::To);
    fields.Saved("EaseType", &SimpleAnimLocalMove::EaseType);
    fields.Annotate(InspectorAction("SetFromHere", &SimpleAnimLocalMove::SetFromHere));
}

void SimpleAnimLocalMove::SetFromHere() {
    // Not `mTrans`: in the editor the creation hook has not run.
    if (FromHere) From = GetTransform()->LocalPosition();
}

} // namespace Tessvane::Unity::Extension
