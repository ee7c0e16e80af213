#pragma once

#include "Platform/Core/Destruction.h"
#include "Platform/Core/FrameClock.h"
#include "Platform/Scene/HookList.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/TaskLoop.h"

#include <array>
#include <string>
#include <vector>

namespace Tessvane::inline Platform {

enum class WorldMode {
    Play,
    Edit ///< Only components marked `RunsInEditMode` get their hooks.
};

/// The running scene, its templates, its clock and its frame loop. The host makes one and steps it:
///
///     World world;
///     world.CreateObject("Board")->AddComponent<Board>();
///     while (playing) world.Step(1.0f / 60);
///
/// There is one at a time. Its end destroys every scene object and template and frees every waiting task, so it must
/// not be ended from inside one of its own hooks or tasks.
class World {
public:
    /// An `InvalidOperationError` while another world exists.
    explicit World(WorldMode mode = WorldMode::Play);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// An `InvalidOperationError` when there is none.
    [[nodiscard]] static World& Current() {
        if (_current == nullptr) ThrowNoWorld();
        return *_current;
    }

    [[nodiscard]] FrameClock& Clock() noexcept { return _clock; }

    /// A new root of the scene, switched on.
    Ref<SceneObject> CreateObject(std::string name);

    /// The root of a new template: build it like any object, then `Clone` it into the scene.
    Ref<SceneObject> CreateTemplate(std::string name);

    /// Runs one frame that lasts `frameTime` unscaled seconds:
    ///
    /// 1. the clock advances;
    /// 2. start hooks;
    /// 3. the task tick, at which delays end;
    /// 4. per-frame hooks;
    /// 5. end-of-frame hooks;
    /// 6. rendering;
    /// 7. deferred destroys.
    ///
    /// Within a step, components go in the order they were enabled. One that is enabled during a step takes part from
    /// the next step on, and gets its start hook just before that. A frame cannot be run from inside a frame.
    void Step(float frameTime);

    /// What loading a scene does: destroys, within the call, every root that was not told to `KeepAcrossLevels`, and
    /// sets the level time to 0. Templates, game time and running delays are not affected.
    void RestartLevel();

    /// Every `T` on an active object of the scene, in tree order.
    template <std::derived_from<Component> T>
    [[nodiscard]] std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> found;
        WalkActiveComponents<T>([&found](const Ref<T>& component) {
            found.push_back(component);
            return true;
        });
        return found;
    }

    /// The first of `FindComponents`, or none. Allocates nothing.
    template <std::derived_from<Component> T>
    [[nodiscard]] Ref<T> FindComponent() const {
        Ref<T> found;
        WalkActiveComponents<T>([&found](const Ref<T>& component) {
            found = component;
            return false;
        });
        return found;
    }

    /// The scene's roots, active or not, in the order they became roots.
    [[nodiscard]] std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend void Destroy(const Ref<Object>& object);

    [[noreturn]] static void ThrowNoWorld();

    template <class T, class Visit>
    void WalkActiveComponents(Visit visit) const {
        for (const Transform* root = _sceneRoots.First; root != nullptr; root = root->_next) {
            if (!root->_owner->WalkActiveComponents<T>(visit)) return;
        }
    }

    /// Whether nothing is left for the end of the world to destroy or free.
    [[nodiscard]] bool IsEmpty() const noexcept;

    [[nodiscard]] bool RunsHooksOf(const ClassInfo& type) const noexcept;

    template <void (Component::*Hook)()>
    void RunPhase(Component::Phase phase);

    static World* _current;

    WorldMode _mode;
    bool _stepping = false;
    bool _ending = false;
    FrameClock _clock;
    TaskLoop _tasks{_clock};
    Detail::Siblings _sceneRoots;
    Detail::Siblings _templateRoots;
    std::array<Detail::HookList, Component::PhaseCount> _hookLists;
    DestroyQueue _destroyQueue;
    Graveyard _graveyard;

    // Working space of the scene's walks, kept so that they allocate nothing.
    std::vector<Ref<Component>> _owedHooks;
    std::vector<const Pose*> _ancestorPoses;
    std::vector<const Pose*> _formerAncestorPoses;
};

/// The deferred destroy: as `DestroyImmediate`, but at the end of the current frame, or of the next one when called
/// between frames. Until then the object stays in place and counts as alive.
void Destroy(const Ref<Object>& object);

} // namespace Tessvane::inline Platform
