/*
 * Builds a four-node tutorial graph, turns it into text, loads a second graph from that text and
 * prints the second one. What appears on the console has therefore passed through both saving and
 * loading, and the built graph serves only as input to the save. The listing names links by node
 * id, so it shows whether the connections came back along with the nodes.
 */
#include "FirstBattleTutorial.h"

#include "Platform/NodeGraph/Text/GraphText.h"
#include "Tutorial/Graph/TutorialGraph.h"
#include "Tutorial/Nodes/TutorialBattleChessDragNode.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialEnterBattleNode.h"
#include "Tutorial/Nodes/TutorialNodeKinds.h"
#include "UnityExtensions/UnityExtension/UnityExtensions.h"

#include <iostream>

namespace Game {
namespace {

using namespace Tessvane;
using namespace Tessvane::Tutorial;

// The links form a loop: entry leads to check, a passed check leads to battle, and a failed one
// leads to drag, which returns to check. The battle is thus reached only through a passed check.
Ref<TutorialGraph> BuildTutorial() {
    Ref<TutorialGraph> graph = Make<TutorialGraph>();

    const auto entry = graph->AddNode<TutorialEntryNode>();
    entry->Comment = "Begin after the login";
    entry->TriggerType = ETutorialEntryTriggerType::LoginFinish;

    const auto check = graph->AddNode<TutorialConditionNode>();
    check->Comment = "Is a piece on the board?";
    // Uses the reference that emplace_back returns to finish the new condition in place.
    check->Conditions.emplace_back(ECondtionType::SpecifiedChess).ChessFindType = EChessFindType::ChessBoard;

    const auto drag = graph->AddNode<TutorialBattleChessDragNode>();
    drag->Comment = "Drag the archer out";
    drag->DragFrom.BackPackIndex = 0;
    drag->DragTo.GridIndex = 12;

    const auto battle = graph->AddNode<TutorialEnterBattleNode>();
    battle->Comment = "Fight the first stage";
    battle->StageId = 1;

    entry->GetExitPort()->Connect(check->GetEnterPort());
    check->GetExitPort()->Connect(battle->GetEnterPort());
    check->GetFailExitPort()->Connect(drag->GetEnterPort());
    drag->GetExitPort()->Connect(check->GetEnterPort());
    return graph;
}

void List(const TutorialNodeBase& node) {
    std::cout << "  " << node.Id << ". " << Unity::Extension::UnityExtensions::GetNameAttribute(node.NodeType) << " \""
              << node.Name() << "\": " << node.Comment;
    for (const Ref<Port>& port : node.Ports()) {
        // Prints a link only at the node it leaves, so that it isn't listed again at the node it
        // enters.
        if (port->IsInput()) continue;
        for (const Port::Connection& connection : port->Connections()) {
            std::cout << "  [" << port->Name() << " -> " << connection.Other->Owner().As<TutorialNodeBase>()->Id << ']';
        }
    }
    std::cout << '\n';
}

} // namespace

void ShowTutorial() {
    const std::string text = SaveGraph(BuildTutorial());
    // The loader is given the list of node kinds, as the text alone can't supply the C++ classes
    // to create.
    const Ref<TutorialGraph> loaded = LoadGraph<TutorialGraph>(text, TutorialNodeKinds());

    std::cout << "Tutorial, saved as " << text.size() << " bytes and loaded again; it starts at node "
              << loaded->GetEntryNode()->Id << '\n';
    for (const Ref<GraphNode>& node : loaded->Nodes()) List(*node.As<TutorialNodeBase>());
}

} // namespace Game
