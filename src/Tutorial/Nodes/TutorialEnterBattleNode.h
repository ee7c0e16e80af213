/*
 * Names a battle by three numbers: mode, zone and stage. The mode is picked from a drop-down list,
 * while zone and stage are entered as plain numbers.
 */
#pragma once

#include "Platform/Editor/DropDownList.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Takes the player into a battle stage.
class TutorialEnterBattleNode : public TutorialActionBase {
public:
    std::int32_t BattleMode = Campaign;
    std::int32_t ZoneId = 0;
    std::int32_t StageId = 0;

    [[nodiscard]] std::string GetTitleName() const override { return "进入战斗"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::EnterBattle; }

    static void Describe(Fields<TutorialEnterBattleNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/进入战斗"});
        fields.Saved("BattleMode", &TutorialEnterBattleNode::BattleMode, FieldChoices(_battleMode()));
        fields.Saved("ZoneId", &TutorialEnterBattleNode::ZoneId);
        fields.Saved("StageId", &TutorialEnterBattleNode::StageId);
    }

private:
    // The number, not the label, ends up in saved graphs, so changing it would alter what they
    // mean.
    static constexpr std::int32_t Campaign = 2;

    // A further mode needs a constant and an entry in this list.
    static DropDownList<std::int32_t> _battleMode() { return {{"战役", Campaign}}; }
};

} // namespace Tessvane::Tutorial
