/*
 * Writes a graph as JSON text. `GraphWriter` first lets the dynamic lists settle and numbers the
 * nodes, then builds one JSON tree from the graph down to its connections, which refer to nodes by
 * those numbers. Field values go through `WriteValue`, where a `ValueWriter` handles each kind and
 * recurses for records, lists and optionals. A `Place` is passed along all the way, so that
 * whatever the loader could not read back is refused with its position.
 */
#include "Platform/NodeGraph/Text/GraphText.h"

#include "Platform/NodeGraph/Text/Detail/Format.h"
#include "Platform/NodeGraph/Text/Detail/Json.h"

#include <cmath>
#include <unordered_map>

namespace Tessvane::inline Platform {
namespace Detail {
namespace {

/// Builds an object whose keys are known to differ. The library's own insertion searches for each key first, and
/// copies all members whenever it grows.
class Members {
public:
    // Nothing checks for a repeated key, so the caller has to keep them apart.
    Members& Add(std::string_view key, Json value) {
        _members.emplace_back(key, std::move(value));
        return *this;
    }

    // Moves the members out, so it has to be the last call.
    [[nodiscard]] Json Take() {
        return Json::object_t(std::make_move_iterator(_members.begin()), std::make_move_iterator(_members.end()));
    }

private:
    std::vector<std::pair<std::string, Json>> _members;
};

// Declared ahead because fields and values write each other: a record is a value with fields.
Json WriteValue(AnyValue value, const Place& place);

Json WriteText(const std::string& text, const Place& place) {
    Json json = text;
    // The JSON library takes any bytes when a string is stored and checks the encoding only in
    // `dump`.
    try {
        // Tried alone, because a failure in the whole document would not say where.
        (void)json.dump();
    } catch (const Json::type_error&) {
        place.Fail("The text is not UTF-8");
    }
    return json;
}

Json WriteFields(AnyInstance owner, const Place& place) {
    Members fields;
    for (const FieldInfo& field : owner.Class().SavedFields()) {
        fields.Add(field.Name, WriteValue(field.In(owner), Place(place, field.Name)));
    }
    return fields.Take();
}

// The result starts as null, so a callback that returns without setting it writes null. That is
// how null references and empty optionals are written.
class ValueWriter final : public ValueVisitor {
public:
    ValueWriter(Json& result, const Place& place) : _result(result), _place(place) {}

    void OnBool(bool& value) override { _result = value; }
    void OnInteger(std::int64_t& value, std::int64_t /*lowest*/, std::int64_t /*highest*/) override { _result = value; }
    void OnText(std::string& value) override { _result = WriteText(value, _place); }
    void OnRecord(AnyInstance value) override { _result = WriteFields(value, _place); }

    void OnFloat(float& value) override {
        // The JSON library would write NaN or infinity as null, which is not read back as a float.
        if (!std::isfinite(value)) _place.Fail("The number is not finite");
        _result = value;
    }

    void OnReference(const AnyRef& value) override {
        if (!IsNull(value)) _place.Fail("A reference to an object cannot be written as text");
    }

    // The value is written without a wrapper, at the optional's own place: one that holds 5
    // becomes 5. Null is therefore taken to mean empty, and an inner value that is written as null
    // has to be refused.
    void OnOptional(AnyList& value) override {
        if (value.Size() == 0) return;
        _result = WriteValue(value.At(0), _place);
        if (_result.is_null()) _place.Fail("An optional value that holds an empty one would be read back as absent");
    }

    void OnList(AnyList& value) override {
        // Set before the loop, so that an empty list is written as [] and not as null, which the
        // reader refuses for a list.
        _result = Json::array();
        for (std::size_t index = 0; index < value.Size(); ++index) {
            _result.push_back(WriteValue(value.At(index), Place(_place, index)));
        }
    }

private:
    Json& _result;
    const Place& _place;
};

Json WriteValue(AnyValue value, const Place& place) {
    // Checked before going deeper, so this is what ends the recursion. A node's field is at depth
    // 4 (nodes, index, fields, name) and an element of a list in it at 5; 100 still passes and 101
    // fails.
    place.CheckDepth();
    Json result;
    ValueWriter writer(result, place);
    value.Accept(writer);
    return result;
}

// Refuses at saving what `ReadAsset` would refuse at loading, a class that cannot be created.
// Whether the object is alive is checked first, before it is asked for its class.
const std::string& ClassNameOf(const Ref<Object>& object, const Place& place) {
    if (!IsAlive(object)) place.Fail("It has been destroyed");
    const ClassInfo& type = object->Class();
    if (!type.CanCreate()) place.Fail(type.Name() + " has no public default constructor to load it with");
    return type.Name();
}

} // namespace

class GraphWriter {
public:
    explicit GraphWriter(const Ref<NodeGraph>& graph) : _graph(graph) {
        // Catching up with a dynamic list runs hooks. After a round without any, none can run during the writing.
        for (int round = 1; _graph->UpdatePorts(); ++round) {
            if (round == MaxRounds) Place().Fail("The nodes' hooks keep changing the dynamic lists");
        }
        _nodes = _graph->Nodes();
        // Null entries take up an index as well, so the numbers match the positions in the written
        // list.
        for (std::size_t index = 0; index < _nodes.size(); ++index) _indexOf.emplace(_nodes[index], index);
    }

    [[nodiscard]] Json Write() const {
        const Place place;
        return Members()
            .Add(Key::Version, FormatVersion)
            .Add(Key::Class, ClassNameOf(_graph, place))
            .Add(Key::Name, WriteText(_graph->Name(), Place(place, Key::Name)))
            .Add(Key::Fields, WriteFields(*_graph, Place(place, Key::Fields)))
            .Add(Key::Nodes, WriteNodes(Place(place, Key::Nodes)))
            .Take();
    }

private:
    static constexpr int MaxRounds = 100;

    [[nodiscard]] Json WriteNodes(const Place& place) const {
        Json nodes = Json::array();
        for (const Ref<GraphNode>& node : _nodes) {
            // `nodes.size()` is read before the entry is added, so it is the index that the entry
            // will have.
            nodes.push_back(IsNull(node) ? Json() : WriteNode(node, Place(place, nodes.size())));
        }
        return nodes;
    }

    [[nodiscard]] Json WriteNode(const Ref<GraphNode>& node, const Place& place) const {
        // The links of the chain run in order, so a destroyed node fails at its class, before its
        // position, ports and fields are read.
        return Members()
            .Add(Key::Class, ClassNameOf(node, place))
            .Add(Key::Position, WriteFields(node->Position, Place(place, Key::Position)))
            .Add(Key::Ports, WritePorts(*node, Place(place, Key::Ports)))
            .Add(Key::Name, WriteText(node->Name(), Place(place, Key::Name)))
            .Add(Key::Fields, WriteFields(*node, Place(place, Key::Fields)))
            .Take();
    }

    [[nodiscard]] Json WritePorts(const GraphNode& node, const Place& place) const {
        Members ports;
        for (const Ref<Port>& port : node.Ports()) ports.Add(port->Name(), WritePort(port, Place(place, port->Name())));
        return ports.Take();
    }

    [[nodiscard]] Json WritePort(const Ref<Port>& port, const Place& place) const {
        if (!IsAlive(port)) place.Fail("It has been destroyed");
        Members members;
        // The class decides these settings, but writing them lets `CheckSettings` notice at
        // loading that a class has changed.
        for (const auto& [key, word] : WordedSettings(*port)) members.Add(key, word);
        members.Add(Key::Dynamic, port->Settings().DynamicList);

        // Needs a name, because the places of the connections point to it throughout the loop.
        const Place listPlace(place, Key::Connections);
        Json connections = Json::array();
        for (Port::Connection& connection : port->Connections()) {
            connections.push_back(WriteConnection(connection, Place(listPlace, connections.size())));
        }
        return members.Add(Key::Connections, std::move(connections)).Take();
    }

    // Writes one end as seen from the port being written. A connection to the third node of the
    // list gets the number 2. The reroute points are written here too, and the loader compares
    // them with those at the other end.
    [[nodiscard]] Json WriteConnection(Port::Connection& connection, const Place& place) const {
        const auto other = _indexOf.find(connection.Other->Owner());
        if (other == _indexOf.end()) place.Fail("The other port's node is not in the graph");
        return Members()
            .Add(Key::Node, other->second)
            .Add(Key::Port, connection.Other->Name())
            .Add(Key::ReroutePoints, WriteValue(ValueOf(connection.ReroutePoints), Place(place, Key::ReroutePoints)))
            .Take();
    }

    Ref<NodeGraph> _graph;
    std::vector<Ref<GraphNode>> _nodes;
    std::unordered_map<Ref<GraphNode>, std::size_t> _indexOf;
};

} // namespace Detail

// The writer's constructor may run hooks and change ports, so it has to finish before `Write`
// reads the graph.
std::string SaveGraph(const Ref<NodeGraph>& graph) {
    constexpr int indent = 2;
    return Detail::GraphWriter(graph).Write().dump(indent) + '\n';
}

} // namespace Tessvane::inline Platform
