/*
 * Turns parsed JSON values into typed C++ values. An accessor looks at the alternative that the
 * document holds and returns it, or fails with what it expected and what it found. Objects go
 * through `ReadFieldsInto`, which matches members to saved fields by name and hands them to
 * `ReadInto`; that sends a `ValueReader` into the value, whose callbacks ask the same `Input`
 * again, so records, optionals and lists recurse. Values are set as they are read, so a failure
 * leaves the target partly filled.
 */
#include "Platform/NodeGraph/Text/Detail/Input.h"

#include "Platform/NodeGraph/GraphAnnotations.h"
#include "Platform/NodeGraph/Text/Detail/Json.h"

#include <algorithm>
#include <utility>

namespace Tessvane::inline Platform::Detail {
namespace {

class ValueReader final : public ValueVisitor {
public:
    explicit ValueReader(const Input& input) : _input(input) {}

    void OnBool(bool& value) override { value = _input.Bool(); }
    void OnInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest) override {
        value = _input.Integer(lowest, highest);
    }
    void OnFloat(float& value) override { value = _input.Float(); }
    void OnText(std::string& value) override { value = _input.Text(); }
    void OnRecord(AnyInstance value) override { _input.ReadFieldsInto(value); }

    // Passes only when the text says null and the reference is already null, so nothing is
    // assigned here.
    void OnReference(const AnyRef& value) override {
        if (!_input.IsNothing() || !IsNull(value)) _input.Fail("A reference to an object cannot be set from a text");
    }

    void OnOptional(AnyList& value) override {
        value.Clear();
        if (!_input.IsNothing()) _input.ReadInto(value.Append());
    }

    // Clearing first drops the default's elements: a default of three and a text of two gives two.
    // Null does not count as an empty list and fails.
    void OnList(AnyList& value) override {
        value.Clear();
        _input.ForEachElement([&](std::size_t /*index*/, const Input& element) { element.ReadInto(value.Append()); });
    }

private:
    const Input& _input;
};

} // namespace

bool Input::Bool() const {
    if (const auto* value = As<bool>()) return *value;
    Expected("true or false");
}

// Only numbers with a minus are held as signed, so both kinds are tried. The `std::cmp` functions
// compare across signs: 18446744073709551615 is above a highest of 100 instead of turning into -1.
// The cast keeps the value, since it is at most `highest`.
std::int64_t Input::Integer(std::int64_t lowest, std::int64_t highest, std::string_view meaning) const {
    const auto fits = [&](const auto* number) {
        return number != nullptr && std::cmp_less_equal(lowest, *number) && std::cmp_less_equal(*number, highest);
    };
    if (const auto* number = As<std::int64_t>(); fits(number)) return *number;
    if (const auto* number = As<std::uint64_t>(); fits(number)) return static_cast<std::int64_t>(*number);
    Expected(std::string(meaning) + " from " + std::to_string(lowest) + " to " + std::to_string(highest));
}

float Input::Float() const {
    if (const auto* number = As<float>()) return *number;
    // A whole number may stand for a float and is rounded if need be: 16777217 gives 16777216.
    if (const auto* number = As<std::uint64_t>()) return static_cast<float>(*number);
    // A signed zero was spelled "-0".
    if (const auto* number = As<std::int64_t>()) return *number == 0 ? -0.0f : static_cast<float>(*number);
    Expected("a number");
}

std::string_view Input::Text() const {
    if (const auto* text = As<Document::Text>()) return _document->Spell(*text);
    Expected("a text");
}

// The copy may outlive the callback because its place points to this input's place, not to the
// temporary member. The parser refuses repeated keys, so at most one member matches.
std::optional<Input> Input::Find(std::string_view key) const& {
    std::optional<Input> found;
    ForEachMember([&](std::string_view candidate, const Input& member) {
        if (candidate == key) found = member;
    });
    return found;
}

Input Input::Require(std::string_view key) const& {
    const std::optional<Input> member = Find(key);
    if (!member) Fail("'" + std::string(key) + "' is missing");
    return *member;
}

void Input::AllowOnly(std::initializer_list<std::string_view> keys) const {
    ForEachMember([&](std::string_view key, const Input& member) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("Unknown key");
    });
}

void Input::ReadInto(AnyValue value) const {
    ValueReader reader(*this);
    value.Accept(reader);
}

void Input::ReadFieldsInto(AnyInstance owner) const {
    ForEachMember([&](std::string_view name, const Input& member) {
        const FieldInfo* field = owner.Class().FindField(name);
        if (field == nullptr) member.Fail(owner.Class().Name() + " has no such field");
        member.ReadInto(field->In(owner));
    });
    // The loop above visits only what the text names, so required fields that it leaves out need a
    // pass of their own.
    for (const FieldInfo& field : owner.Class().SavedFields()) {
        if (field.Notes.Find<RequiredField>() != nullptr) (void)Require(field.Name);
    }
}

std::string Input::Description() const {
    if (const auto* value = As<bool>()) return *value ? "true" : "false";
    if (const auto* number = As<std::int64_t>()) return std::to_string(*number);
    if (const auto* number = As<std::uint64_t>()) return std::to_string(*number);
    // Prints 0.1 as 0.1, where `std::to_string` would give 0.100000.
    if (const auto* number = As<float>()) return Json(*number).dump();
    if (As<Document::Text>() != nullptr) return "a text";
    if (As<Document::List>() != nullptr) return "a list";
    return IsNothing() ? "null" : "an object";
}

void Input::Expected(const std::string& what) const {
    Fail("Expected " + what + ", found " + Description());
}

} // namespace Tessvane::inline Platform::Detail
