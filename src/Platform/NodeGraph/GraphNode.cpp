/*
 * Builds a node's ports from its saved fields that carry `PortSettings` and keeps them in step
 * with dynamic lists. The ports are made on the first lookup, and each later lookup matches the
 * list ports to the current list lengths before it reads the groups. Shrinking lists and teardown
 * both gather the cut links first and report them to `Port::TellDisconnected` in one go
 * afterwards.
 */
#include "Platform/NodeGraph/GraphNode.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"
#include "Platform/NodeGraph/NodeGraph.h"

#include <string>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

/// Hands a saved list to a function, and refuses every other value.
template <class Action>
class ListVisitor final : public ValueVisitor {
public:
    ListVisitor(const FieldInfo& field, Action action) : _field(field), _action(action) {}

    void OnList(AnyList& value) override { _action(value); }

    void OnBool(bool& /*value*/) override { Refuse(); }
    void OnInteger(std::int64_t& /*value*/, std::int64_t /*lowest*/, std::int64_t /*highest*/) override { Refuse(); }
    void OnFloat(float& /*value*/) override { Refuse(); }
    void OnText(std::string& /*value*/) override { Refuse(); }
    void OnReference(const AnyRef& /*value*/) override { Refuse(); }
    void OnOptional(AnyList& /*value*/) override { Refuse(); }
    void OnRecord(AnyInstance /*value*/) override { Refuse(); }

private:
    [[noreturn]] void Refuse() const {
        throw InvalidOperationError("The field '" + _field.Name + "' is marked as a dynamic list, but is no vector.");
    }

    const FieldInfo& _field;
    Action _action;
};

// Gives null both for a missing port and for one that faces the other way, so callers cannot tell
// the two apart.
Ref<Port> OnlyIf(PortDirection direction, Ref<Port> port) {
    if (IsNull(port) || port->Settings().Direction != direction) return nullptr;
    return port;
}

} // namespace

Ref<NodeGraph> GraphNode::Graph() const {
    return _graph.Lock();
}

std::vector<Ref<Port>> GraphNode::Ports() const {
    const Ref<GraphNode> self = Self();
    self->UpdatePorts();
    std::vector<Ref<Port>> ports;
    for (const PortGroup& group : _portGroups) ports.insert(ports.end(), group.Ports.begin(), group.Ports.end());
    return ports;
}

Ref<Port> GraphNode::FindPort(std::string_view name) const {
    const Ref<GraphNode> self = Self();
    self->UpdatePorts();
    for (const PortGroup& group : _portGroups) {
        for (const Ref<Port>& port : group.Ports) {
            // A port that is no longer alive is passed over even if its name matches, and the
            // search goes on.
            if (port->Name() == name && IsAlive(port)) return port;
        }
    }
    return nullptr;
}

Ref<Port> GraphNode::FindInput(std::string_view name) const {
    return OnlyIf(PortDirection::Input, FindPort(name));
}

Ref<Port> GraphNode::FindOutput(std::string_view name) const {
    return OnlyIf(PortDirection::Output, FindPort(name));
}

std::any GraphNode::GetValue(const Ref<Port>& /*port*/) const {
    return {};
}

void GraphNode::TearDown() {
    std::vector<Port::Link> cut;
    CutConnections(cut);
    Port::TellDisconnected(cut);
}

// Works on the groups as they stand, without `UpdatePorts`, so tearing down a node whose ports
// were never made creates none.
void GraphNode::CutConnections(std::vector<Port::Link>& cut) {
    for (const PortGroup& group : _portGroups) {
        for (const Ref<Port>& port : group.Ports) port->CutAll(cut);
    }
}

Ref<GraphNode> GraphNode::Self() const {
    return Ref<GraphNode>(const_cast<GraphNode*>(this));
}

// Returns true only if shrinking a list cut at least one link; making or adding ports does not
// count.
bool GraphNode::UpdatePorts() {
    if (!_portsMade) {
        std::vector<PortGroup> groups;
        for (const FieldInfo& field : Class().SavedFields()) {
            const auto* settings = field.Notes.Find<PortSettings>();
            if (settings == nullptr) continue;
            groups.push_back({&field, settings, {}});
            // The group starts empty here, and the loop below fills it from the list's length, as
            // it does on later calls.
            if (settings->DynamicList) continue;
            groups.back().Ports.push_back(Make<Port>(Port::Key(), Self(), field.Name, *settings, field.In(*this)));
        }
        // Stored only once all groups are complete: if making a port throws, the flag stays false
        // and the next call starts afresh.
        _portGroups = std::move(groups);
        _portsMade = true;
    }

    std::vector<Port::Link> cut;
    for (PortGroup& group : _portGroups) {
        if (group.Settings->DynamicList) UpdateListPorts(group, cut);
    }
    // Told last, when every dynamic group already has its list's length.
    Port::TellDisconnected(cut);
    return !cut.empty();
}

void GraphNode::UpdateListPorts(PortGroup& group, std::vector<Port::Link>& cut) {
    ListVisitor matchLength(*group.Field, [&](AnyList& list) {
        std::vector<Ref<Port>>& ports = group.Ports;
        // Ports go from the end, so the rest keep their index and name: from five elements to
        // three, `[4]` goes, then `[3]`. Links must be cut while the port still exists.
        while (ports.size() > list.Size()) {
            ports.back()->CutAll(cut);
            DestroyImmediate(ports.back());
            ports.pop_back();
        }
        for (std::size_t index = ports.size(); index < list.Size(); ++index) {
            std::string name = group.Field->Name + '[' + std::to_string(index) + ']';
            ports.push_back(Make<Port>(Port::Key(), Self(), std::move(name), *group.Settings, list.At(index)));
        }
    });
    group.Field->In(*this).Accept(matchLength);
}

} // namespace Tessvane::inline Platform
