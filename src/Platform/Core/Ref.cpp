#include "Platform/Core/Ref.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/TypeName.h"

namespace Tessvane::inline Platform {

void AnyRef::ThrowUnreachable(const std::type_info& type) const {
    if (_anchor == nullptr) throw NullReferenceError("A reference to a " + TypeName(type) + " refers to nothing.");
    throw DestroyedObjectError("A " + TypeName(type) + " was used after the end of its world.");
}

void AnyRef::ThrowUncounted() {
    throw InvalidOperationError("A Ref needs an object that Make or AddComponent has finished making.");
}

} // namespace Tessvane::inline Platform
