/*
 * Carries one number that says which evolution to wait for. The class has no timeout field and no
 * exit beyond the inherited Exit.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Waits within a battle until a piece has evolved.
class TutorialBattleWaitEvoNode : public TutorialActionBase {
public:
    std::int32_t CharacterEvoId = 0;

    [[nodiscard]] std::string GetTitleName() const override { return "战斗中等待进化"; }
    // BattleWaitEvo is distinct from CharacterEvo, whose node points at a piece and has a fail
    // exit.
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::BattleWaitEvo; }

    static void Describe(Fields<TutorialBattleWaitEvoNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/战斗中等待进化"});
        fields.Saved("CharacterEvoId", &TutorialBattleWaitEvoNode::CharacterEvoId);
    }
};

} // namespace Tessvane::Tutorial
