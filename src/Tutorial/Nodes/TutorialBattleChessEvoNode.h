/*
 * Describes a step that names one character by a config number and has a second way out besides
 * the inherited Exit. Choosing between the two is left to the runner.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Points the finger at a piece that can evolve.
class TutorialBattleChessEvoNode : public TutorialActionBase {
public:
    std::int32_t CharacterCfgId = 0;
    FailPort FailExit;

    [[nodiscard]] std::string GetTitleName() const override { return "手指指向棋子进化"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::CharacterEvo; }
    // The lookup goes by text, so this string must stay equal to the name registered in Describe,
    // or the port is not found.
    [[nodiscard]] Ref<Port> GetFailExitPort() const { return FindOutput("FailExit"); }

    static void Describe(Fields<TutorialBattleChessEvoNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/手指指向棋子进化"});
        fields.Saved("CharacterCfgId", &TutorialBattleChessEvoNode::CharacterCfgId);
        fields.Saved("FailExit", &TutorialBattleChessEvoNode::FailExit, SingleOutput);
    }
};

} // namespace Tessvane::Tutorial
