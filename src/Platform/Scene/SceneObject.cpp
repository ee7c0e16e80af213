#include "Platform/Scene/SceneObject.h"

#include "Platform/Scene/World.h"

#include <algorithm>
#include <utility>

namespace Tessvane::inline Platform {

SceneObject::SceneObject(Key /*key*/, std::string name, bool isTemplate)
    : _isTemplate(isTemplate), _name(std::move(name)) {}

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent, bool isTemplate) {
    Ref<SceneObject> object = Make<SceneObject>(Key(), std::move(name), isTemplate);
    object->_transform = Make<Transform>(Transform::Key());
    object->_transform->_owner = object;
    object->_transform->LinkUnder(parent);
    return object;
}

void SceneObject::SetName(std::string name) {
    ThrowIfDestroyed();
    _name = std::move(name);
}

std::int32_t SceneObject::Layer() const {
    ThrowIfDestroyed();
    return _layer;
}

void SceneObject::SetLayer(std::int32_t layer) {
    ThrowIfDestroyed();
    _layer = layer;
}

Ref<Transform> SceneObject::GetTransform() const {
    ThrowIfDestroyed();
    return _transform;
}

bool SceneObject::ActiveSelf() const {
    ThrowIfDestroyed();
    return _activeSelf;
}

bool SceneObject::ActiveInHierarchy() const {
    ThrowIfDestroyed();
    // Worked out and not stored, so that switching an object need not touch its descendants without components.
    for (const Transform* node = &*_transform; node != nullptr; node = node->_parent) {
        if (!node->_owner->IsOn()) return false;
    }
    return !_isTemplate;
}

void SceneObject::SetActive(bool active) {
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    RunActivationHooks(wasActive);
}

void SceneObject::KeepAcrossLevels() {
    ThrowIfDestroyed();
    _keptAcrossLevels = true;
}

Ref<SceneObject> SceneObject::CreateChild(std::string name) {
    GetTransform()->ThrowUnlessTakingChildren();
    return Create(std::move(name), &*_transform, _isTemplate);
}

const std::vector<Ref<Component>>& SceneObject::Components() const {
    ThrowIfDestroyed();
    return _components;
}

void SceneObject::Attach(const Ref<Component>& component) {
    ThrowIfDestroyed();
    component->ThrowIfDestroyed();
    _components.push_back(component);
    component->_owner = Ref<SceneObject>(this);
    _transform->MarkLeadsToComponents();
}

void SceneObject::RunActivationHooks(bool wasActive) {
    Transform& root = *_transform;
    if (!root._leadsToComponents) return;

    // One stack serves all nested calls; each uses the part above `first`.
    std::vector<Ref<Component>>& owed = World::Current()._owedHooks;
    const std::size_t first = owed.size();

    // Inside a hook, the object may be off already while an outer call has yet to run some of its disable hooks.
    // Run them now: whoever switches an object off may count on that, and hand the object to somebody else.
    const bool active = ActiveInHierarchy();
    const bool mayOweDisableHooks = first > 0 && !active;
    if (active == wasActive && !mayOweDisableHooks) return;

    // Gather first, with no hook in between, so that the tree holds still for the walk.
    for (Transform* node = &root; node != nullptr;) {
        const bool affected = node->_leadsToComponents && (node == &root || node->_owner->IsOn());
        if (affected) owed.insert(owed.end(), node->_owner->_components.begin(), node->_owner->_components.end());
        node = node->NextWithin(root, affected);
    }

    // From here on this object may be gone.
    for (std::size_t index = first; index < owed.size(); ++index) owed[index]->CatchUp();

    // One by one: letting go of a component can run its destructor, and that can come back in here.
    while (owed.size() > first) {
        const Ref<Component> last = std::move(owed.back());
        owed.pop_back();
    }
}

void SceneObject::TearDown() {
    // Switch off before any descendant is condemned, so that one whose disable hook moves it elsewhere lives on.
    BeginDying();
    RunActivationHooks(true);

    std::vector<Ref<SceneObject>> dying{Ref<SceneObject>(this)};
    for (std::size_t index = 0; index < dying.size(); ++index) {
        dying[index]->RetireComponents();
        dying[index]->CondemnChildren(dying);
    }

    std::for_each(dying.rbegin(), dying.rend(), [](const Ref<SceneObject>& object) { object->FinishDying(); });
}

void SceneObject::BeginDying() {
    AdvanceLife(Life::Dying);
    _transform->AdvanceLife(Life::Dying);
}

void SceneObject::RetireComponents() {
    // A copy, because the hooks may add and remove components. One added now never gets a hook.
    for (const Ref<Component>& component : std::vector(_components)) component->Retire();
}

void SceneObject::CondemnChildren(std::vector<Ref<SceneObject>>& dying) const {
    for (Transform* child = _transform->_children.First; child != nullptr; child = child->_next) {
        if (child->_owner->GetLife() >= Life::Dying) continue;
        child->_owner->BeginDying();
        dying.push_back(child->_owner);
    }
}

void SceneObject::FinishDying() {
    // What is still here is in the middle of its own destruction, further up the call stack.
    while (Transform* child = _transform->_children.First) {
        child->Unlink();
        child->LinkUnder(nullptr);
    }
    _transform->Unlink();

    AdvanceLife(Life::Destroyed);
    std::exchange(_transform, nullptr)->AdvanceLife(Life::Destroyed);
    for (const Ref<Component>& component : std::exchange(_components, {})) {
        component->AdvanceLife(Life::Destroyed);
        World::Current()._graveyard.Add(component);
    }
}

} // namespace Tessvane::inline Platform
