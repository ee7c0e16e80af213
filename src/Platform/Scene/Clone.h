#pragma once

#include "Platform/Scene/SceneObject.h"

#include <concepts>
#include <functional>

namespace Tessvane::inline Platform {

/// `Clone` without the static type.
Ref<Object> CloneObjectOf(const Ref<Object>& original, const std::function<void(Object&)>& setUp);

/// Clones a scene object or a template, with its whole subtree, as a new root of the scene. Given a component, it
/// clones that component's scene object and returns the counterpart.
///
/// The clone has the original's name, layer, flags, local pose and saved fields; all else starts afresh. Saved
/// references into the subtree point at the clone's counterparts. Hooks run once the whole clone stands, within the
/// call, so the result may already have been destroyed by one of them.
///
/// `setUp(T&)` gets the clone when it stands, just before its hooks.
template <class T, class SetUp>
    requires std::same_as<T, SceneObject> || std::derived_from<T, Component>
Ref<T> Clone(const Ref<T>& original, SetUp setUp) {
    return CloneObjectOf(original, [&setUp](Object& clone) { setUp(static_cast<T&>(clone)); }).template As<T>();
}

template <class T>
Ref<T> Clone(const Ref<T>& original) {
    return Clone(original, [](T& /*clone*/) {});
}

} // namespace Tessvane::inline Platform
