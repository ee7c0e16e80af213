/*
 * Holds a piece-drag step as plain data: a description for each end of the drag, an optional
 * dialog and a mask. No code in the class acts on these values; a runner picks the step by its
 * ActionType and reads them. Describe names the fields that go into a saved graph.
 */
#pragma once

#include "Platform/Math/Vectors.h"
#include "Tutorial/Helper/TutorialChessDragInfo.h"
#include "Tutorial/Helper/TutorialDialogInfo.h"
#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Has the player drag a piece.
class TutorialBattleChessDragNode : public TutorialActionBase {
public:
    bool ShowDialog = false;
    TutorialDialogInfo DialogInfo;
    // Both ends use the same struct, so a start and a target are described in the same terms.
    TutorialChessDragInfo DragFrom;
    TutorialChessDragInfo DragTo;
    bool IsShowMask = false;
    Vector2 MaskSize;

    [[nodiscard]] std::string GetTitleName() const override { return "棋子拖动"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::ChessDrag; }

    static void Describe(Fields<TutorialBattleChessDragNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/棋子拖动"}, DisplayWidth{300});
        fields.Saved("ShowDialog", &TutorialBattleChessDragNode::ShowDialog);
        fields.Saved("DialogInfo", &TutorialBattleChessDragNode::DialogInfo);
        fields.Saved("DragFrom", &TutorialBattleChessDragNode::DragFrom);
        fields.Saved("DragTo", &TutorialBattleChessDragNode::DragTo);
        fields.Saved("IsShowMask", &TutorialBattleChessDragNode::IsShowMask);
        fields.Saved("MaskSize", &TutorialBattleChessDragNode::MaskSize);
    }
};

} // namespace Tessvane::Tutorial
