#include "Platform/Scene/World.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Recycler.h"
#include "Platform/Scene/LevelTimeCarrier.h"

#include <utility>

namespace Tessvane::inline Platform {
namespace {

/// How many generations of tasks the end of a world lets start, each from the clean-up of the one before. Any orderly
/// wind-down needs fewer; a playlist would go on for ever.
constexpr int MostTaskGenerations = 8;

} // namespace

World* World::_current = nullptr;

// Checked in the first initialiser: making the task loop would already take over from the other world's.
World::World(WorldMode mode)
    : _mode(_current == nullptr ? mode : throw InvalidOperationError("There can be only one world at a time.")) {
    _current = this;
}

World::~World() {
    // No component begins its life from here on, so hooks that replace what dies cannot keep this going.
    _ending = true;
    for (int round = 0; !IsEmpty(); ++round) {
        if (round == MostTaskGenerations) TaskLoop::RefuseNewTasks();
        while (const Transform* root = _sceneRoots.First) DestroyImmediate(root->_owner);
        while (const Transform* root = _templateRoots.First) DestroyImmediate(root->_owner);
        _destroyQueue.Flush();
        TaskLoop::CancelAll();
        // A task that still waits may hold a component, and its clean-up may use that.
        if (!TaskLoop::IsAnyWaiting()) _graveyard.FreeAll();
        // The destructors that those two ran may have left more of any of these.
    }
    Recycler::Trim();
    _current = nullptr;
}

void World::ThrowNoWorld() {
    throw InvalidOperationError("There is no world: the host has to make one first.");
}

Ref<SceneObject> World::CreateObject(std::string name) {
    return SceneObject::Create(std::move(name), nullptr, false);
}

Ref<SceneObject> World::CreateTemplate(std::string name) {
    return SceneObject::Create(std::move(name), nullptr, true);
}

template <void (Component::*Hook)()>
void World::RunPhase(Component::Phase phase) {
    _hookLists[phase].ForEach([](Component& component) {
        const Ref<Component> held(&component);
        try {
            (component.*Hook)();
        } catch (...) {
            Log::Unhandled(std::current_exception());
        }
    });
}

void World::Step(float frameTime) {
    if (_stepping || _ending) {
        throw InvalidOperationError("A frame cannot be run inside a frame, or while the world ends.");
    }
    _clock.Advance(frameTime);
    _stepping = true;

    const auto runStartHooks = [this] { RunPhase<&Component::Start>(Component::StartPhase); };
    runStartHooks();
    _tasks.Tick();
    runStartHooks();
    RunPhase<&Component::OnFrame>(Component::FramePhase);
    runStartHooks();
    RunPhase<&Component::OnEndOfFrame>(Component::EndOfFramePhase);
    runStartHooks();
    RunPhase<&Component::OnRender>(Component::RenderPhase);
    _destroyQueue.Flush();

    _stepping = false;
}

void World::RestartLevel() {
    for (const Ref<SceneObject>& root : Roots()) {
        // The hooks of an earlier root may have moved this one under an object that is kept.
        const bool stillRoot = IsAlive(root) && IsNull(root->GetTransform()->Parent());
        if (stillRoot && !root->_keptAcrossLevels) DestroyImmediate(root);
    }
    LevelTimeCarrier::SetAllBack(_clock.LevelTime());
    _clock.RestartLevel();
}

std::vector<Ref<SceneObject>> World::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root = _sceneRoots.First; root != nullptr; root = root->_next) roots.push_back(root->_owner);
    return roots;
}

bool World::IsEmpty() const noexcept {
    return _sceneRoots.Count == 0 && _templateRoots.Count == 0 && _destroyQueue.IsEmpty() &&
           !TaskLoop::IsAnyWaiting() && _graveyard.IsEmpty();
}

bool World::RunsHooksOf(const ClassInfo& type) const noexcept {
    if (_ending) return false;
    if (_mode == WorldMode::Play) return true;
    for (const ClassInfo* marked = &type; marked != nullptr; marked = marked->Base()) {
        if (marked->Notes().Find<RunsInEditMode>() != nullptr) return true;
    }
    return false;
}

void Destroy(const Ref<Object>& object) {
    if (!IsNull(object) && !IsAlive(object)) return;
    World::Current()._destroyQueue.Add(object);
}

} // namespace Tessvane::inline Platform
