/*
 * Stores the settings of an equip step: the equipment as a number, the receiving piece as a
 * description, a dialog and a mask. All of it is passive data that Describe registers under the
 * member names.
 */
#pragma once

#include "Platform/Math/Vectors.h"
#include "Tutorial/Helper/TutorialChessDragInfo.h"
#include "Tutorial/Helper/TutorialDialogInfo.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Has the player drag equipment onto a piece.
class TutorialBattleEquipInstallNode : public TutorialActionBase {
public:
    TutorialDialogInfo DialogInfo;
    // A plain number, unlike DragTo: the two ends of this drag are different kinds of thing, so
    // their values cannot be swapped.
    std::int32_t DragFrom = 0;
    TutorialChessDragInfo DragTo;
    bool IsShowMask = false;
    Vector2 MaskSize;

    [[nodiscard]] std::string GetTitleName() const override { return "穿戴装备"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::EquipInstall; }

    static void Describe(Fields<TutorialBattleEquipInstallNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/穿戴装备"}, DisplayWidth{300});
        fields.Saved("DialogInfo", &TutorialBattleEquipInstallNode::DialogInfo);
        fields.Saved("DragFrom", &TutorialBattleEquipInstallNode::DragFrom);
        fields.Saved("DragTo", &TutorialBattleEquipInstallNode::DragTo);
        fields.Saved("IsShowMask", &TutorialBattleEquipInstallNode::IsShowMask);
        fields.Saved("MaskSize", &TutorialBattleEquipInstallNode::MaskSize);
    }
};

} // namespace Tessvane::Tutorial
