/*
 * One action type covers both pausing and resuming, and a single saved flag tells them apart.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Pauses the battle, or lets it go on.
class TutorialBattlePauseNode : public TutorialActionBase {
public:
    // False, the default, asks for a pause; true asks to go on. A pause and its matching resume
    // are therefore two nodes.
    bool Resume = false;

    [[nodiscard]] std::string GetTitleName() const override { return "战斗暂停"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::BattlePause; }

    static void Describe(Fields<TutorialBattlePauseNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/战斗暂停"});
        fields.Saved("Resume", &TutorialBattlePauseNode::Resume);
    }
};

} // namespace Tessvane::Tutorial
