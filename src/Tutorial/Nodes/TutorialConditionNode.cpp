/*
 * Builds the list of conditions an editor offers and registers the saved fields of the node. The
 * constructor fills _conditionValues by asking each kind for its title, and Describe hands that
 * member to the Conditions field as its choices.
 */
#include "Tutorial/Nodes/TutorialConditionNode.h"

#include "Platform/Editor/Inspector.h"

#include <utility>

namespace Tessvane::Tutorial {

TutorialConditionNode::TutorialConditionNode() {
    // The kinds are numbered from 0 without gaps, and only they have titles.
    for (std::int32_t number = 0;; ++number) {
        TutorialCondition condition{ECondtionType{number}};
        std::optional<std::string> title = condition.Title();
        // With kinds numbered 0 to 7, number 8 yields no title and ends the loop with eight
        // choices.
        if (!title) break;
        _conditionValues.push_back({std::move(*title), std::move(condition)});
    }
}

void TutorialConditionNode::Describe(Fields<TutorialConditionNode, TutorialNodeBase>& fields) {
    fields.Annotate(MenuPath{"教程/条件"}, DisplayWidth{250}, DisplayTint{"#8B0000"});
    fields.Saved("Conditions", &TutorialConditionNode::Conditions,
                 FieldChoices(&TutorialConditionNode::_conditionValues));
    fields.Saved("OpType", &TutorialConditionNode::OpType);
    fields.Saved("WaitUntilSuccess", &TutorialConditionNode::WaitUntilSuccess,
                 FieldReaction(&TutorialConditionNode::WaitUntilSuccessChanged));
    fields.Saved("FailExit", &TutorialConditionNode::FailExit, SingleOutput);
}

// A node that waits for success never fails.
void TutorialConditionNode::WaitUntilSuccessChanged() {
    // The links go but the port stays, and turning the flag off does not restore them.
    if (WaitUntilSuccess) ClearConnectionsOf("FailExit");
}

} // namespace Tessvane::Tutorial
