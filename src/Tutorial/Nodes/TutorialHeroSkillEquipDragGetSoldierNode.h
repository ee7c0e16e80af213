/*
 * Holds a drag between two things that are both given as numbers, plus a dialog and a mask. That
 * differs from the equip step, whose target is a piece description. The runner gives the numbers
 * their meaning; here they are stored and registered for saving.
 */
#pragma once

#include "Platform/Math/Vectors.h"
#include "Tutorial/Helper/TutorialDialogInfo.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Has the player drag a hero's skill equipment to merge it into a piece.
class TutorialHeroSkillEquipDragGetSoldierNode : public TutorialActionBase {
public:
    TutorialDialogInfo DialogInfo;
    std::int32_t DragFrom = 0;
    std::int32_t DragTo = 0;
    bool IsShowMask = false;
    Vector2 MaskSize;

    [[nodiscard]] std::string GetTitleName() const override { return "英雄技能装备拖动合成棋子"; }
    [[nodiscard]] ETutorialActionType ActionType() const override {
        return ETutorialActionType::HeroSkillEquipDragGetSoldier;
    }

    static void Describe(Fields<TutorialHeroSkillEquipDragGetSoldierNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/英雄技能装备拖动合成棋子"}, DisplayWidth{300});
        // These names are what saved graphs refer to, so a renamed member should keep its old
        // string here.
        fields.Saved("DialogInfo", &TutorialHeroSkillEquipDragGetSoldierNode::DialogInfo);
        fields.Saved("DragFrom", &TutorialHeroSkillEquipDragGetSoldierNode::DragFrom);
        fields.Saved("DragTo", &TutorialHeroSkillEquipDragGetSoldierNode::DragTo);
        fields.Saved("IsShowMask", &TutorialHeroSkillEquipDragGetSoldierNode::IsShowMask);
        fields.Saved("MaskSize", &TutorialHeroSkillEquipDragGetSoldierNode::MaskSize);
    }
};

} // namespace Tessvane::Tutorial
