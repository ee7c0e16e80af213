/*
 * Describes a battle wait by its length, with a second output for cancelling it. Time does not
 * pass here: WaitTime is a number for the runner.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Waits a fixed time within a battle.
class TutorialLSBattleWaitTimeNode : public TutorialActionBase {
public:
    std::int32_t WaitTime = 1000;
    ExitPort CancelPort;

    [[nodiscard]] std::string GetTitleName() const override { return "战斗中等待固定时间"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::LSBattleWaitTime; }
    // The method says CancelExitPort, but the name to look up is CancelPort, as registered in
    // Describe.
    [[nodiscard]] Ref<Port> GetCancelExitPort() const { return FindOutput("CancelPort"); }

    static void Describe(Fields<TutorialLSBattleWaitTimeNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/战斗中等待固定时间"});
        fields.Saved("WaitTime", &TutorialLSBattleWaitTimeNode::WaitTime);
        fields.Saved("CancelPort", &TutorialLSBattleWaitTimeNode::CancelPort, BranchingOutput);
    }
};

} // namespace Tessvane::Tutorial
