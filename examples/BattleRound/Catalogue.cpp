/*
 * Builds the game's templates in code and maps each to the asset path under which a loader finds
 * it. Each helper creates one template in the world, adds its components and sets the values that
 * its clones start with. The two kinds of piece differ only in name and health and share one
 * material. Motion that depends on the battle, such as where a piece walks or an arrow flies, is
 * filled in on the clone after it is spawned.
 */
#include "Catalogue.h"

#include "Platform/Rendering/Renderer.h"
#include "UnityExtensions/ParticleEmitter/ParticleEffectsEmitter.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalMove.h"
#include "UnityExtensions/SimpleGameObjectAnimation/SimpleAnimLocalRotation.h"
#include "UnityExtensions/UnityPoolManager/AutoDespawn.h"

#include "Piece.h"

namespace Game {
namespace {

Ref<SceneObject> PieceTemplate(World& world, const char* name, std::int32_t health, const Ref<Material>& material) {
    Ref<SceneObject> root = world.CreateTemplate(name);
    root->CreateChild("Body")->AddComponent<Renderer>()->SharedMaterials = {material};

    const Ref<Piece> piece = root->AddComponent<Piece>();
    piece->MaxHealth = health;
    piece->Dust = root->CreateChild("Dust")->AddComponent<ParticleSystem>();
    piece->Dust->RateOverTime = 10;
    piece->Walk = root->AddComponent<SimpleAnimLocalMove>();
    piece->Walk->EaseType = EaseUtils::EaseType::QuadEaseInOut;
    // Stays disabled until a walk is asked for: PlayOnce in Piece.cpp sets the duration, enables
    // the animation and disables it again. Turn works the same way.
    piece->Walk->SetEnabled(false);
    piece->Turn = root->AddComponent<SimpleAnimLocalRotation>();
    piece->Turn->EaseType = EaseUtils::EaseType::BackEaseOut;
    piece->Turn->SetEnabled(false);
    return root;
}

Ref<SceneObject> BannerTemplate(World& world) {
    Ref<SceneObject> root = world.CreateTemplate("Banner");
    const Ref<SimpleAnimLocalRotation> spin = root->AddComponent<SimpleAnimLocalRotation>();
    spin->To = {0, 360, 0};
    // 360 degrees in 8 seconds make 45 degrees a second.
    spin->Duration = 8;
    spin->IsLoop = true;
    return root;
}

Ref<SceneObject> ArrowTemplate(World& world) {
    // 400 / 1000.0f gives 0.4 seconds, where an integer divisor would give 0. The move and the
    // despawn delay share it, and Round::Shoot waits for the same constant, so the three have to
    // change together.
    constexpr float FlightSeconds = ArrowFlightMilliseconds / 1000.0f;
    Ref<SceneObject> root = world.CreateTemplate("Arrow");
    root->AddComponent<SimpleAnimLocalMove>()->Duration = FlightSeconds;
    root->AddComponent<AutoDespawn>()->DelayTime = FlightSeconds;
    return root;
}

Ref<SceneObject> HitTemplate(World& world) {
    Ref<SceneObject> root = world.CreateTemplate("Hit");
    root->AddComponent<ParticleEffectsEmitter>()->LifeTime = 0.5f;
    for (const auto& [name, count] : {std::pair{"Flash", 1.0f}, {"Sparks", 12.0f}}) {
        const Ref<ParticleSystem> system = root->CreateChild(name)->AddComponent<ParticleSystem>();
        // One play gives 1 flash and 12 sparks, 13 particles in all; the zero rate below adds none
        // over time.
        system->Bursts = {{0, count}};
        system->RateOverTime = 0;
    }
    return root;
}

} // namespace

Catalogue BuildCatalogue(World& world, const Ref<Material>& material) {
    return {
        {KnightPath, PieceTemplate(world, "Knight", 50, material)},
        {ArcherPath, PieceTemplate(world, "Archer", 20, material)},
        {BannerPath, BannerTemplate(world)},
        {ArrowPath, ArrowTemplate(world)},
        {HitPath, HitTemplate(world)},
    };
}

} // namespace Game
