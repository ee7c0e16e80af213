// Any input is either refused with a GraphTextError, or gives a sound graph that survives saving and loading.

#include "Platform/NodeGraph/Text/GraphText.h"
#include "Support/Graphs.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Tessvane;

Ref<NodeGraph> Load(std::string_view text) {
    ClassList classes = Tutorial::TutorialNodeKinds();
    // Lets inputs name this class as well as the tutorial's own.
    classes.push_back(&ClassOf<Testing::Junction>());
    return LoadGraph<Tutorial::TutorialGraph>(text, classes);
}

// Unlike `assert`, this also works in builds that define `NDEBUG`. The abort is what the fuzzer
// records as a crash.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Does not hold: %s\n", what);
    std::abort();
}

void CheckConnections(const Ref<Port>& port) {
    const std::vector<Port::Connection> connections = port->Connections();
    Require(connections.size() <= 1 || port->Settings().Connections == ConnectionKind::Many, "one connection at most");
    for (const Port::Connection& connection : connections) {
        Require(connection.Other->IsInput() != port->IsInput(), "an output meets an input");
        // Looks from the far end back to this port: 0 would be a one-sided connection, 2 a doubled
        // one.
        Require(std::ranges::count(connection.Other->Connections(), port, &Port::Connection::Other) == 1,
                "both ends list a connection once");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ref<NodeGraph> graph;
    try {
        graph = Load({reinterpret_cast<const char*>(data), size});
    } catch (const GraphTextError&) {
        // A refusal is a good outcome. Any other exception escapes and counts as a finding.
        return 0;
    }

    for (const Ref<GraphNode>& node : graph->Nodes()) {
        // A loaded graph may have empty entries in its list of nodes.
        if (!IsNull(node)) std::ranges::for_each(node->Ports(), CheckConnections);
    }
    const std::string text = SaveGraph(graph);
    // Compared with the first saved text and not with the input, which may be laid out differently
    // and still be valid.
    Require(SaveGraph(Load(text)->Copy()) == text, "a copy of the reloaded graph saves the same bytes");
    graph->Clear();
    return 0;
}
