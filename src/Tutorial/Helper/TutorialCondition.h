#pragma once

#include "Platform/Editor/Inspector.h"
#include "Platform/NodeGraph/GraphAnnotations.h"
#include "Tutorial/Helper/PanelDefine.h"
#include "Tutorial/Helper/TutorialEnums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessvane::Tutorial {

/// One question that a condition node asks. Which fields each kind reads is up to the runner.
struct TutorialCondition {
    ECondtionType CondtionType;
    PanelDefine Panel;
    std::int32_t PlayerLevel = 0;
    EOperand LevelOp = EOperand::Greater;
    std::int32_t UnitCfgId = 0;
    EChessFindType ChessFindType = EChessFindType::All;
    PanelDefine HidePanelId;
    std::int32_t StepUid = 0;
    std::int32_t CurrentBattleStageId = 0;
    std::int32_t StagePassedId = 0;

    explicit TutorialCondition(ECondtionType condtionType) : CondtionType(condtionType) {}

    /// None for a number that names no kind.
    [[nodiscard]] std::optional<std::string> Title() const;

    /// For copying and loading, which both go on to set the kind.
    static TutorialCondition Blank(BlankKey /*key*/) { return TutorialCondition(ECondtionType::PanelShow); }

    static void Describe(Fields<TutorialCondition>& fields) {
        fields.Saved("CondtionType", &TutorialCondition::CondtionType, HiddenField{}, RequiredField{});
        fields.Saved("Panel", &TutorialCondition::Panel);
        fields.Saved("PlayerLevel", &TutorialCondition::PlayerLevel);
        fields.Saved("LevelOp", &TutorialCondition::LevelOp);
        fields.Saved("UnitCfgId", &TutorialCondition::UnitCfgId);
        fields.Saved("ChessFindType", &TutorialCondition::ChessFindType);
        fields.Saved("HidePanelId", &TutorialCondition::HidePanelId);
        fields.Saved("StepUid", &TutorialCondition::StepUid);
        fields.Saved("CurrentBattleStageId", &TutorialCondition::CurrentBattleStageId);
        fields.Saved("StagePassedId", &TutorialCondition::StagePassedId);
    }
};

} // namespace Tessvane::Tutorial
