#include "Platform/Core/Object.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/TypeName.h"

#include <utility>

namespace Tessvane::inline Platform {
namespace {

std::int64_t lastInstanceId = 0;

} // namespace

void Detail::Anchor::FreeTarget() noexcept {
    if (Object* object = std::exchange(Target, nullptr)) {
        object->_anchor = nullptr;
        object->~Object();
    }
}

void Detail::Anchor::ReleaseLastRef() noexcept {
    FreeTarget();
    ReleaseWeakRef();
}

void Detail::Anchor::ReleaseWeakRef() noexcept {
    if (--WeakRefs == 0) ::operator delete(this);
}

Object::Object() : _instanceId(++lastInstanceId) {}

const ClassInfo& Object::Class() const {
    if (_class == nullptr) throw InvalidOperationError("Only an object made by Make or AddComponent has a class.");
    return *_class;
}

void Object::ThrowDestroyed() const {
    throw DestroyedObjectError("The " + TypeName(typeid(*this)) + " '" + Name() + "' has been destroyed.");
}

} // namespace Tessvane::inline Platform
