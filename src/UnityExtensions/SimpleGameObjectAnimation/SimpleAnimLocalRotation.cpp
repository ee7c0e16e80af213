/*
 * Turns an object to eased local Euler angles for a given time of the pass, using the base's
 * timing, and tells the editor which fields to save and which action to offer.
 */
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalRotation.h"

#include "Platform/Editor/Inspector.h"

namespace Tessvane::Unity::Extension {

void SimpleAnimLocalRotation::SampleAnimation(float time) {
    const Vector3 degrees = EaseAxes(From, To, GetNormalizedTime(time), EaseType);
    // The conversion comes after the easing: 0 and 360 degrees are the same rotation, so easing
    // between quaternions would lose the turn.
    mTrans->SetLocalRotation(Quaternion::FromEuler(degrees));
}

void SimpleAnimLocalRotation::Describe(Fields<SimpleAnimLocalRotation, SimpleGameObjectAnimation>& fields) {
    fields.Saved("FromHere", &SimpleAnimLocalRotation::FromHere);
    fields.Saved("From", &SimpleAnimLocalRotation::From);
    fields.Saved("To", &SimpleAnimLocalRotation::To);
    fields.Saved("EaseType", &SimpleAnimLocalRotation::EaseType);
    fields.Annotate(InspectorAction("SetFromHere", &SimpleAnimLocalRotation::SetFromHere));
}

void SimpleAnimLocalRotation::SetFromHere() {
    // Not `mTrans`: in the editor the creation hook has not run.
    if (FromHere) From = GetTransform()->LocalRotation().ToEuler();
}

} // namespace Tessvane::Unity::Extension
