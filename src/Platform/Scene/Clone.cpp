#include "Platform/Scene/Clone.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"

#include <utility>
#include <vector>

namespace Tessvane::inline Platform {

Ref<SceneObject> SceneObject::CopySubtree(Counterparts& counterparts) {
    // The bare tree first: that runs none of the game's code, so the original holds still for the walk.
    std::vector<Ref<Component>> components;
    GetTransform()->WalkSubtree([&](Transform& node) {
        const SceneObject& original = *node._owner;
        Transform* parent = &original == this ? nullptr : &*counterparts.at(node.Parent()).As<Transform>();
        const Ref<SceneObject> copy = Create(original._name, parent, false);
        copy->_layer = original._layer;
        copy->_activeSelf = original._activeSelf;
        copy->_transform->_local = node._local;
        counterparts.emplace(node._owner, copy);
        counterparts.emplace(original._transform, copy->_transform);
        components.insert(components.end(), original._components.begin(), original._components.end());
        return true;
    });

    Ref<SceneObject> root = counterparts.at(Ref<Object>(this)).As<SceneObject>();
    try {
        for (const Ref<Component>& original : components) {
            const Ref<Component> copy = original->Class().Create().As<Component>();
            copy->_enabled = original->_enabled;
            counterparts.at(original->_owner).As<SceneObject>()->Attach(copy);
            counterparts.emplace(original, copy);
        }
        // Only now does every saved reference have a counterpart to point at.
        for (const Ref<Component>& original : components) {
            CopySavedFields(*original, *counterparts.at(original), counterparts);
        }
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    return root;
}

Ref<Object> CloneObjectOf(const Ref<Object>& original) {
    if (original->GetLife() == Life::Destroyed) {
        throw DestroyedObjectError("'" + original->Name() + "' has been destroyed and cannot be cloned.");
    }
    const Ref<Component> component = original.As<Component>();
    const Ref<SceneObject> source = IsNull(component) ? original.As<SceneObject>() : component->Owner();

    Counterparts counterparts;
    const Ref<SceneObject> root = source->CopySubtree(counterparts);
    Ref<Object> result = counterparts.at(original);
    root->RunActivationHooks(false);
    return result;
}

} // namespace Tessvane::inline Platform
