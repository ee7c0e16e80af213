/*
 * Stores a panel and a path to an object on it, and offers two ways out: the inherited Exit and
 * NotVisibleExitPort. No test of visibility happens here; that is left to the runner when it
 * performs the action.
 */
#pragma once

#include "Tutorial/Helper/PanelDefine.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Branches on whether an object of a panel can be seen. Saved graphs rely on the lower-case field names.
class TutorialFUITargetObjectIsVisibleNode : public TutorialActionBase {
public:
    PanelDefine panelId;
    std::string targetPath;
    ExitPort NotVisibleExitPort;

    [[nodiscard]] std::string GetTitleName() const override { return "目标对象是否可见"; }
    [[nodiscard]] ETutorialActionType ActionType() const override {
        return ETutorialActionType::FUITargetObjectIsVisible;
    }
    // Finds the port by the name given in Describe, so the two strings have to change together.
    [[nodiscard]] Ref<Port> GetNotVisibleExitPort() const { return FindOutput("NotVisibleExitPort"); }

    static void Describe(Fields<TutorialFUITargetObjectIsVisibleNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/目标对象是否可见"});
        fields.Saved("panelId", &TutorialFUITargetObjectIsVisibleNode::panelId);
        fields.Saved("targetPath", &TutorialFUITargetObjectIsVisibleNode::targetPath);
        fields.Saved("NotVisibleExitPort", &TutorialFUITargetObjectIsVisibleNode::NotVisibleExitPort, SingleOutput);
    }
};

} // namespace Tessvane::Tutorial
