/*
 * Rebuilds a graph from its JSON text. The text is parsed into a flat document, from which the
 * reader makes the graph object, then the nodes in list order, then the connections, one end at a
 * time. `_portsByNode` carries the ports from the node pass to the connection pass, and
 * `_reroutePoints` carries the ends read in the first connection pass to the second, which checks
 * that both sides agree. The graph is announced last, when nothing in the text is left to check.
 */
#include "Platform/NodeGraph/Text/GraphText.h"

#include "Platform/NodeGraph/Text/Detail/Input.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace Tessvane::inline Platform {
namespace Detail {

/// Reads all nodes first, since a connection may lead to a later one and a dynamic list's ports depend on its field.
class GraphReader {
public:
    // The graph's own class goes in first, so the list need not hold it. `emplace` returns the
    // entry already there when a name is taken: the same class listed twice passes, a different
    // one under that name is refused.
    GraphReader(const ClassInfo& graphClass, const ClassList& classes) : _graphClass(graphClass) {
        _classes.emplace(graphClass.Name(), &graphClass);
        for (const ClassInfo* type : classes) {
            if (type == nullptr) throw ArgumentError("classes", "The list has an empty entry");
            if (_classes.emplace(type->Name(), type).first->second != type) {
                throw DuplicateKeyError("classes", "Two classes are named " + type->Name());
            }
        }
    }

    Ref<NodeGraph> Read(const Input& document) {
        // Before all else: what another version holds cannot be judged.
        const Input version = document.Require(Key::Version);
        // The wide range lets a later version, such as 2, be reported as unknown instead of as a
        // number out of range.
        if (const std::int64_t number = version.Integer(0, MaxNumber); number != FormatVersion) {
            version.Fail("Unknown format version " + std::to_string(number));
        }
        document.AllowOnly({Key::Version, Key::Class, Key::Name, Key::Fields, Key::Nodes});

        Ref<NodeGraph> graph = ReadAsset(document, _graphClass).As<NodeGraph>();
        if (const std::optional<Input> nodes = document.Find(Key::Nodes)) {
            // A null entry is listed too, so that the graph's node positions stay those of the
            // text, which connections refer to.
            nodes->ForEachElement([&](std::size_t /*index*/, const Input& entry) { graph->List(ReadNode(entry)); });
            ReadConnections(*nodes);
        }
        // Must stay last: an error thrown above then leaves before any node's hook has run.
        graph->AnnounceAll();
        return graph;
    }

private:
    static constexpr std::int64_t MaxNumber = std::numeric_limits<std::int32_t>::max();

    // Serves the graph and its nodes alike. The class is looked up and checked before anything is
    // created, and `base` matters because `_classes` is shared: without it, a node entry could
    // name the graph's class.
    [[nodiscard]] Ref<Asset> ReadAsset(const Input& input, const ClassInfo& base) const {
        const Input className = input.Require(Key::Class);
        const auto found = _classes.find(className.Text());
        if (found == _classes.end()) className.Fail("Unknown class '" + std::string(className.Text()) + "'");
        const ClassInfo& type = *found->second;
        if (!type.IsA(base)) className.Fail(type.Name() + " is not a " + base.Name());
        if (!type.CanCreate()) className.Fail("No object of the class " + type.Name() + " can be made");

        Ref<Asset> asset = type.Create().As<Asset>();
        if (const std::optional<Input> name = input.Find(Key::Name)) asset->SetName(std::string(name->Text()));
        if (const std::optional<Input> fields = input.Find(Key::Fields)) {
            // `ReadFieldsInto` finds missing required fields itself. When the whole `fields`
            // object is absent it never runs, so the branch below fails for a class that has a
            // required field.
            fields->ReadFieldsInto(*asset);
        } else if (std::ranges::any_of(type.SavedFields(), IsRequired)) {
            (void)input.Require(Key::Fields);
        }
        return asset;
    }

    static bool IsRequired(const FieldInfo& field) { return field.Notes.Find<RequiredField>() != nullptr; }

    Ref<GraphNode> ReadNode(const Input& entry) {
        // The slot is added before the null check, so that `_portsByNode` has one for each entry
        // of the list. For a node, null and another node, the last one's ports are at index 2.
        std::vector<Ref<Port>>& ports = _portsByNode.emplace_back();
        if (entry.IsNothing()) return nullptr;
        entry.AllowOnly({Key::Class, Key::Position, Key::Ports, Key::Name, Key::Fields});

        Ref<GraphNode> node = ReadAsset(entry, ClassOf<GraphNode>()).As<GraphNode>();
        if (const std::optional<Input> position = entry.Find(Key::Position)) position->ReadFieldsInto(node->Position);
        // Taken only after `ReadAsset` has set the fields, since these decide how many ports a
        // dynamic list has. The sorting is what allows the binary search in `PortOf`.
        ports = node->Ports();
        std::ranges::sort(ports, {}, NameOf);
        return node;
    }

    static std::string_view NameOf(const Ref<Port>& port) { return port->Name(); }

    // Not `FindPort`, which walks: a dynamic list can be of any length.
    [[nodiscard]] const Ref<Port>& PortOf(std::size_t node, std::string_view name, const Input& source) const {
        const std::vector<Ref<Port>>& ports = _portsByNode[node];
        const auto found = std::ranges::lower_bound(ports, name, {}, NameOf);
        // `lower_bound` gives the first name that is not less, which may be another one, hence the
        // comparison. A null entry has no ports, so a connection that leads to it fails here.
        if (found == ports.end() || NameOf(*found) != name) {
            source.Fail("Entry " + std::to_string(node) + " of the list has no port '" + std::string(name) + "'");
        }
        return *found;
    }

    /// Calls `action(input, port)` for each port that the text names.
    template <class Action>
    void ForEachPort(const Input& nodes, Action action) const {
        nodes.ForEachElement([&](std::size_t node, const Input& entry) {
            // Null entries are skipped first, because `Find` fails on anything but an object.
            const std::optional<Input> ports = entry.IsNothing() ? std::nullopt : entry.Find(Key::Ports);
            if (!ports) return;
            ports->ForEachMember(
                [&](std::string_view name, const Input& input) { action(input, PortOf(node, name, input)); });
        });
    }

    /// Calls `action(index, connection)`.
    template <class Action>
    static void ForEachConnection(const Input& port, Action action) {
        if (const std::optional<Input> connections = port.Find(Key::Connections)) connections->ForEachElement(action);
    }

    // End by end, since connecting anew would not give each port its own order back.
    void ReadConnections(const Input& nodes) {
        // Two passes, because the other end of a connection may stand later in the text. The first
        // stores the ends, and the second can then look up any of them.
        ForEachPort(nodes, [&](const Input& input, const Ref<Port>& port) {
            CheckSettings(input, *port);
            ForEachConnection(input, [&](std::size_t index, const Input& end) { ReadEnd(end, port, index); });
        });
        ForEachPort(nodes, [&](const Input& input, const Ref<Port>& port) {
            ForEachConnection(input, [&](std::size_t index, const Input& end) { CheckOtherEnd(end, port, index); });
        });
    }

    // The class decides a port's settings. A text that says otherwise was not written for it.
    static void CheckSettings(const Input& input, const Port& port) {
        input.AllowOnly(
            {Key::Direction, Key::ConnectionKind, Key::TypeConstraint, Key::ValueType, Key::Dynamic, Key::Connections});
        for (const auto& [key, word] : WordedSettings(port)) {
            // A setting that the text leaves out is not checked; one that is there must match the
            // class.
            const std::optional<Input> setting = input.Find(key);
            if (setting && setting->Text() != word) setting->Fail("The class declares '" + std::string(word) + "'");
        }
        const std::optional<Input> dynamic = input.Find(Key::Dynamic);
        if (dynamic && dynamic->Bool() != port.Settings().DynamicList) dynamic->Fail("The class declares otherwise");
    }

    // With three nodes the range is 0 to 2. It is never empty, since the connection being read
    // belongs to a listed node.
    [[nodiscard]] std::size_t OtherNode(const Input& connection) const {
        const auto last = static_cast<std::int64_t>(_portsByNode.size()) - 1;
        const Input node = connection.Require(Key::Node);
        return static_cast<std::size_t>(node.Integer(0, last, "a position in the list of nodes,"));
    }

    // Adds this port's end only; the other port gets its own when its entry is read. Appending in
    // the order of the text puts the end at `index` in `_ends`, which `CheckOtherEnd` relies on.
    void ReadEnd(const Input& input, const Ref<Port>& port, std::size_t index) {
        if (index > 0 && port->Settings().Connections == ConnectionKind::One) {
            input.Fail("The port takes one connection only");
        }
        input.AllowOnly({Key::Node, Key::Port, Key::ReroutePoints});
        const Ref<Port>& other = PortOf(OtherNode(input), input.Require(Key::Port).Text(), input);
        if (const std::optional<std::string> objection = port->ObjectionTo(*other)) input.Fail(*objection);

        std::vector<Vector2> points;
        if (const std::optional<Input> list = input.Find(Key::ReroutePoints)) list->ReadInto(ValueOf(points));

        // The key is ordered, own port first, so the two ends of a connection are two entries, and
        // a clash means that this port lists the same other port twice. The map gets a copy of the
        // points, because the port takes the original below.
        if (!_reroutePoints.try_emplace({port.Identity(), other.Identity()}, points).second) {
            input.Fail("The connection is there twice");
        }
        port->_ends.push_back({other, std::move(points)});
    }

    // Looks for the same pair the other way round. The reroute points must be equal and in the
    // same order on both sides.
    void CheckOtherEnd(const Input& input, const Ref<Port>& port, std::size_t index) const {
        const Port::End& end = port->_ends[index];
        const Ref<Port> other = end.Other.Lock();
        const auto otherPort = [&] {
            return "The other port, nodes[" + std::to_string(OtherNode(input)) + "].ports." + other->Name();
        };
        const auto otherEnd = _reroutePoints.find({other.Identity(), port.Identity()});
        if (otherEnd == _reroutePoints.end()) input.Fail(otherPort() + ", does not list the connection");
        if (otherEnd->second != end.ReroutePoints) input.Fail(otherPort() + ", lists other reroute points");
    }

    const ClassInfo& _graphClass;
    // The keys are views of the classes' names, so the classes must outlast the reader.
    std::unordered_map<std::string_view, const ClassInfo*> _classes;
    std::vector<std::vector<Ref<Port>>> _portsByNode; ///< Each sorted by name.

    /// Every end that has been read, by its own port and the other one.
    std::map<std::pair<const void*, const void*>, std::vector<Vector2>> _reroutePoints;
};

} // namespace Detail

// Wrong arguments are reported before the text is parsed. The document is a local that must live
// until `Read` returns, because each `Input` points into it.
Ref<NodeGraph> LoadGraphOfClass(const ClassInfo& graphClass, std::string_view text, const ClassList& classes) {
    if (!graphClass.IsA(ClassOf<NodeGraph>())) throw ArgumentError("graphClass", graphClass.Name() + " is no graph");
    Detail::GraphReader reader(graphClass, classes);
    const auto document = Detail::Document::Parse(text);
    return reader.Read(Detail::Input(document));
}

} // namespace Tessvane::inline Platform
