/*
 * Stands for a step without settings of its own: the action type alone tells the runner what to
 * do.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Plays the game's opening video.
class TutorialOpeningPVNode : public TutorialActionBase {
public:
    [[nodiscard]] std::string GetTitleName() const override { return "游戏开始PV"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::OpeningPV; }

    // With no fields of its own to register, the class gives just its menu path.
    static void Describe(Fields<TutorialOpeningPVNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/游戏开始PV"});
    }
};

} // namespace Tessvane::Tutorial
