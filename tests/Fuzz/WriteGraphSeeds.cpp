// WriteGraphSeeds FOLDER: writes the fuzzer's first inputs. Being made from the classes, they cannot fall behind them.

#include "Platform/NodeGraph/Text/GraphText.h"
#include "Support/Graphs.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialClickDialogNode.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace Tessvane;
using namespace Tessvane::Tutorial;

/// An empty entry and one node, each of whose outputs leads back to its own first input.
std::string SeedFor(const ClassInfo& kind) {
    const Ref<TutorialGraph> graph = Make<TutorialGraph>();
    graph->Append(nullptr);
    const Ref<GraphNode> node = graph->NodeGraph::AddNode(&kind);
    if (const auto click = node.As<TutorialClickDialogNode>(); !IsNull(click)) click->HookPaths = {"a", "路"};
    if (const auto condition = node.As<TutorialConditionNode>(); !IsNull(condition)) {
        condition->Conditions.emplace_back(ECondtionType::PlayerLevel);
    }

    const Ref<Port> input = node->Ports().front();
    for (const Ref<Port>& port : node->Ports()) {
        if (!port->IsInput()) port->Connect(input);
    }
    input->SetReroutePoints(input->FirstConnection(), {{0.5f, -1e20f}});
    return SaveGraph(graph);
}

/// Only what may not be left out, so that most changes to it hit a connection.
constexpr std::string_view WiringSeed = R"({"version":1,"class":"Tessvane::Tutorial::TutorialGraph","nodes":[
{"class":"Tessvane::Testing::Junction","fields":{"Branches":["",""]},"ports":{
"In":{"connections":[{"node":1,"port":"One"},{"node":0,"port":"Branches[1]"}]},
"Branches[1]":{"connections":[{"node":0,"port":"In"}]},"Many":{"connections":[{"node":1,"port":"TypedIn"}]}}},
{"class":"Tessvane::Testing::Junction","ports":{
"One":{"connections":[{"node":0,"port":"In"}]},"TypedIn":{"connections":[{"node":0,"port":"Many"}]}}}]})";

/// Leaves out the indentation, on which half of all mutations would be wasted.
void Write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines >> std::ws, line);) file << line;
    file.close();
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "Usage: WriteGraphSeeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);

    ClassList kinds = TutorialNodeKinds();
    kinds.push_back(&ClassOf<Testing::Junction>());
    for (const ClassInfo* kind : kinds) Write(folder / kind->Name(), SeedFor(*kind));
    Write(folder / "Wiring", WiringSeed);
}
