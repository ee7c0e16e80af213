/*
 * Marks the start of a tutorial and stores its trigger, with separate panel data for the showing
 * and the hiding of a panel. It is an action node too, so it inherits NotRepeatTrigger and the
 * Enter and Exit ports. TriggerTypeCheck backs the check on the trigger field.
 */
#pragma once

#include "Platform/Editor/Inspector.h"
#include "Tutorial/Helper/TutorialShowPanelTriggerData.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Where a tutorial begins, and what sets it off.
class TutorialEntryNode : public TutorialActionBase {
public:
    ETutorialEntryTriggerType TriggerType = ETutorialEntryTriggerType::None;
    bool TriggerOtherTutorialOnEnd = true;
    TutorialShowPanelTriggerData ShowPanelTriggerData;
    // Saved along with ShowPanelTriggerData whatever TriggerType holds, so switching the type
    // loses neither.
    TutorialShowPanelTriggerData HidePanelTriggerData;
    bool Force = true;

    [[nodiscard]] std::string GetTitleName() const override { return "引导开始"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::Entry; }

    static void Describe(Fields<TutorialEntryNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/开始"}, DisplayWidth{250}, DisplayTint{"#008B8B"});
        fields.Saved("TriggerType", &TutorialEntryNode::TriggerType, FieldCheck(&TutorialEntryNode::TriggerTypeCheck));
        fields.Saved("TriggerOtherTutorialOnEnd", &TutorialEntryNode::TriggerOtherTutorialOnEnd);
        fields.Saved("ShowPanelTriggerData", &TutorialEntryNode::ShowPanelTriggerData);
        fields.Saved("HidePanelTriggerData", &TutorialEntryNode::HidePanelTriggerData);
        fields.Saved("Force", &TutorialEntryNode::Force);
    }

private:
    // A new node starts with None and so fails this check until a trigger is chosen.
    [[nodiscard]] bool TriggerTypeCheck() const { return TriggerType != ETutorialEntryTriggerType::None; }
};

} // namespace Tessvane::Tutorial
