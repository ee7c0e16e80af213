#include "Platform/NodeGraph/Text/Detail/Format.h"

#include "Platform/NodeGraph/GraphTextError.h"

#include <algorithm>

namespace Tessvane::inline Platform::Detail {
namespace {

template <class Enum>
std::string_view NameOf(Enum value) {
    const auto* member = MembersOf<Enum>().Find(value);
    if (member == nullptr) throw InvalidOperationError("A port is declared with a setting that does not exist.");
    return member->Name;
}

/// Leaves out the middle of a long text, between whole UTF-8 characters. Both ends stay, since a name from the input
/// may stand anywhere in a path or a sentence.
std::string Abridged(const std::string& text) {
    constexpr std::size_t keptAtEachEnd = 128;
    if (text.size() <= 2 * keptAtEachEnd) return text;
    const auto characterStart = [&](std::size_t offset) {
        while (offset > 0 && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) --offset;
        return offset;
    };
    const std::size_t headEnd = characterStart(keptAtEachEnd);
    const std::size_t tailStart = characterStart(text.size() - keptAtEachEnd);
    return text.substr(0, headEnd) + "..." + text.substr(tailStart);
}

} // namespace

std::array<std::pair<std::string_view, std::string_view>, 4> WordedSettings(const Port& port) {
    return {{
        {Key::Direction, NameOf(port.Settings().Direction)},
        {Key::ConnectionKind, NameOf(port.Settings().Connections)},
        {Key::TypeConstraint, NameOf(port.Settings().Constraint)},
        {Key::ValueType, port.ValueTypeName()},
    }};
}

void Place::Fail(const std::string& problem) const {
    // Keys and names from the input may be of any length and hold anything, and a zero would cut the message short.
    std::string message = (_parent == nullptr ? "graph" : Abridged(Path())) + ": " + Abridged(problem) + '.';
    std::replace_if(
        message.begin(), message.end(), [](unsigned char character) { return character < ' '; }, '?');
    throw GraphTextError(message);
}

void Place::CheckDepth() const {
    if (_depth > MaxDepth) Fail("Values are nested more than " + std::to_string(MaxDepth) + " deep");
}

std::string Place::Path() const {
    if (_parent == nullptr) return {};
    std::string path = _parent->Path();
    if (const auto* index = std::get_if<std::size_t>(&_step)) return path + '[' + std::to_string(*index) + ']';
    if (!path.empty()) path += '.';
    return path.append(std::get<std::string_view>(_step));
}

} // namespace Tessvane::inline Platform::Detail
