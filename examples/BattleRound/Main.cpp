// One round of an auto-battle game in a headless world, using all six libraries through their public interfaces.
// This file is the host: it sets the scene, steps the frames and reports. Round.cpp is the game.

#include "Art/Shader/Script/DepthObject.h"
#include "Platform/Core/Log.h"
#include "UnityExtensions/ParticleEmitter/ParticleEmitterPool.h"
#include "UnityExtensions/UnityPoolManager/UnityPoolManager.h"

#include "FirstBattleTutorial.h"
#include "Loading.h"
#include "Round.h"
#include "Timeline.h"

#include <cstdlib>
#include <iostream>

namespace Game {
namespace {

constexpr float FrameTime = 0.02f;
constexpr std::uint64_t MostFrames = 1000;

void LightTheBoard(World& world, const Ref<Material>& material) {
    // The receiver and the camera first: the shadow map looks for them when it is created.
    const Ref<SceneObject> board = world.CreateObject("Board");
    board->AddComponent<Renderer>()->SharedMaterials = {material};
    board->AddComponent<ArtTest::DepthObject>();

    const Ref<SceneObject> sun = world.CreateObject("Sun");
    sun->GetTransform()->SetPosition({0, 10, -10});
    sun->GetTransform()->SetRotation(Quaternion::FromEuler({45, 0, 0}));
    const Ref<Camera> camera = sun->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->FarPlane = 30;
    sun->AddComponent<ArtTest::LightShadowMap>(
        [](ArtTest::LightShadowMap& map) { SavedValue<std::int32_t>(map, "_renderTextureSize") = 64; });
}

void ReportLight(const Material& material) {
    const Vector4 toLight = material.GetVector("_LightDirection").value();
    const Vector4 corner = material.GetMatrix("_ShadowMatrix").value() * Vector4{4, 0, 4, 1};
    Say("The light lies toward ", Text({toLight.x, toLight.y, toLight.z}), "; its shadow map is ",
        material.GetTexture("_ShadowTexture")->Width(), " pixels wide.");
    Say("The board's corner (4, 0, 4) is at ", Text({corner.x, corner.y, corner.z}), " in that map.");
}

/// Calls `visit` for every object of the scene, active or not.
template <class Visit>
void ForEachObject(World& world, Visit visit) {
    for (const Ref<SceneObject>& root : world.Roots()) {
        root->GetTransform()->WalkSubtree([&](const Transform& node) {
            visit(*node.Owner());
            return true;
        });
    }
}

void PlayRound() {
    World world;
    const Ref<Material> material = Make<Material>();
    const Catalogue catalogue = BuildCatalogue(world, material);

    UnityPoolManager::Instance().SetAssetLoaderAllocator(std::make_shared<SlowLoaderAllocator>(catalogue));
    world.CreateObject("Effects")->AddComponent<ParticleEmitterPool>()->SetAssetLoader(
        std::make_shared<SlowLoader>(catalogue));
    const Ref<UnityObjectPoolContainer> pools = world.CreateObject("Pools")->AddComponent<UnityObjectPoolContainer>();
    pools->PreloadConfigs = {{ArrowPath, 2}};
    LightTheBoard(world, material);

    // The first frame runs the start hooks: the container registers, and the shadow map makes its texture.
    world.Step(FrameTime);
    ReportLight(*material);

    Round round(pools);
    const Task<> playing = round.Play();
    while (!playing.IsCompleted() && world.Clock().FrameCount() < MostFrames) world.Step(FrameTime);
    playing.Result();

    // Everything has been returned, so the container's children are all the clones that it ever made.
    const std::int32_t clones = pools->GetTransform()->ChildCount();
    std::uint64_t particles = 0;
    ForEachObject(world, [&](const SceneObject& object) {
        if (const auto system = object.GetComponent<ParticleSystem>(); IsAlive(system)) {
            particles += system->EmittedCount();
        }
    });

    world.RestartLevel();
    int objectsLeft = 0;
    ForEachObject(world, [&](const SceneObject& /*object*/) { ++objectsLeft; });

    std::cout << "\nFigures\n"
              << "  frames run:          " << world.Clock().FrameCount() << '\n'
              << "  spawns served:       " << round.SpawnsServed() << '\n'
              << "  clones made:         " << clones << '\n'
              << "  particles emitted:   " << particles << '\n'
              << "  objects left at end: " << objectsLeft << '\n';
}

} // namespace
} // namespace Game

int main() {
    using namespace Tessvane;

    static bool failed = false;
    Log::SetSink([](LogLevel level, std::string_view message) {
        failed = failed || level == LogLevel::Error;
        std::cerr << message << '\n';
    });

    try {
        Game::ShowTutorial();
        std::cout << "\nBattle\n";
        Game::PlayRound();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
