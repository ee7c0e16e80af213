#pragma once

#include <any>
#include <utility>
#include <vector>

namespace Tessvane::inline Platform {

/// True in a build made with the CMake option `TESSVANE_EDITOR`.
#ifdef TESSVANE_EDITOR
inline constexpr bool IsEditorBuild = true;
#else
inline constexpr bool IsEditorBuild = false;
#endif

/// The small values that hang on a described class, field or enumeration member, found by their type. Any copyable
/// type will do. One that declares `static constexpr bool EditorOnly = true` is left out of player builds.
class Annotations {
public:
    template <class... Values>
    explicit Annotations(Values... values) {
        (Add(std::move(values)), ...);
    }

    template <class Value>
    void Add([[maybe_unused]] Value value) {
        constexpr bool editorOnly = requires { requires Value::EditorOnly; };
        if constexpr (IsEditorBuild || !editorOnly) _values.emplace_back(std::move(value));
    }

    /// The first annotation of that type, or none.
    template <class Value>
    [[nodiscard]] const Value* Find() const noexcept {
        for (const std::any& candidate : _values) {
            if (const auto* value = std::any_cast<Value>(&candidate)) return value;
        }
        return nullptr;
    }

private:
    std::vector<std::any> _values;
};

} // namespace Tessvane::inline Platform
