#pragma once

#include "Platform/Core/Errors.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tessvane::Unity::Extension {

/// An asset path as an argument: a view of the caller's text, which may be absent. Any kind of text converts to it,
/// temporaries included, because an operation that has to wait takes its own copy first.
class AssetPath {
public:
    AssetPath(std::nullopt_t /*absent*/) noexcept {}
    AssetPath(std::string_view text) noexcept : _text(text) {}
    AssetPath(const std::string& text) noexcept : _text(text) {}
    AssetPath(const std::optional<std::string>& text) noexcept : _text(text) {}
    AssetPath(const char* text) noexcept {
        if (text != nullptr) _text = text;
    }

    /// An `ArgumentError` when the path is absent. The empty text is a path like any other.
    [[nodiscard]] std::string_view Text() const {
        if (!_text.has_value()) throw ArgumentError("assetPath", "The asset path is absent");
        return *_text;
    }

private:
    std::optional<std::string_view> _text;
};

struct AssetPathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const noexcept { return std::hash<std::string_view>{}(path); }
};

/// A map by exact, case-sensitive asset path that can be searched without making a string.
template <class Value>
using AssetPathMap = std::unordered_map<std::string, Value, AssetPathHash, std::equal_to<>>;

} // namespace Tessvane::Unity::Extension
