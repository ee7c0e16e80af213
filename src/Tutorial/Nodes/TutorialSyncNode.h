/*
 * Describes an upload step as data: one saved flag, on by default, plus the title and action type
 * that tell it apart from other actions.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <string>

namespace Tessvane::Tutorial {

/// Uploads the tutorial's progress.
class TutorialSyncNode : public TutorialActionBase {
public:
    bool UploadSync = true;

    [[nodiscard]] std::string GetTitleName() const override { return "同步上传"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::Sync; }

    static void Describe(Fields<TutorialSyncNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/同步上传"}, DisplayTint{"#8B008B"});
        // The saved name is separate text, so renaming the member leaves it unchanged.
        fields.Saved("UploadSync", &TutorialSyncNode::UploadSync);
    }
};

} // namespace Tessvane::Tutorial
