#include "Platform/NodeGraph/NodeGraph.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

/// A node of the same class, name and position. Its fields are still the defaults.
Ref<GraphNode> MakeTwin(const GraphNode& original) {
    Ref<GraphNode> twin = original.Class().Create().As<GraphNode>();
    twin->SetName(original.Name());
    twin->Position = original.Position;
    return twin;
}

} // namespace

// Connections exist only among listed nodes, so after this no port is left with an end that leads nowhere.
NodeGraph::~NodeGraph() {
    for (const Ref<GraphNode>& node : _nodes) {
        if (!IsAlive(node)) continue;
        for (const GraphNode::PortGroup& group : node->_portGroups) {
            for (const Ref<Port>& port : group.Ports) port->_ends.clear();
        }
    }
}

Ref<GraphNode> NodeGraph::AddNode(const ClassInfo* type) {
    if (type == nullptr || !type->IsA(ClassOf<GraphNode>()) || !type->CanCreate()) return nullptr;
    Ref<GraphNode> node = type->Create().As<GraphNode>();
    Append(node);
    return node;
}

Ref<GraphNode> NodeGraph::CopyNode(const Ref<GraphNode>& original) {
    if (IsNull(original)) return nullptr;
    original->ThrowIfDestroyed();
    Ref<GraphNode> copy = MakeTwin(*original);
    CopySavedFields(*original, *copy);
    Append(copy);
    return copy;
}

void NodeGraph::Append(Ref<GraphNode> entry) {
    ThrowIfEnded();
    if (!IsNull(entry) && !IsNull(entry->Graph())) {
        throw ArgumentError("entry", "The node '" + entry->Name() + "' is in a graph already");
    }
    List(entry);
    Announce(entry);
}

bool NodeGraph::RemoveNode(const Ref<GraphNode>& node) {
    const auto found = std::ranges::find(_nodes, node);
    if (found == _nodes.end()) return false;

    // `node` may be the very entry that is about to go.
    const Ref<GraphNode> removed = std::move(*found);
    _nodes.erase(found);
    if (!IsNull(removed)) {
        removed->_graph = {};
        DestroyImmediate(removed);
    }
    return true;
}

void NodeGraph::Clear() {
    std::vector<Ref<GraphNode>> removed = std::exchange(_nodes, {});
    std::erase(removed, Ref<GraphNode>());

    // All connections go before any hook runs, so that none can carry a connected node over into another graph.
    std::vector<Port::Link> cut;
    for (const Ref<GraphNode>& node : removed) {
        node->_graph = {};
        node->CutConnections(cut);
    }
    Port::TellDisconnected(cut);
    for (const Ref<GraphNode>& node : removed) DestroyImmediate(node);
}

Ref<NodeGraph> NodeGraph::Copy() {
    const Ref<NodeGraph> self(this);
    ThrowIfEnded();
    // Catching up with a dynamic list runs hooks. With that done first, the graph holds still while it is copied.
    UpdatePorts();
    std::vector<Ref<GraphNode>> originals = _nodes;

    Ref<NodeGraph> copy = Class().Create().As<NodeGraph>();
    copy->SetName(Name());
    Counterparts copies{{self, copy}};
    for (const Ref<GraphNode>& original : originals) {
        copy->List(IsNull(original) ? nullptr : MakeTwin(*original));
        if (!IsNull(original)) copies.emplace(original, copy->_nodes.back());
    }
    std::erase(originals, Ref<GraphNode>());

    CopySavedFields(*this, *copy, copies);
    for (const Ref<GraphNode>& original : originals) {
        CopySavedFields(*original, *copies.at(original), copies);
        if (!IsAlive(original)) DestroyImmediate(copies.at(original));
    }
    CopyConnections(originals, copies);
    copy->AnnounceAll();
    return copy;
}

void NodeGraph::TearDown() {
    Clear();
}

void NodeGraph::ThrowIfEnded() const {
    if (GetLife() >= Life::Dying) throw DestroyedObjectError("The graph '" + Name() + "' has been destroyed.");
}

bool NodeGraph::UpdatePorts() {
    bool hooksRan = false;
    for (const Ref<GraphNode>& node : std::vector(_nodes)) {
        if (!IsNull(node) && node->UpdatePorts()) hooksRan = true;
    }
    return hooksRan;
}

void NodeGraph::List(Ref<GraphNode> entry) {
    if (!IsNull(entry)) entry->_graph = Ref<NodeGraph>(this);
    _nodes.push_back(std::move(entry));
}

void NodeGraph::AnnounceAll() {
    for (const Ref<GraphNode>& node : std::vector(_nodes)) Announce(node);
}

void NodeGraph::Announce(const Ref<GraphNode>& node) {
    if (!IsAlive(node)) return;
    try {
        node->OnReady();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
}

// End by end, since connecting anew would not give each port its own order back.
void NodeGraph::CopyConnections(const std::vector<Ref<GraphNode>>& originals, const Counterparts& copies) {
    std::unordered_map<Ref<Port>, Ref<Port>> twins;
    for (const Ref<GraphNode>& original : originals) {
        const Ref<GraphNode> copy = copies.at(original).As<GraphNode>();
        copy->UpdatePorts();
        for (std::size_t group = 0; group < original->_portGroups.size(); ++group) {
            const std::vector<Ref<Port>>& from = original->_portGroups[group].Ports;
            const std::vector<Ref<Port>>& to = copy->_portGroups[group].Ports;
            for (std::size_t index = 0; index < std::min(from.size(), to.size()); ++index) {
                twins.emplace(from[index], to[index]);
            }
        }
    }
    for (const auto& [port, twin] : twins) {
        for (const Port::End& end : port->_ends) {
            const auto other = twins.find(end.Other.Lock());
            if (other != twins.end()) twin->_ends.push_back({other->second, end.ReroutePoints});
        }
    }
}

} // namespace Tessvane::inline Platform
