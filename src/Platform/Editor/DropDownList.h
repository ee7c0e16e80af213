#pragma once

#include "Platform/Core/Fields.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tessvane::inline Platform {

template <class T>
struct DropDownItem {
    std::string Text;
    T Value;
};

/// Values with the texts that stand for them, in the order in which they are offered.
template <class T>
using DropDownList = std::vector<DropDownItem<T>>;

/// On a field: the drop-down list from which an inspector picks its value or, for a list, a new element.
///
///     for (const auto& [text, value] : field.Notes.Find<FieldChoices>()->Items(*node)) ...
///
/// Each value holds the type of the field, or of its elements.
struct FieldChoices {
    /// One list for the whole class, which the annotation keeps.
    template <class T>
    explicit FieldChoices(DropDownList<T> list)
        : Items([list = std::move(list)](AnyInstance /*owner*/) { return Untyped(list); }) {}

    /// A list that each instance holds for itself.
    template <class Owner, class T>
    explicit FieldChoices(DropDownList<T> Owner::*list)
        : Items([list](AnyInstance owner) { return Untyped(owner.As<Owner>().*list); }) {}

    std::function<DropDownList<std::any>(AnyInstance owner)> Items;

private:
    template <class T>
    static DropDownList<std::any> Untyped(const DropDownList<T>& list) {
        DropDownList<std::any> items;
        items.reserve(list.size());
        for (const DropDownItem<T>& item : list) items.push_back({item.Text, item.Value});
        return items;
    }
};

} // namespace Tessvane::inline Platform
