/*
 * Keeps each connection as two matching ends, one in either port's `_ends`, and tells the nodes
 * when connections change. Connecting and reading first let the nodes bring their ports into line
 * with dynamic lists, which can itself cut connections and run hooks, and only then look at the
 * ends. Disconnecting, clearing and tearing down take the ends as they stand. `DropEnd` and
 * `CutAll` just edit the lists; their callers here pass the links on to `Tell` or
 * `TellDisconnected` once both sides agree.
 */
#include "Platform/NodeGraph/Port.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/NodeGraph/NodeGraph.h"

#include <algorithm>
#include <utility>

namespace Tessvane::inline Platform {
namespace {

/// The compiler's own name of a standard type depends on the library, and so would a saved graph that held it.
struct TypeNamer final : ValueVisitor {
    // The port keeps this view after the visitor is gone, so it must point at characters that
    // outlive the port.
    std::string_view Name;

    void OnBool(bool& /*value*/) override { Name = "bool"; }
    void OnInteger(std::int64_t& /*value*/, std::int64_t /*lowest*/, std::int64_t /*highest*/) override {
        Name = "integer";
    }
    void OnFloat(float& /*value*/) override { Name = "float"; }
    void OnText(std::string& /*value*/) override { Name = "string"; }
    void OnReference(const AnyRef& /*value*/) override { Name = "reference"; }
    void OnOptional(AnyList& /*value*/) override { Name = "optional"; }
    void OnList(AnyList& /*value*/) override { Name = "list"; }
    void OnRecord(AnyInstance value) override { Name = value.Class().Name(); }
};

} // namespace

// The backing value is needed only during construction: the port keeps its type and type name, not
// the value.
Port::Port(Key /*key*/, const Ref<GraphNode>& owner, std::string name, const PortSettings& settings,
           AnyValue backingValue)
    : _owner(owner), _name(std::move(name)), _settings(settings), _valueType(&backingValue.Type()) {
    TypeNamer namer;
    backingValue.Accept(namer);
    _valueTypeName = namer.Name;
}

Ref<GraphNode> Port::Owner() const {
    return _owner.Lock();
}

std::vector<Port::Connection> Port::Connections() {
    // Updating may run hooks that let go of the last outside reference to this port, so it holds
    // itself until the return.
    const Ref<Port> self(this);
    UpdateBothSides();
    std::vector<Connection> connections;
    connections.reserve(_ends.size());
    for (const End& end : _ends) connections.push_back({end.Other.Lock(), end.ReroutePoints});
    return connections;
}

Ref<Port> Port::FirstConnection() {
    const Ref<Port> self(this);
    UpdateBothSides();
    if (_ends.empty()) return nullptr;
    return _ends.front().Other.Lock();
}

std::any Port::InputValue() {
    if (!IsInput()) throw InvalidOperationError("The port " + Label() + " is an output and has no input value.");
    const Ref<Port> source = FirstConnection();
    if (IsNull(source)) return {};
    return source->Owner()->GetValue(source);
}

void Port::Connect(const Ref<Port>& other) {
    const Ref<Port> self(this);
    // A reference of its own, since `other` may be a variable that a hook overwrites during the
    // updates below.
    const Ref<Port> peer(&*other);
    // Both updates come before the checks, because either can destroy one of the two ports when
    // its list has shrunk.
    UpdateOwner();
    peer->UpdateOwner();

    ThrowIfGone();
    peer->ThrowIfGone();
    if (const std::optional<std::string> objection = ObjectionTo(*peer)) throw ArgumentError("other", *objection);
    const Ref<NodeGraph> graph = Owner()->Graph();
    if (IsNull(graph) || graph != peer->Owner()->Graph()) {
        throw ArgumentError("other", "The ports " + Label() + " and " + peer->Label() + " do not share a graph");
    }
    // Either end knows, and one of them may have thousands.
    if ((_ends.size() <= peer->_ends.size() ? FindEnd(peer) : peer->FindEnd(self)) != nullptr) return;

    std::vector<Link> replaced;
    // With A-B and C-D connected and all four ports `One`, connecting A to D cuts both pairs. The
    // nodes then hear of two disconnections, followed by one connection.
    if (_settings.Connections == ConnectionKind::One) CutAll(replaced);
    if (peer->_settings.Connections == ConnectionKind::One) peer->CutAll(replaced);
    _ends.push_back({peer, {}});
    peer->_ends.push_back({self, {}});

    TellDisconnected(replaced);
    Tell(LinkTo(peer), &GraphNode::OnConnected);
}

void Port::Disconnect(const Ref<Port>& other) {
    if (FindEnd(other) == nullptr) return;
    // The link holds both ports from here on, so they last through the hooks even if `other`
    // changes.
    const Link link = LinkTo(other);
    link.Output->DropEnd(link.Input);
    link.Input->DropEnd(link.Output);
    Tell(link, &GraphNode::OnDisconnected);
}

void Port::ClearConnections() {
    std::vector<Link> cut;
    CutAll(cut);
    TellDisconnected(cut);
}

void Port::SetReroutePoints(const Ref<Port>& other, std::vector<Vector2> points) {
    const Ref<Port> self(this);
    const Ref<Port> peer(&*other);
    UpdateBothSides();
    // Looked up after the update, since this points into `_ends` and any change to that list could
    // leave it dangling.
    End* end = FindEnd(peer);
    if (end == nullptr) {
        throw ArgumentError("other", "The ports " + Label() + " and " + peer->Label() + " are not connected");
    }
    // The peer gets its copy first, because the next statement moves the points away.
    peer->FindEnd(self)->ReroutePoints = points;
    end->ReroutePoints = std::move(points);
}

void Port::TearDown() {
    ClearConnections();
}

std::optional<std::string> Port::ObjectionTo(const Port& other) const {
    const auto both = [&] { return "The ports " + Label() + " and " + other.Label(); };
    if (IsInput() == other.IsInput()) return both() + (IsInput() ? " are both inputs" : " are both outputs");

    const bool constrained =
        _settings.Constraint == TypeConstraint::SameType || other._settings.Constraint == TypeConstraint::SameType;
    // Compares the types themselves and not their names: lists of floats and of strings are both
    // named "list", yet differ here. One constrained end is enough to refuse.
    if (constrained && ValueType() != other.ValueType()) return both() + " have different value types";
    return std::nullopt;
}

std::string Port::Label() const {
    const Ref<GraphNode> owner = Owner();
    // Gives just the quoted port name when the node is freed or has no name.
    return "'" + _name + (IsNull(owner) || owner->Name().empty() ? "'" : "' of '" + owner->Name() + "'");
}

// What is dying counts too: its connections have been cut for the last time.
void Port::ThrowIfGone() const {
    const Ref<GraphNode> owner = Owner();
    if (GetLife() >= Life::Dying || IsNull(owner) || owner->GetLife() >= Life::Dying) {
        throw DestroyedObjectError("The port " + Label() + ", or its node, has been destroyed.");
    }
}

void Port::UpdateOwner() const {
    if (const Ref<GraphNode> owner = Owner(); !IsNull(owner)) owner->UpdatePorts();
}

// The other end may belong to a list element that is no longer there.
void Port::UpdateBothSides() {
    UpdateOwner();
    // Collected before any update, since updating another node can cut connections and so change
    // `_ends` in the middle of the walk.
    std::vector<Ref<Port>> elements;
    for (const End& end : _ends) {
        if (Ref<Port> other = end.Other.Lock(); other->_settings.DynamicList) elements.push_back(std::move(other));
    }
    for (const Ref<Port>& element : elements) element->UpdateOwner();
}

Port::End* Port::FindEnd(const Ref<Port>& other) {
    const auto found = std::ranges::find_if(_ends, [&](const End& end) { return end.Other.Lock() == other; });
    return found == _ends.end() ? nullptr : &*found;
}

Port::Link Port::LinkTo(const Ref<Port>& other) {
    const Ref<Port> self(this);
    return IsInput() ? Link{other, self} : Link{self, other};
}

// Removes this side only; the caller must drop the matching end in the other port.
void Port::DropEnd(const Ref<Port>& other) {
    std::erase_if(_ends, [&](const End& end) { return end.Other.Lock() == other; });
}

// Appends to `cut`, so that several ports can share one list, and runs no hooks.
void Port::CutAll(std::vector<Link>& cut) {
    const Ref<Port> self(this);
    for (const End& end : std::exchange(_ends, {})) {
        const Ref<Port> other = end.Other.Lock();
        other->DropEnd(self);
        cut.push_back(LinkTo(other));
    }
}

void Port::Tell(const Link& link, Notice notice) {
    // Checks for life right before each call, as the first node's hook may destroy the second
    // node. An error in one hook does not keep the other node from being told.
    const auto tell = [&](const Ref<GraphNode>& node) {
        if (!IsAlive(node)) return;
        try {
            ((*node).*notice)(link.Output, link.Input);
        } catch (...) {
            Log::Unhandled(std::current_exception());
        }
    };
    // Both owners are fetched before any hook runs, which keeps the nodes in memory until both
    // calls are over.
    const Ref<GraphNode> from = link.Output->Owner();
    const Ref<GraphNode> to = link.Input->Owner();
    tell(from);
    // A node connected to itself is told once.
    if (to != from) tell(to);
}

void Port::TellDisconnected(const std::vector<Link>& cut) {
    for (const Link& link : cut) Tell(link, &GraphNode::OnDisconnected);
}

} // namespace Tessvane::inline Platform
