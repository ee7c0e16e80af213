/*
 * Gathers the settings of a guided click: dialog, mask, target path, finger and further hook
 * paths. Beyond the inherited Exit it has an output for the case where the click is not forced,
 * and one output for each hook path. Describe ties two of the fields to member functions that
 * react to a change, and one to a check, so that editing can keep the ports in line with the
 * settings.
 */
#pragma once

#include "Platform/Editor/Inspector.h"
#include "Platform/Math/Vectors.h"
#include "Tutorial/Helper/PanelDefine.h"
#include "Tutorial/Helper/TutorialDialogInfo.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tessvane::Tutorial {

/// Guides the player to a click, with a dialog, a mask and a pointing finger.
class TutorialClickDialogNode : public TutorialActionBase {
public:
    bool ShowDialog = false;
    TutorialDialogInfo DialogInfo;
    bool ShowMask = false;
    bool NeedFindTarget = false;
    PanelDefine PanelId;
    std::string GuidePath;
    Vector4 MaskMargin;
    bool ShowClick = true;
    Vector2 FingerOffset;
    std::int32_t FingerRotAngle = 0;
    // True by default, and then UnforceClickExitPort is meant to have no connections. A plain
    // assignment in code runs no reaction, so code that turns this on has to clear that port
    // itself.
    bool ForceClick = true;
    bool FingerAddToTarget = false;
    ExitPort UnforceClickExitPort;
    std::vector<std::string> HookPaths; ///< Each has an output of its own: "HookPaths[0]" and so on.

    [[nodiscard]] std::string GetTitleName() const override { return "点击对话引导"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::ClickDialog; }
    [[nodiscard]] Ref<Port> GetUnForceClickExitPort() const { return FindOutput("UnforceClickExitPort"); }

    static void Describe(Fields<TutorialClickDialogNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/点击对话引导"}, DisplayWidth{300});
        fields.Saved("ShowDialog", &TutorialClickDialogNode::ShowDialog);
        fields.Saved("DialogInfo", &TutorialClickDialogNode::DialogInfo);
        fields.Saved("ShowMask", &TutorialClickDialogNode::ShowMask);
        fields.Saved("NeedFindTarget", &TutorialClickDialogNode::NeedFindTarget,
                     FieldReaction(&TutorialClickDialogNode::OnNeedFindTargetValueChanged));
        fields.Saved("PanelId", &TutorialClickDialogNode::PanelId);
        fields.Saved("GuidePath", &TutorialClickDialogNode::GuidePath,
                     FieldCheck(&TutorialClickDialogNode::GuidePathCheck));
        fields.Saved("MaskMargin", &TutorialClickDialogNode::MaskMargin);
        fields.Saved("ShowClick", &TutorialClickDialogNode::ShowClick);
        fields.Saved("FingerOffset", &TutorialClickDialogNode::FingerOffset);
        fields.Saved("FingerRotAngle", &TutorialClickDialogNode::FingerRotAngle);
        fields.Saved("ForceClick", &TutorialClickDialogNode::ForceClick,
                     FieldReaction(&TutorialClickDialogNode::OnForceClickValueChanged));
        fields.Saved("FingerAddToTarget", &TutorialClickDialogNode::FingerAddToTarget);
        fields.Saved("UnforceClickExitPort", &TutorialClickDialogNode::UnforceClickExitPort, SingleOutput);
        fields.Saved("HookPaths", &TutorialClickDialogNode::HookPaths, OutputForEachElement);
    }

private:
    // Each path gets its own output, which takes a single connection. With two paths in the list
    // the outputs are HookPaths[0] and HookPaths[1].
    static constexpr PortSettings OutputForEachElement{
        .Direction = PortDirection::Output, .Connections = ConnectionKind::One, .DynamicList = true};

    // Any non-empty path passes. Whether it leads to an object on the panel is not looked at.
    [[nodiscard]] bool GuidePathCheck() const { return !GuidePath.empty(); }

    // A forced click leaves the player no other way out.
    void OnForceClickValueChanged() {
        // Links removed here do not come back when ForceClick is turned off again.
        if (ForceClick) ClearConnectionsOf("UnforceClickExitPort");
    }

    void OnNeedFindTargetValueChanged() {}
};

} // namespace Tessvane::Tutorial
