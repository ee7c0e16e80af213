#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Transform.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tessvane::inline Platform {

/// A node of the scene, or of a template: a name, a layer, an active flag, a transform and any number of components.
///
///     const Ref<SceneObject> piece = world.CreateObject("Piece");
///     piece->CreateChild("Shield")->AddComponent<Shield>();
///
/// It lives until it is destroyed, with or without references to it. Once destroyed it keeps its name, and every other
/// operation is a `DestroyedObjectError`.
class SceneObject final : public Object {
public:
    /// Only the scene can make one.
    class Key {
        friend class SceneObject;
        Key() = default;
    };
    SceneObject(Key key, std::string name, bool isTemplate);

    [[nodiscard]] const std::string& Name() const override { return _name; }
    void SetName(std::string name);

    [[nodiscard]] std::int32_t Layer() const;
    void SetLayer(std::int32_t layer);

    [[nodiscard]] Ref<Transform> GetTransform() const;

    /// A template is outside the running scene: it is never active in the hierarchy, so no hook runs on it and no
    /// search finds it.
    [[nodiscard]] bool IsTemplate() const noexcept { return _isTemplate; }

    /// Its own flag.
    [[nodiscard]] bool ActiveSelf() const;

    /// True when it and all its ancestors are switched on.
    [[nodiscard]] bool ActiveInHierarchy() const;

    /// The hooks that this causes run within the call: parents before children, components in the order added.
    void SetActive(bool active);

    /// Lets the object, while it is a root, live through level restarts with all that is under it.
    void KeepAcrossLevels();

    /// A new last child, switched on, at this object's origin.
    Ref<SceneObject> CreateChild(std::string name);

    /// On an active object, the creation and enable hooks run within the call.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// `setUp(T&)` gives the component its saved values before it joins the object, and so before any hook.
    template <std::derived_from<Component> T, class SetUp>
    Ref<T> AddComponent(SetUp setUp) {
        const Ref<SceneObject> held(this);
        Ref<T> component = Make<T>();
        setUp(*component);
        Attach(component);
        static_cast<Component&>(*component).CatchUp();
        return component;
    }

    /// The first component of this object that is a `T` or derived from one, enabled or not; or none.
    template <std::derived_from<Component> T>
    [[nodiscard]] Ref<T> GetComponent() const {
        ThrowIfDestroyed();
        if constexpr (std::derived_from<Transform, T>) return _transform;
        for (const Ref<Component>& component : _components) {
            if (Ref<T> match = component.As<T>(); !IsNull(match)) return match;
        }
        return nullptr;
    }

    /// Every `T` on this object and its descendants, parents first, leaving out those not active in the hierarchy.
    template <std::derived_from<Component> T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        WalkActiveComponents<T>([&found](const Ref<T>& component) {
            found.push_back(component);
            return true;
        });
        return found;
    }

    /// Its components besides the transform, in the order added. Hooks can change the list: do not run any while
    /// walking it.
    [[nodiscard]] const std::vector<Ref<Component>>& Components() const;

    static void Describe(Fields<SceneObject, Object>& /*fields*/) {}

private:
    friend class Component;
    friend class Transform;
    friend class World;
    friend Ref<Object> CloneObjectOf(const Ref<Object>& original, const std::function<void(Object&)>& setUp);

    static Ref<SceneObject> Create(std::string name, Transform* parent, bool isTemplate);

    /// A root in the scene with copies of the subtree's objects and transforms, which go into `counterparts`.
    Ref<SceneObject> CopyTree(Counterparts& counterparts) const;

    /// Gives the counterpart of each object of the subtree copies of its components, lists them, and runs no hook.
    std::vector<Ref<Component>> CopyComponents(Counterparts& counterparts) const;

    /// Runs the hooks that are owed to these, wherever they are by now.
    static void CatchUp(const std::vector<Ref<Component>>& components);

    /// Stops, and returns false, when `visit` does.
    template <class T, class Visit>
    bool WalkActiveComponents(Visit visit) const { // NOLINT(modernize-use-nodiscard)
        if (!ActiveInHierarchy()) return true;
        for (Transform* node = &*_transform; node != nullptr;) {
            const SceneObject& object = *node->_owner;
            node = node->NextWithin(*_transform, object.IsOn());
            if (!object.IsOn()) continue;
            if constexpr (std::derived_from<Transform, T>) {
                if (!visit(object._transform)) return false;
            }
            for (const Ref<Component>& component : object._components) {
                if (const Ref<T> match = component.As<T>(); !IsNull(match) && !visit(match)) return false;
            }
        }
        return true;
    }

    void Attach(const Ref<Component>& component);

    /// Its own part in being active: switched on, and not on its way out.
    [[nodiscard]] bool IsOn() const noexcept { return _activeSelf && GetLife() < Life::Dying; }

    /// Runs the hooks that are due in the subtree after a change, before which this object `wasActive` or not.
    void RunActivationHooks(bool wasActive);

    void TearDown() override;
    void BeginDying();
    void RetireComponents();
    void CondemnChildren(std::vector<Ref<SceneObject>>& dying) const;
    void FinishDying();

    bool _activeSelf = true;
    bool _isTemplate;
    bool _keptAcrossLevels = false;
    std::vector<Ref<Component>> _components;
    Ref<Transform> _transform;
    std::int32_t _layer = 0;
    std::string _name;
};

} // namespace Tessvane::inline Platform
