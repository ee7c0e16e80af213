#pragma once

#include "Platform/Core/Annotations.h"
#include "Platform/Core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Tessvane::inline Platform {

class ValueVisitor;

/// For a copy of several objects at once: the copy of each original. Saved references to an original are turned to it.
using Counterparts = std::unordered_map<Ref<Object>, Ref<Object>>;

/// An engine object or a record together with its class, for code that knows neither. It does not own.
class AnyInstance {
public:
    AnyInstance(Object& object) : _class(&object.Class()), _address(dynamic_cast<void*>(&object)) {}

    template <class Record>
        requires(!std::derived_from<Record, Object> && requires { &Record::Describe; })
    AnyInstance(Record& record) : _class(&ClassOf<Record>()), _address(&record) {}

    [[nodiscard]] const ClassInfo& Class() const noexcept { return *_class; }

    /// The instance as its own class or a described base of it; otherwise an `InvalidCastError`.
    template <class T>
    [[nodiscard]] T& As() const {
        return *static_cast<T*>(AddressAs(ClassOf<T>()));
    }

private:
    [[nodiscard]] void* AddressAs(const ClassInfo& wanted) const;

    const ClassInfo* _class;
    void* _address;
};

/// A saved value of any type: a field, or an element of a list. It does not own.
class AnyValue {
public:
    /// Made by `ValueOf`.
    AnyValue(void* address, const std::type_info& type, void (*accept)(void*, ValueVisitor&)) noexcept
        : _address(address), _type(&type), _accept(accept) {}

    [[nodiscard]] const std::type_info& Type() const noexcept { return *_type; }

    /// The value as exactly its own type; otherwise an `InvalidCastError`.
    template <class Value>
    [[nodiscard]] Value& As() const {
        CheckType(typeid(Value));
        return *static_cast<Value*>(_address);
    }

    /// Calls the one operation of the visitor that fits the value's type.
    void Accept(ValueVisitor& visitor) const { _accept(_address, visitor); }

private:
    void CheckType(const std::type_info& wanted) const;

    void* _address;
    const std::type_info* _type;
    void (*_accept)(void*, ValueVisitor&);
};

/// One entry of a class's list of saved fields.
struct FieldInfo {
    std::string Name;
    const std::type_info* Type;
    Annotations Notes;

    /// The field in an instance of the class that lists it, or of a class derived from that.
    std::function<AnyValue(AnyInstance owner)> In;

    /// Copies the saved part of the field's value from one instance to another.
    std::function<void(AnyInstance from, AnyInstance to, const Counterparts& counterparts)> Copy;
};

/// What a program can know of a described class at run time. There is one for each class, from `ClassOf<T>()` or
/// `Object::Class()`, and it lasts for the process.
class ClassInfo {
public:
    /// With its namespaces: "Game::Piece".
    [[nodiscard]] const std::string& Name() const noexcept { return _name; }

    /// None for `Object` and for a record without a base.
    [[nodiscard]] const ClassInfo* Base() const noexcept { return _base; }

    /// True for `other` itself and for the classes derived from it.
    [[nodiscard]] bool IsA(const ClassInfo& other) const noexcept;

    /// In declaration order, those of the bases first.
    [[nodiscard]] const std::vector<FieldInfo>& SavedFields() const noexcept { return _fields; }

    /// None when the class has no saved field of that name.
    [[nodiscard]] const FieldInfo* FindField(std::string_view name) const noexcept;

    /// As `FindField`, but an unknown name is an `ArgumentError`.
    [[nodiscard]] const FieldInfo& Field(std::string_view name) const;

    /// The annotations of this very class; those of a base are found through `Base()`.
    [[nodiscard]] const Annotations& Notes() const noexcept { return _notes; }

    /// False for a record, an abstract class, and a class without a public default constructor.
    [[nodiscard]] bool CanCreate() const noexcept { return _create != nullptr; }

    /// A new object with its defaults; an `InvalidOperationError` unless `CanCreate()`.
    [[nodiscard]] Ref<Object> Create() const;

private:
    friend class AnyInstance;
    template <class T, class Base>
    friend class Fields;

    explicit ClassInfo(const std::type_info& type);

    void Inherit(const ClassInfo& base, void* (*toBase)(void*));
    void AddField(FieldInfo field);

    std::string _name;
    const ClassInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    Ref<Object> (*_create)() = nullptr;
    std::vector<FieldInfo> _fields;
    Annotations _notes;
};

/// Copies every saved field of `from` to `to`, lists and embedded records included, and nothing else.
void CopySavedFields(AnyInstance from, AnyInstance to, const Counterparts& counterparts = {});

/// A saved field by name, private or not, to read or to write:
///
///     SavedValue<std::int32_t>(*shadowMap, "_renderTextureSize") = 512;
///
/// An unknown name is an `ArgumentError`, and another type than the field's own an `InvalidCastError`.
template <class Value>
[[nodiscard]] Value& SavedValue(AnyInstance owner, std::string_view name) {
    return owner.Class().Field(name).In(owner).template As<Value>();
}

} // namespace Tessvane::inline Platform
