#pragma once

#include "Platform/Core/Asset.h"
#include "Platform/Math/Vectors.h"
#include "Platform/NodeGraph/GraphAnnotations.h"
#include "Platform/NodeGraph/Port.h"

#include <any>
#include <string_view>
#include <vector>

namespace Tessvane::inline Platform {

class NodeGraph;

/// The base of every node. A saved field that is annotated with `PortSettings` gives the node a port.
///
///     class Relay : public GraphNode {
///     public:
///         float Signal = 0;
///
///         static void Describe(Fields<Relay, GraphNode>& fields) {
///             fields.Saved("Signal", &Relay::Signal, PortSettings{.Direction = PortDirection::Input});
///         }
///     };
///
/// A node is owned by its graph and does not keep that in memory. Destroying a node cuts its connections, but leaves it
/// in the graph's list.
///
/// A dynamic list is a plain vector, so its ports catch up with its length whenever the node's ports, or connections
/// to them, are next looked at. They go by index: erasing an element in the middle drops the last port, and a
/// list that shrinks and grows back unobserved keeps its connections.
class GraphNode : public Asset {
public:
    /// Where the editor draws the node. Like the name and the ports, it is saved by the framework and not as a field.
    Vector2 Position;

    /// Empty for a node that no graph lists.
    [[nodiscard]] Ref<NodeGraph> Graph() const;

    /// In the order of their fields.
    [[nodiscard]] std::vector<Ref<Port>> Ports() const;

    /// Each gives none when there is no such port.
    [[nodiscard]] Ref<Port> FindPort(std::string_view name) const;
    [[nodiscard]] Ref<Port> FindInput(std::string_view name) const;
    [[nodiscard]] Ref<Port> FindOutput(std::string_view name) const;

    /// The value of one of the node's outputs, asked for when an input connected to it is read. Empty by default.
    [[nodiscard]] virtual std::any GetValue(const Ref<Port>& port) const;

    static void Describe(Fields<GraphNode, Asset>& /*fields*/) {}

protected:
    GraphNode() = default;

    // These hooks may change the graph in any way. An error that leaves one is logged, and the operation goes on.

    /// Runs once, when the node has joined a graph. A copied or loaded node has its saved values by then.
    virtual void OnReady() {}

    /// Run on the output's node and then on the input's, after the change. Copying and loading a graph run neither.
    virtual void OnConnected(const Ref<Port>& /*output*/, const Ref<Port>& /*input*/) {}
    virtual void OnDisconnected(const Ref<Port>& /*output*/, const Ref<Port>& /*input*/) {}

private:
    friend class NodeGraph;
    friend class Port;

    /// The ports of one field: a single one, or one for each element.
    struct PortGroup {
        const FieldInfo* Field;
        const PortSettings* Settings;
        std::vector<Ref<Port>> Ports;
    };

    void TearDown() final;
    void CutConnections(std::vector<Port::Link>& cut);

    /// The node as its ports and their hooks need it. No node is const in itself, since `Make` makes them all.
    [[nodiscard]] Ref<GraphNode> Self() const;

    /// Brings the ports into line with the fields. The first call makes them: a constructor cannot know its class.
    /// True when that has cut a connection, and so has run hooks.
    bool UpdatePorts();
    void UpdateListPorts(PortGroup& group, std::vector<Port::Link>& cut);

    WeakRef<NodeGraph> _graph;
    std::vector<PortGroup> _portGroups;
    bool _portsMade = false;
};

} // namespace Tessvane::inline Platform
