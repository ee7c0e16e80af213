#pragma once

#include "Platform/Core/Asset.h"
#include "Platform/NodeGraph/GraphNode.h"

#include <concepts>
#include <vector>

namespace Tessvane::inline Platform {

namespace Detail {
class GraphWriter;
} // namespace Detail

/// An asset that holds an ordered list of connected nodes.
///
///     const Ref<NodeGraph> graph = Make<NodeGraph>();
///     const Ref<Relay> relay = graph->AddNode<Relay>();
///
/// The graph owns its nodes, and nothing in it refers back strongly, so it is freed with its last reference even when
/// the connections form cycles. A node that is held beyond that keeps its fields, but has no graph and no connections.
/// Destroying the graph destroys its nodes; adding to it or copying it is then a `DestroyedObjectError`.
class NodeGraph : public Asset {
public:
    ~NodeGraph() override;

    /// May hold empty entries and destroyed nodes. Walk a copy of it to add or remove nodes on the way.
    [[nodiscard]] const std::vector<Ref<GraphNode>>& Nodes() const noexcept { return _nodes; }

    /// Makes a node at the end of the list. Gives none for no class, and for one that is abstract or is no node class.
    virtual Ref<GraphNode> AddNode(const ClassInfo* type);

    template <std::derived_from<GraphNode> T>
    Ref<T> AddNode() {
        return AddNode(&ClassOf<T>()).template As<T>();
    }

    /// Appends an unconnected copy of a node of any graph, with its name, position and saved fields. Gives none for no
    /// node; a destroyed one is a `DestroyedObjectError`.
    virtual Ref<GraphNode> CopyNode(const Ref<GraphNode>& original);

    /// Appends a node just as it is, or an empty entry, past any rules that a derived graph has for new nodes. A node
    /// that a graph lists already is an `ArgumentError`.
    void Append(Ref<GraphNode> entry);

    /// Takes the node out of the list and destroys it; given none, takes out the first empty entry. False, and nothing
    /// happens, when the list has no such entry.
    virtual bool RemoveNode(const Ref<GraphNode>& node);

    /// Empties the list and destroys the nodes.
    virtual void Clear();

    /// A graph of the same class with copies of all entries and connections, in the same order. Saved references to
    /// this graph or its nodes point at their copies.
    [[nodiscard]] virtual Ref<NodeGraph> Copy();

    static void Describe(Fields<NodeGraph, Asset>& /*fields*/) {}

protected:
    void TearDown() override;

private:
    friend class Detail::GraphReader;
    friend class Detail::GraphWriter;

    void ThrowIfEnded() const;

    /// Lets each node's ports catch up with its dynamic lists, once. True when that has run hooks, which may have left
    /// any node behind again.
    bool UpdatePorts();

    /// Lists an entry without running its hook, for a graph that is still being put together.
    void List(Ref<GraphNode> entry);
    void AnnounceAll();
    static void Announce(const Ref<GraphNode>& node);

    static void CopyConnections(const std::vector<Ref<GraphNode>>& originals, const Counterparts& copies);

    std::vector<Ref<GraphNode>> _nodes;
};

} // namespace Tessvane::inline Platform
