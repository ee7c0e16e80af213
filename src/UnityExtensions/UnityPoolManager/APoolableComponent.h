#pragma once

#include "Platform/Scene/Component.h"
#include "UnityExtensions/UnityPoolManager/IPoolableObject.h"

namespace Tessvane::Unity::Extension {

/// The base of the game's components that are spawned by type. They implement all four operations of
/// `IPoolableObject`.
class APoolableComponent : public Component, public IPoolableObject {
public:
    static void Describe(Fields<APoolableComponent, Component>& /*fields*/) {}

protected:
    APoolableComponent() = default;
};

} // namespace Tessvane::Unity::Extension
