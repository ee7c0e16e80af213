/*
 * Describes a wait tied to a panel: its length, the panel, a touch flag and a second output for
 * cancelling. The values are left for the runner to apply.
 */
#pragma once

#include "Tutorial/Helper/PanelDefine.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Waits a fixed time on a panel.
class TutorialPanelWaitNode : public TutorialActionBase {
public:
    // The default is 1000 in whatever unit the runner uses.
    std::int32_t WaitTime = 1000;
    PanelDefine PanelId;
    bool Touchable = true;
    ExitPort CancelPort;

    [[nodiscard]] std::string GetTitleName() const override { return "窗口等待固定时间"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::PanelWait; }
    [[nodiscard]] Ref<Port> GetCancelExitPort() const { return FindOutput("CancelPort"); }

    static void Describe(Fields<TutorialPanelWaitNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/窗口等待固定时间"});
        fields.Saved("WaitTime", &TutorialPanelWaitNode::WaitTime);
        fields.Saved("PanelId", &TutorialPanelWaitNode::PanelId);
        fields.Saved("Touchable", &TutorialPanelWaitNode::Touchable);
        // Registered as a branching output, whereas the inherited Exit is a single one.
        fields.Saved("CancelPort", &TutorialPanelWaitNode::CancelPort, BranchingOutput);
    }
};

} // namespace Tessvane::Tutorial
