/*
 * Provides a graph node for tests and two helpers that wire nodes by port name and print their
 * connections. `Junction` declares its ports in `Describe` and turns its hooks into short text
 * events for one listener shared by all junctions. `Connect` links an output to an input, and
 * `Peers` lists the far ends of a port as text, so a test can compare whole wirings as strings.
 */
#pragma once

#include "Platform/NodeGraph/NodeGraph.h"

#include <functional>
#include <string>
#include <vector>

namespace Tessvane::Testing {

/// A node with a port of every sort, whose hooks a test can listen to.
class Junction : public GraphNode {
public:
    float In = 0;
    std::int32_t TypedIn = 0;
    float One = 0;
    std::int32_t Many = 0;
    std::vector<std::string> Branches;
    Ref<GraphNode> Partner;

    /// Hears "ready", "+One>In" and "-One>In" from every junction. Whoever sets it clears it.
    static inline std::function<void(Junction& node, const std::string& event)> Listener;

    // Returns text whatever the type of the field, such as "a.One" for port `One` of node `a`, so
    // a test can see which port was asked.
    [[nodiscard]] std::any GetValue(const Ref<Port>& port) const override { return Name() + '.' + port->Name(); }

    static void Describe(Fields<Junction, GraphNode>& fields) {
        using enum PortDirection;
        fields.Saved("In", &Junction::In, PortSettings{Input});
        fields.Saved("TypedIn", &Junction::TypedIn, PortSettings{Input, ConnectionKind::One, TypeConstraint::SameType});
        fields.Saved("One", &Junction::One, PortSettings{Output, ConnectionKind::One});
        fields.Saved("Many", &Junction::Many, PortSettings{Output});
        fields.Saved("Branches", &Junction::Branches, PortSettings{.Direction = Output, .DynamicList = true});
        // Without `PortSettings` the field is saved but declared without a port.
        fields.Saved("Partner", &Junction::Partner);
    }

protected:
    void OnReady() override { Report("ready"); }
    void OnConnected(const Ref<Port>& output, const Ref<Port>& input) override {
        Report('+' + output->Name() + '>' + input->Name());
    }
    void OnDisconnected(const Ref<Port>& output, const Ref<Port>& input) override {
        Report('-' + output->Name() + '>' + input->Name());
    }

private:
    void Report(const std::string& event) {
        // Calling an empty `std::function` throws, and hooks also run while no test is listening.
        if (Listener) Listener(*this, event);
    }
};

inline void Connect(const Ref<GraphNode>& from, std::string_view output, const Ref<GraphNode>& to,
                    std::string_view input) {
    // `output` has to name an output of `from` and `input` an input of `to`, since the lookups are
    // used directly.
    from->FindOutput(output)->Connect(to->FindInput(input));
}

/// The other ends of a port's connections, in order: "a.One b.Many".
inline std::string Peers(const Ref<GraphNode>& node, std::string_view port) {
    // A port without connections gives an empty string.
    std::string peers;
    for (const Port::Connection& connection : node->FindPort(port)->Connections()) {
        if (!peers.empty()) peers += ' ';
        peers += connection.Other->Owner()->Name() + '.' + connection.Other->Name();
    }
    return peers;
}

} // namespace Tessvane::Testing
