/*
 * Answers questions about described classes from a chain of bases and a flat list of fields. Casts
 * and IsA climb the chain, while a field lookup needs only the one list, because each class starts
 * with a copy of its base's fields.
 */
#include "Platform/Core/ClassInfo.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/TypeName.h"

namespace Tessvane::inline Platform {

void* AnyInstance::AddressAs(const ClassInfo& wanted) const {
    void* address = _address;
    for (const ClassInfo* type = _class; type != &wanted; type = type->_base) {
        if (type->_base == nullptr) throw InvalidCastError("A " + _class->Name() + " is not a " + wanted.Name() + ".");
        // A base may lie at another offset in the object, so the address is converted at every
        // step up.
        address = type->_toBase(address);
    }
    return address;
}

void AnyValue::CheckType(const std::type_info& wanted) const {
    // The match is exact and nothing is converted: a float asked for as a double throws.
    if (*_type != wanted) {
        throw InvalidCastError("The saved value is a " + TypeName(*_type) + ", not a " + TypeName(wanted) + ".");
    }
}

ClassInfo::ClassInfo(const std::type_info& type) : _name(TypeName(type)) {}

bool ClassInfo::IsA(const ClassInfo& other) const noexcept {
    for (const ClassInfo* type = this; type != nullptr; type = type->_base) {
        if (type == &other) return true;
    }
    return false;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const noexcept {
    for (const FieldInfo& field : _fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

const FieldInfo& ClassInfo::Field(std::string_view name) const {
    if (const FieldInfo* field = FindField(name)) return *field;
    throw ArgumentError("name", _name + " has no saved field '" + std::string(name) + "'");
}

Ref<Object> ClassInfo::Create() const {
    if (!CanCreate()) throw InvalidOperationError("No object of the class " + _name + " can be made.");
    return _create();
}

void ClassInfo::Inherit(const ClassInfo& base, void* (*toBase)(void*)) {
    _base = &base;
    _toBase = toBase;
    // This replaces the whole list, so it has to run before the class adds its own fields.
    _fields = base._fields;
}

void ClassInfo::AddField(FieldInfo field) {
    // Inherited names count too, so a derived class cannot reuse one.
    if (FindField(field.Name) != nullptr) {
        throw DuplicateKeyError("name", _name + " lists the saved field '" + field.Name + "' twice");
    }
    _fields.push_back(std::move(field));
}

void CopySavedFields(AnyInstance from, AnyInstance to, const Counterparts& counterparts) {
    // If the target lacks a class that lists a field, the cast throws after the earlier fields
    // were copied.
    for (const FieldInfo& field : from.Class().SavedFields()) field.Copy(from, to, counterparts);
}

} // namespace Tessvane::inline Platform
