/*
 * Describes a wait step as data: the panel to watch and which of two states, open or closed, ends
 * the wait, with open as the default.
 */
#pragma once

#include "Platform/Editor/DropDownList.h"
#include "Tutorial/Helper/PanelDefine.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Waits for a panel to open, or to close.
class TutorialWaitPanelVisibleChangedNode : public TutorialActionBase {
public:
    PanelDefine PanelId;
    bool IsOpen = true;

    [[nodiscard]] std::string GetTitleName() const override { return "等待窗口显示状态变化"; }
    [[nodiscard]] ETutorialActionType ActionType() const override {
        return ETutorialActionType::WaitPanelVisibleChanged;
    }

    static void Describe(Fields<TutorialWaitPanelVisibleChangedNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/等待窗口显示状态变化"});
        fields.Saved("PanelId", &TutorialWaitPanelVisibleChangedNode::PanelId);
        fields.Saved("IsOpen", &TutorialWaitPanelVisibleChangedNode::IsOpen, FieldChoices(_visibleState()));
    }

private:
    // Each entry pairs a label with the bool that goes into `IsOpen`: picking "关闭" stores false,
    // so the node waits for the panel to close.
    static DropDownList<bool> _visibleState() { return {{"打开", true}, {"关闭", false}}; }
};

} // namespace Tessvane::Tutorial
