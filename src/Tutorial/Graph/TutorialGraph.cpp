/*
 * Looks up, adds and copies the nodes of a tutorial graph. Adding and copying take the same path:
 * the base class lists the node, then `Number` gives it an id worked out from that same list. A
 * node is therefore already listed when numbering fails, and has to be taken out again.
 */
#include "Tutorial/Graph/TutorialGraph.h"

#include "Platform/Core/Errors.h"
#include "Platform/Editor/Inspector.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"

#include <algorithm>
#include <limits>

namespace Tessvane::Tutorial {

// Defined here, so that the nodes need not include the graph, which includes them.
Ref<TutorialGraph> TutorialNodeBase::AsTutorialGraph() const {
    return Graph().As<TutorialGraph>();
}

Ref<TutorialNodeBase> TutorialGraph::GetNode(std::int32_t id) const {
    for (const Ref<GraphNode>& entry : Nodes()) {
        Ref<TutorialNodeBase> node = entry.As<TutorialNodeBase>();
        // A null test, not `IsAlive`: destroyed nodes still match.
        if (!IsNull(node) && node->Id == id) return node;
    }
    return nullptr;
}

Ref<TutorialEntryNode> TutorialGraph::GetEntryNode() const {
    for (const Ref<GraphNode>& entry : Nodes()) {
        const Ref<TutorialActionBase> action = entry.As<TutorialActionBase>();
        if (!IsAlive(action) || action->NodeType != ETutorialNodeType::Action) continue;
        if (action->ActionType() == ETutorialActionType::Entry) return action.As<TutorialEntryNode>();
    }
    return nullptr;
}

Ref<GraphNode> TutorialGraph::AddNode(const ClassInfo* type) {
    // Tested before the base call, because a node of another class would already be listed by the
    // time the cast below gave none.
    if (type == nullptr || !type->IsA(ClassOf<TutorialNodeBase>())) return nullptr;
    // Keeps the graph alive to the end of the call, even if code run by the base call drops the
    // last other reference.
    const Ref<TutorialGraph> heldThroughHooks(this);
    const Ref<TutorialNodeBase> node = NodeGraph::AddNode(type).As<TutorialNodeBase>();
    if (IsNull(node)) return nullptr;

    Number(node);
    node->SetName(node->GetTitleName());
    // `GetEntryNode` skips an action whose `NodeType` is not `Action`, so an entry node left
    // unmarked would not be found.
    if (!IsNull(node.As<TutorialActionBase>())) {
        node->NodeType = ETutorialNodeType::Action;
    } else if (!IsNull(node.As<TutorialConditionNode>())) {
        node->NodeType = ETutorialNodeType::Condition;
    }
    return node;
}

Ref<GraphNode> TutorialGraph::CopyNode(const Ref<GraphNode>& original) {
    if (IsNull(original.As<TutorialNodeBase>())) return nullptr;
    const Ref<TutorialGraph> heldThroughHooks(this);
    const Ref<TutorialNodeBase> copy = NodeGraph::CopyNode(original).As<TutorialNodeBase>();
    // With ids 1 and 2 listed, a copy of a node numbered 7 from elsewhere gets 8.
    Number(copy);
    return copy;
}

void TutorialGraph::Describe(Fields<TutorialGraph, NodeGraph>& fields) {
    fields.Annotate(NewAssetEntry{.MenuPath = "新手教程/教程引导编辑器", .DefaultFileName = "guide"});
}

std::int32_t TutorialGraph::GenerateNodeId() const {
    // Starting from 0 makes 1 the lowest id given, whether the list is empty or holds only
    // negative ids.
    std::int32_t largest = 0;
    for (const Ref<GraphNode>& entry : Nodes()) {
        const Ref<TutorialNodeBase> node = entry.As<TutorialNodeBase>();
        if (!IsNull(node)) largest = std::max(largest, node->Id);
    }
    // Tested before the addition, since signed overflow is undefined behaviour.
    if (largest == std::numeric_limits<std::int32_t>::max()) {
        throw OverflowError("The tutorial graph '" + Name() + "' has no node id left after " + std::to_string(largest) +
                            ".");
    }
    return largest + 1;
}

void TutorialGraph::Number(const Ref<TutorialNodeBase>& node) {
    try {
        node->Id = GenerateNodeId();
    } catch (const OverflowError&) {
        NodeGraph::RemoveNode(node);
        throw;
    }
}

} // namespace Tessvane::Tutorial
