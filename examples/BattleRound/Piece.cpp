/*
 * Moves and turns a piece by aiming its saved animations from the present pose and letting
 * PlayOnce run them for a set time. The animations do the work frame by frame, while OnFrame adds
 * dust during a walk.
 */
#include "Piece.h"

#include "Platform/Scene/World.h"

namespace Game {
namespace {

/// Plays one pass, and stops on its end pose: left enabled, the animation would write that pose in every frame.
Task<> PlayOnce(Ref<SimpleGameObjectAnimation> animation, std::int32_t milliseconds) {
    animation->Duration = static_cast<float>(milliseconds) / 1000;
    animation->SetEnabled(true);
    const Task<> pass = Delay(milliseconds);
    co_await pass;
    // The piece may have been destroyed during the wait, so the animation is checked before it is
    // touched again.
    if (!IsAlive(animation)) co_return;
    animation->SampleAnimation(animation->Duration);
    animation->SetEnabled(false);
}

} // namespace

Task<> Piece::WalkTo(Vector3 square, std::int32_t milliseconds) {
    Walk->From = GetTransform()->LocalPosition();
    // To is the change from From, not the end point: from (4, 0, 0) to square (-3, 0, 0) it is
    // (-7, 0, 0). A second walk would overwrite these values, so await the first.
    Walk->To = square - Walk->From;
    _dustTrail.Reset();
    return PlayOnce(Walk, milliseconds);
}

Task<> Piece::TurnBy(float degrees, std::int32_t milliseconds) {
    Turn->From = GetTransform()->LocalRotation().ToEuler();
    Turn->To = {0, degrees, 0};
    return PlayOnce(Turn, milliseconds);
}

void Piece::Describe(Fields<Piece, APoolableComponent>& fields) {
    fields.Saved("MaxHealth", &Piece::MaxHealth);
    fields.Saved("Walk", &Piece::Walk);
    fields.Saved("Turn", &Piece::Turn);
    fields.Saved("Dust", &Piece::Dust);
}

void Piece::OnCreate() {
    _dustTrail.Init(GetTransform(), Dust, 0.1f);
}

void Piece::OnFrame() {
    if (Walk->Enabled()) _dustTrail.Update(World::Current().Clock().DeltaTime());
}

} // namespace Game
