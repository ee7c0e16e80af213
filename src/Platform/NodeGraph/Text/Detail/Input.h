#pragma once

#include "Platform/NodeGraph/Text/Detail/Document.h"
#include "Platform/NodeGraph/Text/Detail/Format.h"

#include <initializer_list>
#include <optional>

namespace Tessvane::inline Platform::Detail {

/// A parsed value and its place. Asking it for what it is not fails with a `GraphTextError` that names the place. The
/// values within it refer to it, so it must outlast them.
class Input {
public:
    explicit Input(const Document& document) : _document(&document) {}

    [[noreturn]] void Fail(const std::string& problem) const { _place.Fail(problem); }

    [[nodiscard]] bool IsNothing() const noexcept { return As<std::nullptr_t>() != nullptr; }
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] float Float() const;
    [[nodiscard]] std::string_view Text() const;

    /// An error says "Expected <meaning> from <lowest> to <highest>".
    [[nodiscard]] std::int64_t Integer(std::int64_t lowest, std::int64_t highest,
                                       std::string_view meaning = "a whole number") const;

    /// None when the object has no such member.
    [[nodiscard]] std::optional<Input> Find(std::string_view key) const&;
    [[nodiscard]] Input Require(std::string_view key) const&;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Calls `action(key, member)`.
    template <class Action>
    void ForEachMember(Action action) const {
        if (As<Document::Object>() == nullptr) Expected("an object");
        _document->ForEachWithin(_index, [&](std::size_t member) {
            const std::string_view key = _document->Spell(_document->Values[member].Key);
            action(key, Input(*_document, member, Place(_place, key)));
        });
    }

    /// Calls `action(index, element)`.
    template <class Action>
    void ForEachElement(Action action) const {
        if (As<Document::List>() == nullptr) Expected("a list");
        std::size_t index = 0;
        _document->ForEachWithin(_index, [&](std::size_t element) {
            action(index, Input(*_document, element, Place(_place, index)));
            ++index;
        });
    }

    /// Sets a saved value of any type from this one.
    void ReadInto(AnyValue value) const;

    /// Sets the fields that this object names, and leaves the others as they are.
    void ReadFieldsInto(AnyInstance owner) const;

private:
    Input(const Document& document, std::size_t index, Place place)
        : _document(&document), _index(index), _place(place) {}

    /// None when the value is of another kind.
    template <class Kind>
    [[nodiscard]] const Kind* As() const noexcept {
        return std::get_if<Kind>(&_document->Values[_index].Holds);
    }

    [[nodiscard]] std::string Description() const;
    [[noreturn]] void Expected(const std::string& what) const;

    const Document* _document;
    std::size_t _index = 0;
    Place _place;
};

} // namespace Tessvane::inline Platform::Detail
