/*
 * Checks how a tutorial graph numbers, categorises, copies and finds its nodes. The fixture starts
 * each graph with a null entry and a plain Junction, so the nodes a test adds stand from index 2
 * on and every walk over the list meets two entries that are no tutorial nodes. The small node
 * classes declared first stand for the odd cases: a node that is neither action nor condition, a
 * derived condition, and an action that only claims to be an entry.
 */
#include "Tutorial/Graph/TutorialGraph.h"

#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"
#include "Support/Graphs.h"
#include "Tutorial/Nodes/TutorialConditionNode.h"
#include "Tutorial/Nodes/TutorialWaitTimeNode.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tessvane::Testing {
namespace {

using namespace Tutorial;

struct Remark : TutorialNodeBase {
    [[nodiscard]] std::string GetTitleName() const override { return "remark"; }
    static void Describe(Fields<Remark, TutorialNodeBase>& /*fields*/) {}
};

struct OwnCondition : TutorialConditionNode {
    static void Describe(Fields<OwnCondition, TutorialConditionNode>& /*fields*/) {}
};

// Inherits from the wait node, so only its action type says Entry. It separates a search by action
// type from one by class.
struct FalseEntry : TutorialWaitTimeNode {
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::Entry; }
    static void Describe(Fields<FalseEntry, TutorialWaitTimeNode>& /*fields*/) {}
};

class TutorialGraphTest : public testing::Test {
protected:
    /// Every lookup has to get past these two.
    TutorialGraphTest() {
        graph->Append(nullptr);
        graph->Append(Make<Junction>());
    }

    Ref<TutorialWaitTimeNode> Add() { return graph->AddNode<TutorialWaitTimeNode>(); }

    Ref<TutorialWaitTimeNode> AddWithId(std::int32_t id) {
        Ref<TutorialWaitTimeNode> node = Add();
        node->Id = id;
        return node;
    }

    Ref<TutorialGraph> graph = Make<TutorialGraph>();
};

TEST_F(TutorialGraphTest, TheNextIdIsOneMoreThanTheLargestPositiveOne) {
    AddWithId(-4);
    AddWithId(0);
    EXPECT_EQ(Add()->Id, 1);

    AddWithId(7);
    AddWithId(5);
    const Ref<TutorialWaitTimeNode> highest = Add();
    EXPECT_EQ(highest->Id, 8);

    // With 8 removed and 7 destroyed but still in the list, the largest id is 7, so the next is 8
    // again. A destroyed node keeps its number taken until it is removed.
    graph->RemoveNode(highest);
    DestroyImmediate(graph->GetNode(7));
    EXPECT_EQ(Add()->Id, 8);
}

TEST_F(TutorialGraphTest, ANewNodeIsCategorisedByItsClass) {
    EXPECT_EQ(Add()->NodeType, ETutorialNodeType::Action);
    EXPECT_EQ(graph->AddNode<OwnCondition>()->NodeType, ETutorialNodeType::Condition);
    const Ref<Remark> remark = graph->AddNode<Remark>();
    EXPECT_EQ(remark->NodeType, ETutorialNodeType::None);
    EXPECT_EQ(graph->Nodes().back(), remark);
    EXPECT_EQ(remark->AsTutorialGraph(), graph);

    const Ref<NodeGraph> plain = Make<NodeGraph>();
    EXPECT_TRUE(IsNull(plain->AddNode<Remark>()->AsTutorialGraph()));
}

TEST_F(TutorialGraphTest, WhatIsNoConcreteTutorialNodeIsNeitherAddedNorCopied) {
    EXPECT_TRUE(IsNull(graph->AddNode(nullptr)));
    EXPECT_TRUE(IsNull(graph->AddNode<Junction>()));
    EXPECT_TRUE(IsNull(graph->AddNode<TutorialNodeBase>()));
    EXPECT_TRUE(IsNull(graph->AddNode<TutorialActionBase>()));
    EXPECT_TRUE(IsNull(graph->CopyNode(nullptr)));
    // Index 1 is the fixture's Junction, a living node of the wrong class.
    EXPECT_TRUE(IsNull(graph->CopyNode(graph->Nodes()[1])));
    EXPECT_EQ(graph->Nodes().size(), 2U);
}

TEST_F(TutorialGraphTest, ACopyKeepsWhatIsSavedAndItsOwnIdCountsTowardsTheNext) {
    Add();
    const Ref<TutorialGraph> other = Make<TutorialGraph>();
    const Ref<TutorialConditionNode> original = other->AddNode<TutorialConditionNode>();
    original->Id = 50;
    original->SetName("renamed");
    original->NodeType = ETutorialNodeType::None;
    original->NodeStateType = ETutorialNodeStateType::Completed;
    original->Conditions.emplace_back(ECondtionType::StagePassed).StagePassedId = 4;
    Connect(original, "Exit", original, "Enter");

    // The graph's own largest id is 1 and the original's is 50, so the copy gets 51. Counting only
    // the graph's nodes would give 2.
    const Ref<TutorialConditionNode> copy = graph->CopyNode(original).As<TutorialConditionNode>();

    EXPECT_EQ(graph->GetNode(51), copy);
    EXPECT_EQ(copy->Name(), "renamed");
    EXPECT_EQ(copy->NodeType, ETutorialNodeType::None);
    // The state is not among the saved fields, so the copy starts at None although the original
    // was Completed. Its connections are left behind as well.
    EXPECT_EQ(copy->NodeStateType, ETutorialNodeStateType::None);
    EXPECT_EQ(copy->Conditions.at(0).CondtionType, ECondtionType::StagePassed);
    EXPECT_EQ(copy->Conditions.at(0).StagePassedId, 4);
    EXPECT_EQ(Peers(copy, "Exit"), "");
    EXPECT_EQ(Peers(original, "Exit"), "renamed.Enter");
}

TEST_F(TutorialGraphTest, RunningOutOfIdsLeavesTheGraphAsItWas) {
    AddWithId(std::numeric_limits<std::int32_t>::max() - 1);
    const Ref<TutorialWaitTimeNode> last = Add();
    const std::vector<Ref<GraphNode>> before = graph->Nodes();
    const Ref<TutorialGraph> empty = Make<TutorialGraph>();

    // The node in `last` already has the largest 32-bit id. The first two calls fail because this
    // graph holds it; the third fails in an empty graph because the id of the copied node counts
    // too.
    EXPECT_THROW(Add(), OverflowError);
    EXPECT_THROW(graph->CopyNode(before[2]), OverflowError);
    EXPECT_THROW(empty->CopyNode(last), OverflowError);

    EXPECT_EQ(graph->Nodes(), before);
    EXPECT_TRUE(empty->Nodes().empty());
}

TEST_F(TutorialGraphTest, GetNodeGivesTheFirstWithTheIdEvenWhenItIsDestroyed) {
    EXPECT_TRUE(IsNull(graph->GetNode(0)));
    const Ref<TutorialWaitTimeNode> first = AddWithId(3);
    AddWithId(3);
    DestroyImmediate(first);
    EXPECT_EQ(graph->GetNode(3), first);
}

TEST_F(TutorialGraphTest, TheEntryIsTheFirstLivingActionThatSaysItIsOne) {
    Add();
    graph->AddNode<Remark>()->NodeType = ETutorialNodeType::Action;
    graph->AddNode<TutorialEntryNode>()->NodeType = ETutorialNodeType::None;
    DestroyImmediate(graph->AddNode<TutorialEntryNode>());
    // Nothing so far qualifies: a wait node, a node whose category says Action but whose class is
    // no action, an entry whose category was changed to None, and a destroyed entry.
    EXPECT_TRUE(IsNull(graph->GetEntryNode()));

    const Ref<TutorialEntryNode> entry = graph->AddNode<TutorialEntryNode>();
    graph->AddNode<FalseEntry>();
    graph->AddNode<TutorialEntryNode>();
    EXPECT_EQ(graph->GetEntryNode(), entry);

    graph->RemoveNode(entry);
    // FalseEntry now comes first. The search stops at it and yields null, although a real
    // TutorialEntryNode follows.
    EXPECT_TRUE(IsNull(graph->GetEntryNode())) << "An entry of another class ends the search.";
}

TEST_F(TutorialGraphTest, TheInputValueOfEnterIsTheIdOfTheNodeBeforeIt) {
    const Ref<TutorialWaitTimeNode> next = Add();
    AddWithId(42)->GetExitPort()->Connect(next->GetEnterPort());
    EXPECT_EQ(std::any_cast<std::int32_t>(next->GetEnterPort()->InputValue()), 42);
}

} // namespace
} // namespace Tessvane::Testing
