#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tessvane::inline Platform::Detail {

/// A parsed JSON text. It is flat because a tree of small allocations makes each node of a large graph cost twice as
/// much as one of a small graph.
struct Document {
    /// A stretch of `Characters`.
    struct Text {
        std::size_t Start = 0;
        std::size_t Length = 0;
    };
    struct Object {};
    struct List {};

    /// Only a whole number with a minus is signed.
    using Content = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, float, Text, Object, List>;

    struct Value {
        Text Key; ///< For a member of an object.
        Content Holds;
        std::size_t End = 0; ///< The index after this value and all that is within it.
    };

    /// Refuses with a `GraphTextError` also what the JSON library would let pass: a repeated key, a number too small
    /// for a float, whatever follows a zero byte, and nesting beyond `MaxDepth`.
    [[nodiscard]] static Document Parse(std::string_view text);

    [[nodiscard]] std::string_view Spell(Text text) const {
        return std::string_view(Characters).substr(text.Start, text.Length);
    }

    /// Calls `action(index)` for each value directly within an object or a list.
    template <class Action>
    void ForEachWithin(std::size_t container, Action action) const {
        for (std::size_t index = container + 1; index < Values[container].End; index = Values[index].End) action(index);
    }

    std::vector<Value> Values; ///< In the order of the text, so the first is the whole.
    std::string Characters;
};

} // namespace Tessvane::inline Platform::Detail
