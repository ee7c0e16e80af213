/*
 * Carries one flag that tells the runner whether to turn the voice on or off, and starts out as
 * on.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Switches the voice of a piece's information on or off.
class TutorialNodeChessInfoVoiceToggleNode : public TutorialActionBase {
public:
    bool EnableVoice = true;

    [[nodiscard]] std::string GetTitleName() const override { return "棋子信息语音"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::ChessInfoVoiceToggle; }

    static void Describe(Fields<TutorialNodeChessInfoVoiceToggleNode, TutorialActionBase>& fields) {
        // The menu entry is worded differently from GetTitleName; the two texts are independent,
        // and changing one leaves the other as it is.
        fields.Annotate(MenuPath{"教程/行为/棋子信息语音控制"});
        fields.Saved("EnableVoice", &TutorialNodeChessInfoVoiceToggleNode::EnableVoice);
    }
};

} // namespace Tessvane::Tutorial
