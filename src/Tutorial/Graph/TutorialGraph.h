#pragma once

#include "Platform/NodeGraph/NodeGraph.h"
#include "Tutorial/Nodes/TutorialEntryNode.h"
#include "Tutorial/Nodes/TutorialNodeBase.h"

#include <cstdint>

namespace Tessvane::Tutorial {

/// One tutorial: its steps and branch points, as data for the game's runner.
///
///     const Ref<TutorialGraph> graph = Make<TutorialGraph>();
///     const Ref<TutorialEntryNode> entry = graph->AddNode<TutorialEntryNode>();
///     const Ref<TutorialWaitTimeNode> wait = graph->AddNode<TutorialWaitTimeNode>();
///     entry->GetExitPort()->Connect(wait->GetEnterPort());
///
/// The graph owns its nodes: keep it for as long as you follow their connections. There is no index by id, so each
/// lookup and each new node walks the list.
class TutorialGraph : public NodeGraph {
public:
    /// The first node with that id, even a destroyed one; or none.
    [[nodiscard]] Ref<TutorialNodeBase> GetNode(std::int32_t id) const;

    /// The first entry node that is alive and whose `NodeType` says `Action`; or none.
    [[nodiscard]] Ref<TutorialEntryNode> GetEntryNode() const;

    /// Appends a node with the next id, its kind's title as its name, and its `NodeType`. Gives none for anything but a
    /// concrete tutorial node class.
    ///
    /// The next id is one more than the largest in the list, so that of a removed node can be given again. When there
    /// is no larger one, this is an `OverflowError` and the graph stays as it was.
    Ref<GraphNode> AddNode(const ClassInfo* type) override;
    using NodeGraph::AddNode;

    /// Appends an unconnected copy with the next id; the original's id counts among the list's. Gives none for anything
    /// but a tutorial node, and overflows as `AddNode` does.
    Ref<GraphNode> CopyNode(const Ref<GraphNode>& original) override;

    static void Describe(Fields<TutorialGraph, NodeGraph>& fields);

private:
    [[nodiscard]] std::int32_t GenerateNodeId() const;

    /// Gives a node that has just been listed its id or, failing that, takes it out again.
    void Number(const Ref<TutorialNodeBase>& node);
};

} // namespace Tessvane::Tutorial
