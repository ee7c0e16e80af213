#pragma once

#include "Platform/Core/Fields.h"

#include <string>
#include <utility>

namespace Tessvane::inline Platform {

/// An object outside every scene, such as a material or a node graph. It is made with `Make<T>()`, needs no world,
/// and is freed with its last reference.
class Asset : public Object {
public:
    [[nodiscard]] const std::string& Name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    static void Describe(Fields<Asset, Object>& /*fields*/) {}

protected:
    Asset() = default;

private:
    std::string _name;
};

} // namespace Tessvane::inline Platform
