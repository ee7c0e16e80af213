/*
 * Describes a timed wait as data: a whole-number length, 1000 unless changed, and a flag that
 * starts as true, both saved under their members' names.
 */
#pragma once

#include "Tutorial/Nodes/TutorialActionBase.h"

#include <cstdint>
#include <string>

namespace Tessvane::Tutorial {

/// Waits a fixed time.
class TutorialWaitTimeNode : public TutorialActionBase {
public:
    // Signed, so zero and negative values can be stored; this class checks no range.
    std::int32_t WaitTime = 1000;
    bool Touchable = true;

    [[nodiscard]] std::string GetTitleName() const override { return "等待固定时间"; }
    [[nodiscard]] ETutorialActionType ActionType() const override { return ETutorialActionType::WaitTime; }

    static void Describe(Fields<TutorialWaitTimeNode, TutorialActionBase>& fields) {
        fields.Annotate(MenuPath{"教程/行为/等待固定时间"});
        fields.Saved("WaitTime", &TutorialWaitTimeNode::WaitTime);
        fields.Saved("Touchable", &TutorialWaitTimeNode::Touchable);
    }
};

} // namespace Tessvane::Tutorial
