#pragma once

// Annotations that tell an inspector how to offer a class. They are data only: nothing at run time obeys them.
// Being attached inside `Describe`, they can point at private operations without making them public.

#include "Platform/Core/Fields.h"

#include <functional>
#include <string>
#include <utility>

namespace Tessvane::inline Platform {

/// On a field: the values that the editor offers, both ends included.
struct Range {
    float Min;
    float Max;
};

/// On a field: saved, but not shown.
struct HiddenField {};

/// On a field: says whether its present value is acceptable.
struct FieldCheck {
    template <class Owner>
    explicit FieldCheck(bool (Owner::*check)() const)
        : Passes([check](AnyInstance owner) { return (owner.As<Owner>().*check)(); }) {}

    std::function<bool(AnyInstance owner)> Passes;
};

/// On a field: what to run after the inspector has changed it.
struct FieldReaction {
    template <class Owner>
    explicit FieldReaction(void (Owner::*react)())
        : Run([react](AnyInstance owner) { (owner.As<Owner>().*react)(); }) {}

    std::function<void(AnyInstance owner)> Run;
};

/// On an asset class: its entry in the menu that makes new assets.
struct NewAssetEntry {
    std::string MenuPath;
    std::string DefaultFileName;
};

/// On a class: an operation that the inspector offers by name.
struct InspectorAction {
    template <class Owner>
    InspectorAction(std::string name, void (Owner::*action)())
        : Name(std::move(name)), Run([action](AnyInstance owner) { (owner.As<Owner>().*action)(); }) {}

    std::string Name;
    std::function<void(AnyInstance owner)> Run;
};

} // namespace Tessvane::inline Platform
