#pragma once

#include "Platform/Core/ClassInfo.h"
#include "Platform/Core/SavedValues.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tessvane::inline Platform {

/// Where a class lists its saved fields, once and in order. The list drives cloning, copying, setting a value by name,
/// saving and loading; a field that is not listed starts afresh in a clone.
///
///     class Shield : public Component {
///     public:
///         float Strength = 10;
///
///         static void Describe(Fields<Shield, Component>& fields) {
///             fields.Saved("Strength", &Shield::Strength, Range{0, 100});
///         }
///     };
///
/// `Base` is the direct base class, whose fields come first; a record without one writes `Fields<Record>`. Every
/// engine class needs a public `Describe` of its own, even an empty one, so that forgetting it cannot go unnoticed.
template <class T, class Base>
class Fields {
public:
    /// Lists the next saved field, with any annotations for it.
    template <class Value, class... Notes>
    void Saved(std::string name, Value T::*member, Notes... notes) {
        _class.AddField({
            .Name = std::move(name),
            .Type = &typeid(Value),
            .Notes = Annotations(std::move(notes)...),
            .In = [member](AnyInstance owner) { return ValueOf(owner.As<T>().*member); },
            .Copy =
                [member](AnyInstance from, AnyInstance to, const Counterparts& counterparts) {
                    Detail::CopySaved(from.As<T>().*member, to.As<T>().*member, counterparts);
                },
        });
    }

    /// Annotates the class itself.
    template <class... Notes>
    void Annotate(Notes... notes) {
        (_class._notes.Add(std::move(notes)), ...);
    }

private:
    friend const ClassInfo& ClassOf<T>();

    static ClassInfo Build() {
        static_assert(std::is_same_v<T, Object> || !std::is_base_of_v<Object, T> || std::is_base_of_v<Object, Base>,
                      "Name the direct base class too: Describe(Fields<Class, Base>& fields).");
        Fields fields;
        if constexpr (!std::is_void_v<Base>) {
            fields._class.Inherit(ClassOf<Base>(),
                                  [](void* address) -> void* { return static_cast<Base*>(static_cast<T*>(address)); });
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            fields._class._create = []() -> Ref<Object> { return Make<T>(); };
        }
        T::Describe(fields);
        return std::move(fields._class);
    }

    Fields() = default;

    ClassInfo _class{typeid(T)};
};

namespace Detail {

template <class T, class Base>
Fields<T, Base>* FieldsTakenBy(void (*describe)(Fields<T, Base>&));

} // namespace Detail

/// A class with a `Describe` of its own; an inherited one does not count.
template <class T>
concept Described = requires { Detail::FieldsTakenBy<T>(&T::Describe); };

template <class T>
const ClassInfo& ClassOf() {
    static_assert(Described<T>, "The class needs its own public static void Describe(Fields<Class, Base>& fields).");
    using OwnFields = std::remove_pointer_t<decltype(Detail::FieldsTakenBy<T>(&T::Describe))>;
    // Never freed: objects may outlive the statics at exit.
    static const ClassInfo* const description = new ClassInfo(OwnFields::Build());
    return *description;
}

} // namespace Tessvane::inline Platform
