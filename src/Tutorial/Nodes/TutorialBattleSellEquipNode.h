/*
 * Keeps the data for a sell step: a dialog, the equipment's number and the point to which it is
 * dragged. The target is a position rather than a piece, which sets it apart from the equip step.
 */
#pragma once

#include "Platform/Math/Vectors.h"
#include "Tutorial/Helper/TutorialDialogInfo.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Has the player sell equipment by dragging it away.
class TutorialBattleSellEquipNode : public TutorialActionBase {
public:
    TutorialDialogInfo DialogInfo;
    std::int32_t DragFrom = 0;
    // A new node starts with this point until editing or loading sets another.
    Vector2 DragTo{700, 700};

    [[nodiscard]] std::string GetTitleName() const override { return "出售装备"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::SellEquip; }

    static void Describe(Fields<TutorialBattleSellEquipNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/出售装备"}, DisplayWidth{300});
        fields.Saved("DialogInfo", &TutorialBattleSellEquipNode::DialogInfo);
        fields.Saved("DragFrom", &TutorialBattleSellEquipNode::DragFrom);
        fields.Saved("DragTo", &TutorialBattleSellEquipNode::DragTo);
    }
};

} // namespace Tessvane::Tutorial
