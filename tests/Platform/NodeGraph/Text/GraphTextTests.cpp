/*
 * Checks that a graph written as JSON text loads back as the same graph, and that whatever could
 * not come back is refused with a message saying where and what. Load reads a text with a fixed
 * list of classes, the With functions wrap a fragment into a complete graph text, and RoundTrip
 * saves, loads and saves again. Own adds field types to Junction that the tutorial nodes are not
 * relied on to have. The static Junction::Listener reports hook calls, so tests can see when nodes
 * are told of loading and what saving sets off.
 */
#include "Platform/NodeGraph/Text/GraphText.h"

#include "Platform/Core/Destruction.h"
#include "Support/Graphs.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialBattleSellEquipNode.h"
#include "Tutorial/Nodes/TutorialClickDialogNode.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"
#include "Tutorial/Nodes/TutorialOpeningPVNode.h"

#include <gmock/gmock.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

// Outside the tests' namespace, so that the texts below can name the classes briefly.
namespace Game {

// Contains itself through its list, so a test can build a value of whatever depth it needs.
struct Tree {
    std::vector<Tree> Children;
    static void Describe(Tessvane::Fields<Tree>& fields) { fields.Saved("Children", &Tree::Children); }
};

struct Own : Tessvane::Testing::Junction {
    // Starts with one element, so that a test can spoil Floats[0] without adding it first.
    std::vector<float> Floats{1};
    std::uint8_t Byte = 0;
    std::int64_t Long = 0;
    // Two empty states, outer and inner, would both have to be written as null; the nesting is
    // here so that saving can be seen to refuse the inner one.
    std::optional<std::optional<bool>> Maybe = true;
    Tree Root;

    static void Describe(Tessvane::Fields<Own, Junction>& fields) {
        fields.Saved("Floats", &Own::Floats);
        fields.Saved("Byte", &Own::Byte);
        fields.Saved("Long", &Own::Long);
        fields.Saved("Maybe", &Own::Maybe);
        fields.Saved("Root", &Own::Root);
    }
};

// Has no default constructor, so loading has no way to make one. Saving and loading both have to
// refuse it by name.
struct Unmakeable : Tessvane::GraphNode {
    explicit Unmakeable(int /*argument*/) {}
    static void Describe(Tessvane::Fields<Unmakeable, GraphNode>& /*fields*/) {}
};

} // namespace Game

namespace Tessvane::Testing {
namespace {

using namespace Tutorial;
using Game::Own;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

Ref<TutorialGraph> Load(std::string_view text) {
    // A text may name just the classes given here. NodeGraph is among them so that a known class
    // can turn up in the wrong place, as the graph itself or as a node, and be refused for its
    // kind and not as unknown.
    ClassList classes = ClassesOf<Own, Game::Unmakeable, NodeGraph>();
    for (const ClassInfo* kind : TutorialNodeKinds()) classes.push_back(kind);
    return LoadGraph<TutorialGraph>(text, classes);
}

std::string WithNodes(const std::string& nodes) {
    // Name and fields of the graph are left out, so the texts built on this also rely on these
    // keys being optional.
    return R"({"version": 1, "class": "Tessvane::Tutorial::TutorialGraph", "nodes": [)" + nodes + "]}";
}

std::string WithFields(const std::string& fields, const std::string& type = "Game::Own") {
    // The node has no ports key; its ports then come from the class alone and have no connections.
    return WithNodes(R"({"class": ")" + type + R"(", "fields": {)" + fields + "}}");
}

/// One node with these ports, and an empty entry after it.
std::string WithPorts(const std::string& ports) {
    // The null makes position 1 valid but without ports, so a connection to node 1 fails for its
    // port, while one to node 2 fails for being out of range.
    return WithNodes(R"({"class": "Game::Own", "ports": {)" + ports + "}}, null");
}

/// While it lasts, the process writes numbers as in Afghanistan, with a decimal separator of two bytes.
class ForeignNumbers {
public:
    ForeignNumbers() {
        // The C library looks for locales in this directory when setlocale runs, so the variable
        // is needed for that one call and is removed right after it.
        setenv("LOCPATH", TESSVANE_TEST_LOCALES, 1);
        std::setlocale(LC_NUMERIC, "ps_AF.UTF-8");
        unsetenv("LOCPATH");
    }
    ~ForeignNumbers() { std::setlocale(LC_NUMERIC, "C"); }

    // setlocale leaves the locale unchanged when it cannot find the requested one, so tests have
    // to ask whether the change took place.
    static bool InForce() { return std::string_view(std::localeconv()->decimal_point) == "\u066b"; }
};

class GraphTextTest : public testing::Test {
protected:
    // Listeners capture locals of a test or references to nodes, and being static they would
    // otherwise reach into the next test.
    ~GraphTextTest() override { Junction::Listener = nullptr; }

    // A node made and appended this way has an empty name, which is why its ports show up in the
    // expectations as .In or .One.
    Ref<Own> AddOwn() {
        Ref<Own> node = Make<Own>();
        graph->Append(node);
        return node;
    }

    Ref<TutorialGraph> RoundTrip() {
        const std::string text = SaveGraph(graph);
        Ref<TutorialGraph> loaded = Load(text);
        // Equal texts prove that loading lost nothing that was written. A value that saving leaves
        // out would go unnoticed here, so callers also look at the loaded fields themselves.
        EXPECT_EQ(SaveGraph(loaded), text);
        return loaded;
    }

    Ref<TutorialGraph> graph = Make<TutorialGraph>();
};

// Games keep these files for years, so a change here is a new format version.
TEST_F(GraphTextTest, TheFormatStaysAsItIs) {
    graph->SetName("guide");
    graph->Append(nullptr);
    const Ref<TutorialOpeningPVNode> node = graph->AddNode<TutorialOpeningPVNode>();
    // 0.1f has to be written as 0.1, the short form that reads back as the same float, and the
    // whole number -20 as -20.0.
    node->Position = {0.1f, -20};
    // The null entry holds position 0, so both ends of this loop refer to node 1. The connection
    // is written twice, once under each port.
    Connect(node, "Exit", node, "Enter");

    EXPECT_EQ(SaveGraph(graph), R"({
  "version": 1,
  "class": "Tessvane::Tutorial::TutorialGraph",
  "name": "guide",
  "fields": {},
  "nodes": [
    null,
    {
      "class": "Tessvane::Tutorial::TutorialOpeningPVNode",
      "position": {
        "x": 0.1,
        "y": -20.0
      },
      "ports": {
        "Enter": {
          "direction": "Input",
          "connectionKind": "Many",
          "typeConstraint": "None",
          "valueType": "Tessvane::Tutorial::EnterPort",
          "dynamic": false,
          "connections": [
            {
              "node": 1,
              "port": "Exit",
              "reroutePoints": []
            }
          ]
        },
        "Exit": {
          "direction": "Output",
          "connectionKind": "One",
          "typeConstraint": "None",
          "valueType": "Tessvane::Tutorial::ExitPort",
          "dynamic": false,
          "connections": [
            {
              "node": 1,
              "port": "Enter",
              "reroutePoints": []
            }
          ]
        }
      },
      "name": "游戏开始PV",
      "fields": {
        "Id": 1,
        "NodeType": 1,
        "Comment": "",
        "Enter": {},
        "Exit": {},
        "NotRepeatTrigger": false
      }
    }
  ]
}
)");
}

TEST_F(GraphTextTest, EveryKindAndEveryAwkwardValueComesBack) {
    const Ref<TutorialClickDialogNode> click = graph->AddNode<TutorialClickDialogNode>();
    const Ref<TutorialConditionNode> condition = graph->AddNode<TutorialConditionNode>();
    for (const ClassInfo* kind : TutorialNodeKinds()) graph->AddNode(kind);
    click->SetName("click");
    click->Position = {12.5f, -340};
    // The length is given because the text contains a zero byte: six single bytes, the space
    // included, and four for the emoji make 10.
    click->Comment = std::string("\"\\\n\0\x7f 😀", 10);
    // This state is not saved, so the loaded node is expected to have None again.
    click->NodeStateType = ETutorialNodeStateType::Completed;
    click->DialogInfo.DialogAutoEndTime = std::numeric_limits<std::int64_t>::max();
    click->HookPaths.resize(12, "path");
    // Two nodes now share an id, so connections can be restored by position in the list but not by
    // id. GetNode(1) finds the click node, which comes first.
    condition->Id = click->Id;
    condition->Conditions.emplace_back(ECondtionType{-7});
    // The click node precedes the condition node in the list, but FailExit is connected first.
    // Enter must keep this order of connecting after loading, not the order in which the nodes are
    // read.
    Connect(condition, "FailExit", condition, "Enter");
    Connect(click, "HookPaths[11]", condition, "Enter");
    Connect(click, "Exit", condition, "Enter");
    Connect(condition, "Exit", click, "Enter");
    click->GetExitPort()->SetReroutePoints(condition->GetEnterPort(), {{1, 2}, {3, 4}});
    Connect(click, "HookPaths[3]", click, "Enter");
    AddOwn()->Long = std::numeric_limits<std::int64_t>::min();
    AddOwn()->Maybe.reset();

    const Ref<TutorialGraph> loaded = RoundTrip();

    const Ref<TutorialClickDialogNode> loadedClick = loaded->GetNode(1).As<TutorialClickDialogNode>();
    const Ref<TutorialConditionNode> loadedCondition = loaded->Nodes()[1].As<TutorialConditionNode>();
    EXPECT_EQ(loadedClick->AsTutorialGraph(), loaded);
    EXPECT_EQ(loadedClick->Position, click->Position);
    EXPECT_EQ(loadedClick->Comment, click->Comment);
    EXPECT_EQ(loadedClick->NodeStateType, ETutorialNodeStateType::None);
    EXPECT_EQ(loadedClick->DialogInfo.DialogAutoEndTime, click->DialogInfo.DialogAutoEndTime);
    EXPECT_EQ(loadedClick->GetExitPort()->Connections().at(0).ReroutePoints.size(), 2U);
    EXPECT_EQ(loadedCondition->Conditions.at(0).CondtionType, ECondtionType{-7});
    EXPECT_EQ(Peers(loadedCondition, "Enter"), "条件.FailExit click.HookPaths[11] click.Exit");
    EXPECT_THAT(SaveGraph(loaded), HasSubstr("\"valueType\": \"string\",\n          \"dynamic\": true"));
}

TEST_F(GraphTextTest, FloatsComeBackBitForBit) {
    using Limits = std::numeric_limits<float>;
    const Ref<Own> node = AddOwn();
    node->Floats = {-0.0f, Limits::denorm_min(), Limits::min(), Limits::max(), Limits::lowest(), 7.038531e-26f};
    // Steps through the bit patterns of the floats from zero to just below the maximum, 10,696
    // values of all magnitudes. Infinity and NaN lie beyond the limit, as saving refuses them.
    for (std::uint32_t bits = 0; bits < std::bit_cast<std::uint32_t>(Limits::max()); bits += 200'003) {
        node->Floats.push_back(std::bit_cast<float>(bits));
    }

    const std::vector<float> loaded = RoundTrip()->Nodes()[0].As<Own>()->Floats;

    EXPECT_EQ(loaded, node->Floats);
    // -0.0 and 0.0 compare equal, so the comparison above would miss a lost sign.
    EXPECT_TRUE(std::signbit(loaded.at(0)));
    // Written without a decimal point, -0 looks like a whole number, and as an integer it would
    // lose its sign.
    EXPECT_TRUE(std::signbit(Load(WithFields(R"("In": -0)"))->Nodes()[0].As<Own>()->In));
}

TEST_F(GraphTextTest, TheLocaleChangesNoNumberAndIsLeftAsItWas) {
    const Vector2 position{1234.5f, 2.5e20f};
    AddOwn()->Position = position;
    // Saved before the locale changes, as the text to compare with.
    const std::string text = SaveGraph(graph);

    const ForeignNumbers locale;
    // Without the foreign separator in force the checks below would prove nothing.
    ASSERT_TRUE(ForeignNumbers::InForce());

    EXPECT_EQ(SaveGraph(graph), text);
    EXPECT_EQ(Load(text)->Nodes().at(0)->Position, position);
    // A load that fails halfway through must leave the locale alone just as a successful one does.
    EXPECT_THROW(Load("[0.5,"), GraphTextError);
    EXPECT_TRUE(ForeignNumbers::InForce());
}

TEST_F(GraphTextTest, AMissingFieldTakesItsDefault) {
    // The missing y keeps the 700 that the node's class gives DragTo, so defaults apply inside a
    // field too and not just to whole fields.
    graph = Load(WithFields(R"("DragTo": {"x": 5})", "Tessvane::Tutorial::TutorialBattleSellEquipNode"));
    const Ref<TutorialBattleSellEquipNode> node = graph->Nodes().at(0).As<TutorialBattleSellEquipNode>();
    EXPECT_EQ(node->DragTo, (Vector2{5, 700}));
    EXPECT_EQ(node->DialogInfo.DialogHeadIcon, "hero_1");
    EXPECT_EQ(Peers(node, "Exit"), "");
}

TEST_F(GraphTextTest, NodesAreToldOnlyOfAGraphThatIsWhole) {
    const Ref<Own> node = AddOwn();
    Connect(node, "One", AddOwn(), "In");
    const std::string text = SaveGraph(graph);
    std::string events;
    // Set after the graph is built and saved, so that only the two loads below are heard.
    Junction::Listener = [&](Junction& junction, const std::string& event) {
        events += event + '(' + Peers(Ref<Junction>(&junction), "One") + ')';
    };

    // Fails on the port after the node has been named, and no node may have been told that it is
    // ready by then.
    EXPECT_THROW(Load(WithPorts(R"("Nope": {})")), GraphTextError);
    Load(text);

    // The first node already sees its connection to .In when it is told, so the connections are in
    // place before the first hook runs. Making them, and freeing the unused result, adds no
    // events.
    EXPECT_EQ(events, "ready(.In)ready()");
}

TEST_F(GraphTextTest, WhatWouldNotComeBackIsRefusedAtSaving) {
    // Starts from a graph with one fresh node, lets spoil damage it, and expects saving to fail
    // with the given part of a message.
    const auto expectRefusal = [&](const std::string& message, auto spoil) {
        graph->Clear();
        spoil(AddOwn());
        EXPECT_THAT([&] { (void)SaveGraph(graph); }, ThrowsMessage<GraphTextError>(HasSubstr(message)));
    };
    using Node = const Ref<Own>&;
    expectRefusal("nodes[0].fields.Floats[0]: The number is not finite", [](Node node) { node->Floats[0] = NAN; });
    expectRefusal("nodes[0].position.y: The number is not finite", [](Node node) { node->Position.y = INFINITY; });
    // These bytes encode a surrogate, which UTF-8 does not allow; the text in the next case breaks
    // off after two bytes of a three-byte character.
    expectRefusal("nodes[0].name: The text is not UTF-8", [](Node node) { node->SetName("\xed\xa0\x80"); });
    expectRefusal("Branches[0]: The text is not UTF-8", [](Node node) { node->Branches = {"\xe6\x9d"}; });
    expectRefusal("Partner: A reference", [](Node node) { node->Partner = Make<Own>(); });
    // The outer optional still holds a value while the inner one is empty.
    expectRefusal("Maybe: An optional", [](Node node) { node->Maybe->reset(); });
    expectRefusal("nodes[0]: It has been destroyed", [](Node node) { DestroyImmediate(node); });
    expectRefusal("ports.In: It has been destroyed", [](Node node) { DestroyImmediate(node->FindPort("In")); });
    expectRefusal("nodes[1]: Game::Unmakeable", [&](Node /*node*/) { graph->Append(Make<Game::Unmakeable>(0)); });
    expectRefusal("graph: The nodes' hooks keep changing", [](Node node) {
        const auto dropAConnectedBranch = [node] {
            node->Branches = {"branch"};
            Connect(node, "Branches[0]", node, "In");
            node->Branches.clear();
        };
        // Leaves a connection whose branch is gone, so that saving has something to disconnect.
        // The hook called for that leaves another one behind, and so on; saving has to give up at
        // some point instead of going on forever.
        dropAConnectedBranch();
        Junction::Listener = [=](Junction& /*node*/, const std::string& event) {
            // Outside a graph the node could not be connected again, so the hook then does
            // nothing.
            if (event.starts_with('-') && !IsNull(node->Graph())) dropAConnectedBranch();
        };
    });
}

TEST_F(GraphTextTest, HooksThatSavingSetsOffEndBeforeTheWriting) {
    const Ref<Own> sink = AddOwn();
    const Ref<Own> early = AddOwn();
    const Ref<Own> late = AddOwn();
    for (const Ref<Own>& node : {early, late}) {
        node->Branches = {"branch"};
        Connect(node, "Branches[0]", node, "In");
    }
    Junction::Listener = [&](Junction& node, const std::string& event) {
        if (event != "-Branches[0]>In") return;
        // The chain runs against the order of the list: dropping the branch of late clears that of
        // early, and dropping that one connects early to sink. A single pass from front to back,
        // or writing while the hooks run, would miss changes to nodes already dealt with.
        if (&node == &*late) early->Branches.clear();
        if (&node == &*early) Connect(early, "One", sink, "In");
    };
    late->Branches.clear();

    EXPECT_EQ(Peers(RoundTrip()->Nodes().at(0), "In"), ".One");
}

TEST_F(GraphTextTest, WhateverDepthIsSavedIsLoadedToo) {
    Game::Tree* deepest = &AddOwn()->Root;
    // A tree adds two levels, its object and its Children list. Root's object is at level 5, after
    // graph, nodes, node and fields, so the 47th descendant is at 5 + 2 * 47 = 99 and its empty
    // list at 100. One more descendant exceeds the limit. The pointer stays valid because no list
    // gets a second child.
    for (int level = 0; level < 47; ++level) deepest = &deepest->Children.emplace_back();
    RoundTrip();

    deepest->Children.emplace_back();
    EXPECT_THAT([&] { (void)SaveGraph(graph); }, ThrowsMessage<GraphTextError>(HasSubstr("nested more than 100")));
}

TEST_F(GraphTextTest, BadInputSaysWhereAndWhat) {
    // Names one end of a connection. The cases at the end of the table use it to show that the
    // other end has to list the same connection with the same reroute points.
    const std::string oneToIn = R"("One": {"connections": [{"node": 0, "port": "In"}]})";
    const auto many = [](const std::string& ends) { return WithPorts(R"("Many": {"connections": [)" + ends + "]}"); };
    // Some cases fix which error wins or where a limit lies. Version 2 is reported ahead of the
    // unknown key, since the keys of another version cannot be judged. The column 13 is that of
    // the 1 standing where a colon belongs. 0e5 is a plain zero and passes, while 1e-46 is not
    // zero but would become zero as a float. The million brackets must end in a message and not in
    // an exhausted stack.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1, column 1: Broken JSON"},
        {"{\n  \"version\" 1}", "line 2, column 13: Broken JSON"},
        {WithNodes("") + " {}", "Broken JSON"},
        {WithNodes("") + std::string("\0 {}", 4), "a zero byte"},
        {"\"\xc0\xaf\"", "ill-formed UTF-8"},
        {R"("\ud800")", "surrogate"},
        {std::string(1'000'000, '['), "nested more than 100"},
        {"[]", "graph: Expected an object, found a list"},
        {"{}", "graph: 'version' is missing"},
        {R"({"news": 0, "version": 2})", "version: Unknown format version 2"},
        {R"({"news": 0, "version": 1})", "news: Unknown key"},
        {R"({"version": 1, "class": "Tessvane::Platform::NodeGraph"})", "is not a Tessvane::Tutorial::TutorialGraph"},
        {WithNodes("null, {}"), "nodes[1]: 'class' is missing"},
        {WithNodes(R"({"class": "Game::Own", "id": 1})"), "nodes[0].id: Unknown key"},
        {WithFields("", "Game::Other"), "nodes[0].class: Unknown class 'Game::Other'"},
        {WithFields("", "Tessvane::Platform::NodeGraph"), "is not a Tessvane::Platform::GraphNode"},
        {WithFields("", "Game::Unmakeable"), "No object of the class Game::Unmakeable"},
        {WithFields(R"("Root": {"Leaves": []})"), "nodes[0].fields.Root.Leaves: Game::Tree has no such field"},
        {WithFields(R"("Byte": 1, "Byte": 1)"), "nodes[0].fields.Byte: The key is there twice"},
        {WithFields(R"("Byte": 256)"), "Byte: Expected a whole number from 0 to 255, found 256"},
        {WithFields(R"("Byte": -1)"), "found -1"},
        {WithFields(R"("Byte": 1.5)"), "found 1.5"},
        {WithFields(R"("Long": 9223372036854775808)"), "Long: Expected a whole number"},
        {WithFields(R"("Long": -9223372036854775809)"), "Long: Expected a whole number"},
        {WithFields(R"("Floats": [0e5, 1e39])"), "A number is too large"},
        {WithFields(R"("Floats": [0e5, 1e-46])"), "Floats[1]: The number is too small"},
        {WithFields(R"("Floats": ["1"])"), "Floats[0]: Expected a number, found a text"},
        {WithFields(R"("Floats": null)"), "Floats: Expected a list, found null"},
        {WithFields(R"("Maybe": 1)"), "Maybe: Expected true or false"},
        {WithFields(R"("Branches": [{}])"), "Branches[0]: Expected a text, found an object"},
        {WithFields(R"("Partner": 0)"), "Partner: A reference"},
        {WithFields(R"("Conditions": [{"StepUid": 1}])", "Tessvane::Tutorial::TutorialConditionNode"),
         "Conditions[0]: 'CondtionType' is missing"},
        {WithPorts(R"("Branches[0]": {})"), "has no port 'Branches[0]'"},
        {WithPorts(R"("In": {"direction": "Output"})"), "ports.In.direction: The class declares 'Input'"},
        {WithPorts(R"("In": {"dynamic": true})"), "ports.In.dynamic: The class declares otherwise"},
        {WithPorts(R"("In": {"colour": 1})"), "ports.In.colour: Unknown key"},
        {many(R"({"node": 2, "port": "In"})"),
         "Many.connections[0].node: Expected a position in the list of nodes, from 0 to 1, found 2"},
        {many(R"({"node": 1, "port": "In"})"), "Entry 1 of the list has no port 'In'"},
        {many(R"({"node": 0, "port": "One"})"), "are both outputs"},
        {many(R"({"node": 0, "port": "In", "bend": 1})"), "connections[0].bend: Unknown key"},
        {many(R"({"node": 0, "port": "In"}, {"node": 0, "port": "In"})"), "[1]: The connection is there twice"},
        {WithPorts(R"("One": {"connections": [{"node": 0, "port": "TypedIn"}]})"), "have different value types"},
        {WithPorts(R"("One": {"connections": [{"node": 0, "port": "In"}, {}]})"), "takes one connection only"},
        {WithNodes(R"({"class": "Game::Own"}, {"class": "Game::Own", "ports": {)" + oneToIn + "}}"),
         "nodes[1].ports.One.connections[0]: The other port, nodes[0].ports.In, does not list the connection"},
        {WithPorts(oneToIn + R"(, "In": {"connections": [{"node": 0, "port": "One", "reroutePoints": [{}]}]})"),
         "The other port, nodes[0].ports.In, lists other reroute points"},
    };
    for (const auto& badCase : cases) {
        EXPECT_THAT([&] { Load(badCase.first); }, ThrowsMessage<GraphTextError>(HasSubstr(badCase.second)));
    }
}

TEST_F(GraphTextTest, AMessageQuotesLittleOfALongTextAndSplitsNoCharacter) {
    // Wherever a cut falls, one of these has it inside a character.
    for (const std::string padding : {"", "a"}) {
        // A 条 takes three bytes, so one more byte in front moves the characters against a cut at a
        // fixed byte position.
        std::string name = padding;
        for (int count = 0; count < 1000; ++count) name += "条";
        name += padding;
        // Ten to fifty whole characters on both sides of three dots. The pattern has to match the
        // complete message, so half a character at a cut would fail.
        const std::string cut = "a?(条){10,50}[.]{3}(条){10,50}a?";
        // The dots in nodes.0. stand for the square brackets, which would have a meaning of their
        // own in a pattern.
        const std::vector<std::pair<std::string, std::string>> cases{
            {WithFields("", name), "nodes.0..class: Unknown class '" + cut + "'."},
            {WithFields('"' + name + R"(": 1)"), "nodes.0..fields." + cut + ": Game::Own has no such field."},
            {WithPorts('"' + name + R"(": {})"), "nodes.0..ports." + cut + ": Entry 0 .* no port '" + cut + "'."},
            {WithNodes(R"({"class": "Game::Own", "name": ")" + name +
                       R"(", "ports": {"One": {"connections": [{"node": 0, "port": "One"}]}}})"),
             ".*: The ports 'One' of '" + cut + "' are both outputs."},
        };
        for (const auto& badCase : cases) {
            EXPECT_THAT([&] { Load(badCase.first); }, ThrowsMessage<GraphTextError>(MatchesRegex(badCase.second)));
        }
    }
}

TEST_F(GraphTextTest, ATextThatIsCutOffAnywhereIsRefused) {
    graph->AddNode<TutorialOpeningPVNode>();
    const std::string text = SaveGraph(graph);
    // The longest piece ends just before the final brace. With that brace the text would be
    // complete, as only a line break follows it.
    for (std::size_t length = 0; length <= text.rfind('}'); ++length) {
        EXPECT_THROW(Load(text.substr(0, length)), GraphTextError) << length;
    }
}

} // namespace
} // namespace Tessvane::Testing
