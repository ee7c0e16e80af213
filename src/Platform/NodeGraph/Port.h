#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/Math/Vectors.h"
#include "Platform/NodeGraph/PortSettings.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tessvane::inline Platform {

class GraphNode;

namespace Detail {
class GraphReader;
} // namespace Detail

/// Where connections meet a node. A connection joins an output and an input of one graph, and both ends list it.
///
///     first->FindOutput("Exit")->Connect(second->FindInput("Enter"));
///     const Ref<GraphNode> next = first->FindOutput("Exit")->FirstConnection()->Owner();
///
/// A node makes and owns its ports. Neither a port nor a connection keeps a node in memory. The port of a list
/// element is destroyed when the list has shrunk past it; from then on it has no connections and takes none.
class Port final : public Object {
    class Key {
        friend class GraphNode;
        Key() = default;
    };

public:
    /// A connection as one of its ends sees it.
    struct Connection {
        Ref<Port> Other;
        std::vector<Vector2> ReroutePoints; ///< Where an editor bends the line, from the output to the input.
    };

    Port(Key key, const Ref<GraphNode>& owner, std::string name, const PortSettings& settings, AnyValue backingValue);

    /// The field's name, with "[index]" after it for an element of a dynamic list.
    [[nodiscard]] const std::string& Name() const override { return _name; }

    /// Empty once the node has been freed.
    [[nodiscard]] Ref<GraphNode> Owner() const;

    [[nodiscard]] const PortSettings& Settings() const noexcept { return _settings; }
    [[nodiscard]] bool IsInput() const noexcept { return _settings.Direction == PortDirection::Input; }
    [[nodiscard]] const std::type_info& ValueType() const noexcept { return *_valueType; }

    /// The value type in words that are the same with every standard library: "string", "Game::Piece".
    [[nodiscard]] std::string_view ValueTypeName() const noexcept { return _valueTypeName; }

    /// Oldest first. The result is a copy, so connections may change during a walk over it.
    [[nodiscard]] std::vector<Connection> Connections();

    /// The other end of the oldest connection, or none.
    [[nodiscard]] Ref<Port> FirstConnection();

    /// What the node at the first connection answers to `GetValue`; empty without a connection. Asking an output is
    /// an `InvalidOperationError`.
    [[nodiscard]] std::any InputValue();

    /// May be called on either end; connecting twice changes nothing. Two inputs, two outputs, nodes that do not
    /// share a graph and a broken type constraint are an `ArgumentError`, and a destroyed port or node is a
    /// `DestroyedObjectError`. A refused connection replaces none.
    void Connect(const Ref<Port>& other);

    /// Does nothing when the two are not connected.
    void Disconnect(const Ref<Port>& other);

    void ClearConnections();

    /// For both ends. An `ArgumentError` when the two are not connected.
    void SetReroutePoints(const Ref<Port>& other, std::vector<Vector2> points);

    static void Describe(Fields<Port, Object>& /*fields*/) {}

private:
    friend class GraphNode;
    friend class NodeGraph;
    friend class Detail::GraphReader;

    struct End {
        WeakRef<Port> Other;
        std::vector<Vector2> ReroutePoints;
    };

    /// Every change first settles both ends of all the connections it touches, and only then tells the nodes, which
    /// may do anything. This is what it remembers in between.
    struct Link {
        Ref<Port> Output;
        Ref<Port> Input;
    };
    using Notice = void (GraphNode::*)(const Ref<Port>& output, const Ref<Port>& input);

    void TearDown() override;

    /// Why the two cannot be connected, whatever their graphs; none when they can.
    [[nodiscard]] std::optional<std::string> ObjectionTo(const Port& other) const;

    /// "'Exit' of 'First step'", for messages.
    [[nodiscard]] std::string Label() const;

    void ThrowIfGone() const;
    void UpdateOwner() const;
    void UpdateBothSides();

    [[nodiscard]] End* FindEnd(const Ref<Port>& other);
    [[nodiscard]] Link LinkTo(const Ref<Port>& other);
    void DropEnd(const Ref<Port>& other);
    void CutAll(std::vector<Link>& cut);

    static void Tell(const Link& link, Notice notice);
    static void TellDisconnected(const std::vector<Link>& cut);

    WeakRef<GraphNode> _owner;
    std::string _name;
    PortSettings _settings;
    const std::type_info* _valueType;
    std::string_view _valueTypeName;
    std::vector<End> _ends;
};

} // namespace Tessvane::inline Platform
