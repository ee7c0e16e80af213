/*
 * Gives each kind of condition its Chinese title, by a switch on `CondtionType` alone.
 */
#include "Tutorial/Helper/TutorialCondition.h"

namespace Tessvane::Tutorial {

std::optional<std::string> TutorialCondition::Title() const {
    switch (CondtionType) {
    case ECondtionType::PanelShow: return "窗口显示";
    case ECondtionType::PlayerLevel: return "玩家等级";
    case ECondtionType::SpecifiedChess: return "玩家战斗中有特定棋子";
    case ECondtionType::PanelHide: return "窗口关闭";
    case ECondtionType::ChessAvaEvo: return "棋子可进化";
    case ECondtionType::StepFinished: return "步骤完成";
    case ECondtionType::CurrentBattleStage: return "当前战斗关卡";
    case ECondtionType::StagePassed: return "已通过战斗关卡";
    }
    // Reached by a number outside the enum. Without a `default` label, compilers can warn when a
    // new kind has no case.
    return std::nullopt;
}

} // namespace Tessvane::Tutorial
