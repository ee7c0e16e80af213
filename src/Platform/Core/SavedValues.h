#pragma once

// The types that a saved field can have, and how each is copied and visited: bool, integers up to 64 signed bits,
// enumerations, float, std::string, Ref<T>, described records, and std::optional or std::vector of any of these.

#include "Platform/Core/ClassInfo.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Tessvane::inline Platform {

/// A saved list, or an optional value seen as a list of at most one.
class AnyList {
public:
    [[nodiscard]] virtual std::size_t Size() const = 0;

    /// An index past the end is an error. `Append` and `Clear` invalidate the result.
    [[nodiscard]] virtual AnyValue At(std::size_t index) = 0;

    /// Adds an element with its defaults and returns it.
    virtual AnyValue Append() = 0;

    virtual void Clear() = 0;

protected:
    ~AnyList() = default;
};

/// Reads or writes saved values without knowing their classes.
class ValueVisitor {
public:
    virtual void OnBool(bool& value) = 0;

    /// Integers and enumerations. `value` must be left within the range given, which is that of the field's type.
    virtual void OnInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest) = 0;

    virtual void OnFloat(float& value) = 0;
    virtual void OnText(std::string& value) = 0;
    virtual void OnReference(const AnyRef& value) = 0;
    virtual void OnOptional(AnyList& value) = 0;
    virtual void OnList(AnyList& value) = 0;
    virtual void OnRecord(AnyInstance value) = 0;

protected:
    ~ValueVisitor() = default;
};

/// A record without a default constructor declares `static Record Blank(BlankKey)`, from which the elements of a list
/// are made before their saved fields are filled in. No other code can make the key.
class BlankKey {
public:
    template <class Value>
    [[nodiscard]] static Value MakeBlank() {
        if constexpr (std::is_default_constructible_v<Value>) {
            return Value();
        } else {
            return Value::Blank(BlankKey());
        }
    }

private:
    BlankKey() = default;
};

template <class Value>
[[nodiscard]] AnyValue ValueOf(Value& value) noexcept;

namespace Detail {

template <class Value, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class Element>
Element& AppendBlank(std::vector<Element>& list) {
    static_assert(!std::is_same_v<Element, bool>, "std::vector<bool> cannot be saved: its elements have no address.");
    return list.emplace_back(BlankKey::MakeBlank<Element>());
}

template <class Element>
Element& AppendBlank(std::optional<Element>& optional) {
    return optional.emplace(BlankKey::MakeBlank<Element>());
}

template <class Element>
class VectorAsList final : public AnyList {
public:
    explicit VectorAsList(std::vector<Element>& list) : _list(list) {}
    [[nodiscard]] std::size_t Size() const override { return _list.size(); }
    AnyValue At(std::size_t index) override { return ValueOf(_list.at(index)); }
    AnyValue Append() override { return ValueOf(AppendBlank(_list)); }
    void Clear() override { _list.clear(); }

private:
    std::vector<Element>& _list;
};

template <class Element>
class OptionalAsList final : public AnyList {
public:
    explicit OptionalAsList(std::optional<Element>& optional) : _optional(optional) {}
    [[nodiscard]] std::size_t Size() const override { return _optional.has_value() ? 1 : 0; }
    AnyValue At(std::size_t index) override {
        if (index > 0 || !_optional.has_value()) throw std::bad_optional_access();
        return ValueOf(*_optional);
    }
    AnyValue Append() override { return ValueOf(AppendBlank(_optional)); }
    void Clear() override { _optional.reset(); }

private:
    std::optional<Element>& _optional;
};

template <class Integer, class Value>
void VisitInteger(Value& value, ValueVisitor& visitor) {
    using Limits = std::numeric_limits<Integer>;
    static_assert(Limits::digits <= 63, "A saved integer must fit into 64 signed bits.");
    auto number = static_cast<std::int64_t>(value);
    visitor.OnInteger(number, Limits::min(), Limits::max());
    value = static_cast<Value>(number);
}

template <class Value>
void Visit(void* address, ValueVisitor& visitor) {
    Value& value = *static_cast<Value*>(address);
    if constexpr (std::is_same_v<Value, bool>) {
        visitor.OnBool(value);
    } else if constexpr (std::is_enum_v<Value>) {
        VisitInteger<std::underlying_type_t<Value>>(value, visitor);
    } else if constexpr (std::is_integral_v<Value>) {
        VisitInteger<Value>(value, visitor);
    } else if constexpr (std::is_same_v<Value, float>) {
        visitor.OnFloat(value);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        visitor.OnText(value);
    } else if constexpr (IsInstanceOf<Value, Ref>) {
        visitor.OnReference(value);
    } else if constexpr (IsInstanceOf<Value, std::optional>) {
        OptionalAsList list(value);
        visitor.OnOptional(list);
    } else if constexpr (IsInstanceOf<Value, std::vector>) {
        VectorAsList list(value);
        visitor.OnList(list);
    } else {
        static_assert(std::is_constructible_v<AnyInstance, Value&>, "This type cannot be saved: describe it.");
        visitor.OnRecord(value);
    }
}

template <class T>
Ref<T> CounterpartOf(const Ref<T>& original, const Counterparts& counterparts) {
    const auto found = counterparts.find(original);
    return found == counterparts.end() ? original : found->second.template As<T>();
}

// Plain assignment would not do: it would carry along the fields of a record that are not saved.
template <class Value>
void CopySaved(Value& from, Value& to, const Counterparts& counterparts) {
    if constexpr (std::is_scalar_v<Value> || std::is_same_v<Value, std::string>) {
        to = from;
    } else if constexpr (IsInstanceOf<Value, Ref>) {
        to = CounterpartOf(from, counterparts);
    } else if constexpr (IsInstanceOf<Value, std::optional>) {
        to.reset();
        if (from.has_value()) CopySaved(*from, AppendBlank(to), counterparts);
    } else if constexpr (IsInstanceOf<Value, std::vector>) {
        to.clear();
        to.reserve(from.size());
        for (auto& element : from) CopySaved(element, AppendBlank(to), counterparts);
    } else {
        CopySavedFields(from, to, counterparts);
    }
}

} // namespace Detail

template <class Value>
AnyValue ValueOf(Value& value) noexcept {
    return AnyValue(&value, typeid(Value), &Detail::Visit<Value>);
}

} // namespace Tessvane::inline Platform
