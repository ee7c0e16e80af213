/*
 * Clones a subtree in two passes that share a map from each original to its counterpart. The first
 * pass copies objects and transforms, the second makes the components and then fills in their
 * saved fields, which need the finished map. The caller's set-up runs next, and activation hooks
 * are started only after it. If the second pass or the set-up throws, the partial clone is
 * destroyed and the exception passed on.
 */
#include "Platform/Scene/Clone.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"

#include <vector>

namespace Tessvane::inline Platform {

Ref<SceneObject> SceneObject::CopyTree(Counterparts& counterparts) const {
    GetTransform()->WalkSubtree([&](Transform& node) {
        const SceneObject& original = *node._owner;
        // The walk has to reach a parent before its children, since `at` throws when the parent
        // has no counterpart yet. The top object gets no parent and so becomes a root.
        Transform* parent = &original == this ? nullptr : &*counterparts.at(node.Parent()).As<Transform>();
        const Ref<SceneObject> copy = Create(original._name, parent, false);
        copy->_layer = original._layer;
        copy->_activeSelf = original._activeSelf;
        copy->_transform->_local = node._local;
        counterparts.emplace(node._owner, copy);
        counterparts.emplace(original._transform, copy->_transform);
        return true;
    });
    return counterparts.at(_transform->_owner).As<SceneObject>();
}

std::vector<Ref<Component>> SceneObject::CopyComponents(Counterparts& counterparts) const {
    // Listed first: making a component runs the game's code, and the tree has to hold still for the walk.
    std::vector<Ref<Component>> originals;
    GetTransform()->WalkSubtree([&originals](const Transform& node) {
        originals.insert(originals.end(), node._owner->_components.begin(), node._owner->_components.end());
        return true;
    });

    std::vector<Ref<Component>> copies;
    for (const Ref<Component>& original : originals) {
        const Ref<Component>& copy = copies.emplace_back(original->Class().Create().As<Component>());
        copy->_enabled = original->_enabled;
        // `Attach` only links the component to its object; `AddComponent` would also run its
        // hooks, before the saved fields are in.
        counterparts.at(original->_owner).As<SceneObject>()->Attach(copy);
        counterparts.emplace(original, copy);
    }
    // Only now does every saved reference have a counterpart to point at.
    for (const Ref<Component>& original : originals) {
        CopySavedFields(*original, *counterparts.at(original), counterparts);
    }
    return copies;
}

void SceneObject::CatchUp(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) component->CatchUp();
}

Ref<Object> CloneObjectOf(const Ref<Object>& original, const std::function<void(Object&)>& setUp) {
    // An own reference, because code run below may change the caller's, and this is still the key
    // for the final lookup.
    const Ref<Object> held(&*original);
    if (!IsAlive(held)) throw DestroyedObjectError("'" + held->Name() + "' has been destroyed and cannot be cloned.");
    const Ref<Component> component = held.As<Component>();
    const Ref<SceneObject> source = IsNull(component) ? held.As<SceneObject>() : component->Owner();

    Counterparts counterparts;
    const Ref<SceneObject> root = source->CopyTree(counterparts);
    // The set-up may move children out of the clone. They are owed their hooks too, whatever becomes of the rest.
    std::vector<Ref<Component>> components;
    try {
        components = source->CopyComponents(counterparts);
        setUp(*counterparts.at(held));
    } catch (...) {
        DestroyImmediate(root);
        SceneObject::CatchUp(components);
        throw;
    }
    if (IsAlive(root)) root->RunActivationHooks(false);
    // Components that the line above has already brought up to date are passed over here, as
    // nothing is owed to them any more.
    SceneObject::CatchUp(components);
    return counterparts.at(held);
}

} // namespace Tessvane::inline Platform
