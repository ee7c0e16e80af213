/*
 * Exercises node graphs through Junction nodes: ports are looked up by name and connected in
 * pairs, and both ends must list the same connection through replacing, removing, copying and
 * freeing. The fixture holds one graph with three named nodes, and the static Junction::Listener
 * carries the nodes' hook calls into a list of events. Tests that compare events start listening
 * after their setup, so the list holds just what the tested call set off. The last test lets the
 * hooks themselves change the graph at random.
 */
#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Support/Graphs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace Tessvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NodeGraphTest : public testing::Test {
protected:
    // The listener is static and captures the fixture, so it has to go before the members it uses;
    // a destructor's body runs ahead of their destruction.
    ~NodeGraphTest() override { Junction::Listener = nullptr; }

    Ref<Junction> Add(const std::string& name) {
        Ref<Junction> node = graph->AddNode<Junction>();
        node->SetName(name);
        return node;
    }

    void Listen() {
        Junction::Listener = [this](Junction& node, const std::string& event) {
            events.push_back(node.Name() + ' ' + event);
        };
    }

    // Declared ahead of the nodes, because Add uses the graph while they are being initialized.
    Ref<NodeGraph> graph = Make<NodeGraph>();
    Ref<Junction> a = Add("a");
    Ref<Junction> b = Add("b");
    Ref<Junction> c = Add("c");
    std::vector<std::string> events;
};

TEST_F(NodeGraphTest, PortsAreFoundByNameAndDirection) {
    EXPECT_EQ(a->FindInput("In")->Owner(), a);
    EXPECT_EQ(a->FindOutput("Many")->ValueType(), typeid(std::int32_t));
    EXPECT_TRUE(IsNull(a->FindOutput("In")));
    EXPECT_TRUE(IsNull(a->FindInput("Many")));
    // Partner is a field but no port, and Branches is a list whose elements have the ports, such
    // as Branches[0].
    EXPECT_TRUE(IsNull(a->FindPort("Partner")));
    EXPECT_TRUE(IsNull(a->FindPort("Branches")));
}

TEST_F(NodeGraphTest, BothEndsListAConnectionOnceAndTheOldestGivesTheInputValue) {
    const Ref<Port> input = c->FindInput("In");
    EXPECT_FALSE(input->InputValue().has_value());
    Connect(b, "Many", c, "In");
    input->Connect(a->FindOutput("One"));
    // The repeated call changes nothing: b.Many keeps its place ahead of a.One and so goes on
    // giving the input value.
    Connect(b, "Many", c, "In");
    input->SetReroutePoints(a->FindOutput("One"), {{1, 2}});

    EXPECT_EQ(Peers(c, "In"), "b.Many a.One");
    EXPECT_THAT(a->FindOutput("One")->Connections().at(0).ReroutePoints, ElementsAre(Vector2{1, 2}));
    EXPECT_THAT(input->Connections().at(1).ReroutePoints, ElementsAre(Vector2{1, 2}));
    EXPECT_EQ(std::any_cast<std::string>(input->InputValue()), "b.Many");
    EXPECT_THROW((void)a->FindOutput("One")->InputValue(), InvalidOperationError);

    input->Disconnect(b->FindOutput("Many"));
    EXPECT_EQ(Peers(b, "Many"), "");
    EXPECT_EQ(std::any_cast<std::string>(input->InputValue()), "a.One");
    EXPECT_THROW(input->SetReroutePoints(b->FindOutput("Many"), {}), ArgumentError);
}

TEST_F(NodeGraphTest, ASinglePortReplacesItsConnectionFromEitherEndAndTheNodesHearOfIt) {
    Connect(a, "One", b, "In");
    Listen();

    // a.One holds a single connection, so the old one to b has to go even though the call comes
    // from the new input. Both nodes of the old connection hear of its end before the new one is
    // announced, the output's node first.
    c->FindInput("In")->Connect(a->FindOutput("One"));

    EXPECT_EQ(Peers(a, "One"), "c.In");
    EXPECT_EQ(Peers(b, "In"), "");
    EXPECT_THAT(events, ElementsAre("a -One>In", "b -One>In", "a +One>In", "c +One>In"));

    Connect(a, "One", b, "In");
    EXPECT_EQ(Peers(a, "One"), "b.In");
}

TEST_F(NodeGraphTest, ASenselessConnectionIsRefusedAndReplacesNothing) {
    Connect(a, "One", b, "In");
    const Ref<Port> output = a->FindOutput("One");
    const Ref<NodeGraph> otherGraph = Make<NodeGraph>();
    const Ref<Junction> loose = Make<Junction>();

    EXPECT_THROW(output->Connect(c->FindPort("Many")), ArgumentError);
    EXPECT_THROW(b->FindPort("In")->Connect(c->FindPort("In")), ArgumentError);
    EXPECT_THROW(output->Connect(c->FindPort("TypedIn")), ArgumentError);
    EXPECT_THROW(output->Connect(otherGraph->AddNode<Junction>()->FindPort("In")), ArgumentError);
    // Both ends have the same graph here, namely none, and that does not count as sharing one.
    EXPECT_THROW(Connect(loose, "One", loose, "In"), ArgumentError);
    EXPECT_THROW(output->Connect(nullptr), NullReferenceError);
    DestroyImmediate(c);
    EXPECT_THROW(output->Connect(c->FindPort("In")), DestroyedObjectError);

    EXPECT_EQ(Peers(a, "One"), "b.In");
    EXPECT_NO_THROW(Connect(a, "Many", b, "TypedIn"));
}

TEST_F(NodeGraphTest, ListPortsFollowTheListEvenWhenOnlyTheOtherEndIsAsked) {
    a->Branches = {"x", "y", "z"};
    Connect(a, "Branches[0]", b, "In");
    Connect(a, "Branches[2]", b, "In");
    const Ref<Port> last = a->FindOutput("Branches[2]");

    // The next question goes to b alone, yet the connection from the removed third branch must
    // already be gone from its list.
    a->Branches.pop_back();
    EXPECT_EQ(Peers(b, "In"), "a.Branches[0]");
    EXPECT_TRUE(IsNull(a->FindPort("Branches[2]")));

    // The new third element gets a new port under the old name; the port held in last stays
    // destroyed and takes no connection.
    a->Branches.emplace_back("new");
    EXPECT_EQ(Peers(a, "Branches[2]"), "");
    EXPECT_THROW(last->Connect(b->FindInput("In")), DestroyedObjectError);
}

TEST_F(NodeGraphTest, RemovingUnlistsAndDestroysWhileDestroyingOnlyDisconnects) {
    Connect(a, "Many", b, "In");
    Connect(a, "Many", c, "In");
    graph->Append(nullptr);
    EXPECT_THROW(graph->Append(a), ArgumentError);
    EXPECT_FALSE(Make<NodeGraph>()->RemoveNode(b));

    EXPECT_TRUE(graph->RemoveNode(graph->Nodes()[1]));
    DestroyImmediate(c);

    // b was removed and has left the list; c was merely destroyed and keeps its place, but without
    // connections.
    EXPECT_THAT(graph->Nodes(), ElementsAre(a, c, Ref<GraphNode>()));
    EXPECT_FALSE(IsAlive(b));
    EXPECT_TRUE(IsNull(b->Graph()));
    EXPECT_EQ(Peers(a, "Many"), "");
    EXPECT_THROW(graph->CopyNode(c), DestroyedObjectError);

    DestroyImmediate(graph);
    EXPECT_THAT(graph->Nodes(), IsEmpty());
    EXPECT_FALSE(IsAlive(a));
    EXPECT_THROW(graph->AddNode<Junction>(), DestroyedObjectError);
}

TEST_F(NodeGraphTest, ACopyOfAGraphHasTheSameShapeAndSharesNothing) {
    a->Branches = {"x"};
    a->Partner = b;
    a->Position = {3, 4};
    Connect(b, "One", a, "In");
    Connect(a, "Branches[0]", a, "In");
    b->FindPort("One")->SetReroutePoints(a->FindPort("In"), {{5, 6}});
    DestroyImmediate(c);
    graph->Append(nullptr);
    Listen();

    const Ref<NodeGraph> copy = graph->Copy();

    // The copied nodes hear that they are ready but nothing of their connections, which would
    // appear here as events with a plus sign.
    EXPECT_THAT(events, ElementsAre("a ready", "b ready"));
    EXPECT_EQ(Peers(a, "In"), "b.One a.Branches[0]");
    // Emptying the source first shows that the copy depends on none of its nodes or connections.
    graph->Clear();
    ASSERT_EQ(copy->Nodes().size(), 4U);
    const Ref<Junction> first = copy->Nodes()[0].As<Junction>();
    EXPECT_EQ(first->Graph(), copy);
    EXPECT_EQ(first->Position, (Vector2{3, 4}));
    EXPECT_EQ(first->Partner, copy->Nodes()[1]);
    EXPECT_EQ(Peers(first, "In"), "b.One a.Branches[0]");
    EXPECT_THAT(first->FindPort("In")->Connections().at(0).ReroutePoints, ElementsAre(Vector2{5, 6}));
    EXPECT_FALSE(IsAlive(copy->Nodes()[2]));
    EXPECT_TRUE(IsNull(copy->Nodes()[3]));
}

TEST_F(NodeGraphTest, AGraphWithCyclesIsFreedAndWhatIsStillHeldStaysSafe) {
    Connect(a, "One", b, "In");
    Connect(b, "One", c, "In");
    Connect(c, "One", a, "In");
    const WeakRef<Junction> weak = b;
    const Ref<Port> orphan = b->FindPort("In");

    // The nodes form the ring a, b, c, a. If connections kept their nodes alive, b would outlast
    // its last outside reference; the port held in orphan does not keep it either.
    graph = nullptr;
    b = c = nullptr;

    EXPECT_TRUE(IsNull(weak.Lock()));
    EXPECT_TRUE(IsNull(a->Graph()));
    EXPECT_EQ(Peers(a, "One"), "");
    EXPECT_THAT(orphan->Connections(), IsEmpty());
    EXPECT_THROW(orphan->Connect(a->FindPort("One")), DestroyedObjectError);
}

TEST_F(NodeGraphTest, BothEndsAgreeWhateverTheHooksDo) {
    std::mt19937 random(1);
    // Returns the entry by value, so that it stays alive while hooks change the list it came from.
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    const auto anyPort = [&] { return pick(pick(graph->Nodes())->Ports()); };
    const auto act = [&] {
        if (graph->Nodes().size() < 4) return (void)graph->AddNode<Junction>();
        switch (random() % 32) {
        case 0: return random() % 8 == 0 ? graph->Clear() : DestroyImmediate(pick(graph->Nodes()));
        case 1: return (void)graph->RemoveNode(pick(graph->Nodes()));
        case 2: return (void)(graph = graph->Copy());
        case 3: return anyPort()->ClearConnections();
        case 4:
        case 5:
        case 6: return pick(graph->Nodes()).As<Junction>()->Branches.resize(random() % 4);
        default:
            const Ref<Port> port = anyPort();
            // The first anyPort() may set off hooks that empty the graph, and picking from an
            // empty list would divide by zero.
            if (!graph->Nodes().empty()) port->Connect(anyPort());
        }
    };
    int actionsLeft = 0;
    Junction::Listener = [&](Junction& /*node*/, const std::string& /*event*/) {
        // An action taken here may call the listener again, so the counter limits a round to five
        // actions by hooks on top of its own.
        if (actionsLeft-- > 0) act();
    };
    const Log::Sink formerSink = Log::SetSink([](LogLevel /*level*/, std::string_view /*message*/) {});

    int connectionsSeen = 0;
    for (int round = 0; round < 3000; ++round) {
        actionsLeft = 5;
        try {
            act();
        } catch (const ArgumentError&) {
        } catch (const DestroyedObjectError&) {
        }
        // Asking for ports can set off hooks too, and these must not alter the lists while the
        // loops below go through them.
        actionsLeft = 0;
        for (const Ref<GraphNode>& node : graph->Nodes()) {
            for (const Ref<Port>& port : node->Ports()) {
                for (const Port::Connection& connection : port->Connections()) {
                    ++connectionsSeen;
                    EXPECT_TRUE(IsAlive(node) && connection.Other->Owner()->Graph() == graph);
                    EXPECT_EQ(std::ranges::count(connection.Other->Connections(), port, &Port::Connection::Other), 1);
                }
            }
        }
    }
    Log::SetSink(formerSink);
    // Keeps the test from passing on graphs that hardly had connections. A connection is counted
    // from both of its ends.
    EXPECT_GT(connectionsSeen, 3000);
}

} // namespace
} // namespace Tessvane::Testing
