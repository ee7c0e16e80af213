#pragma once

// What the reader and the writer have to agree on.

#include "Platform/NodeGraph/Port.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Tessvane::inline Platform::Detail {

inline constexpr std::int64_t FormatVersion = 1;

/// Reading and writing recurse, so the depth of a value is what bounds the stack.
inline constexpr std::size_t MaxDepth = 100;

namespace Key {
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Class = "class";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Fields = "fields";
inline constexpr std::string_view Nodes = "nodes";
inline constexpr std::string_view Position = "position";
inline constexpr std::string_view Ports = "ports";
inline constexpr std::string_view Direction = "direction";
inline constexpr std::string_view ConnectionKind = "connectionKind";
inline constexpr std::string_view TypeConstraint = "typeConstraint";
inline constexpr std::string_view ValueType = "valueType";
inline constexpr std::string_view Dynamic = "dynamic";
inline constexpr std::string_view Connections = "connections";
inline constexpr std::string_view Node = "node";
inline constexpr std::string_view Port = "port";
inline constexpr std::string_view ReroutePoints = "reroutePoints";
} // namespace Key

/// The settings of a port that are written as words, each with its key.
[[nodiscard]] std::array<std::pair<std::string_view, std::string_view>, 4> WordedSettings(const Port& port);

/// Where a value is in the document. A place refers to its parent and to its key, which must outlast it; the path is
/// spelled out only for an error.
class Place {
public:
    /// The document itself.
    Place() = default;
    Place(const Place& parent, std::string_view key) : _parent(&parent), _step(key), _depth(parent._depth + 1) {}
    Place(const Place& parent, std::size_t index) : _parent(&parent), _step(index), _depth(parent._depth + 1) {}

    /// Throws a `GraphTextError`.
    [[noreturn]] void Fail(const std::string& problem) const;

    void CheckDepth() const;

private:
    [[nodiscard]] std::string Path() const;

    const Place* _parent = nullptr;
    std::variant<std::size_t, std::string_view> _step;
    std::size_t _depth = 0;
};

} // namespace Tessvane::inline Platform::Detail
