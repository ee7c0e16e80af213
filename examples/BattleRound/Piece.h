#pragma once

#include "Platform/Tasks/Task.h"
#include "UnityExtensions/ParticleEmitter/ParticleLooperEmitter.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalRotation.h"
#include "UnityExtensions/UnityPoolManager/APoolableComponent.h"

#include <cstdint>

namespace Game {

using namespace Tessvane;
using namespace Tessvane::Unity::Extension;

/// A piece on the board: a component of the game's own that is spawned by type.
class Piece : public APoolableComponent {
public:
    std::int32_t MaxHealth = 1;

    // Saved references into the template: in each clone they point at that clone's own components.
    Ref<SimpleAnimLocalMove> Walk;
    Ref<SimpleAnimLocalRotation> Turn;
    Ref<ParticleSystem> Dust;

    [[nodiscard]] std::int32_t Health() const noexcept { return MaxHealth - _damage; }
    void Hurt(std::int32_t damage) noexcept { _damage += damage; }

    /// Kicks up dust on the way.
    Task<> WalkTo(Vector3 square, std::int32_t milliseconds);
    Task<> TurnBy(float degrees, std::int32_t milliseconds);

    void InitializeOnCreate() override {}
    void InitOnTakeFromPool() override {}
    void ResetOnReturn() override { _damage = 0; }
    void DisposeOnDestroy() override {}

    static void Describe(Fields<Piece, APoolableComponent>& fields);

private:
    void OnCreate() override;
    void OnFrame() override;

    ParticleLooperEmitter _dustTrail;
    std::int32_t _damage = 0;
};

} // namespace Game
