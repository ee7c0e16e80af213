#include "Platform/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tessvane::inline Platform {

std::string TypeName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return readable ? readable.get() : type.name();
}

} // namespace Tessvane::inline Platform
