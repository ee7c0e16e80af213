#pragma once

#include "Tutorial/Nodes/TutorialNodeBase.h"

namespace Tessvane::Tutorial {

/// The base of the nodes that stand for one step. The runner performs them, and gives their fields meaning and units.
///
/// A new kind is a class like `TutorialWaitTimeNode`, with a title, an action type and its saved fields. To be loaded,
/// it is also named in `TutorialNodeKinds`, or in the game's own list.
class TutorialActionBase : public TutorialNodeBase {
public:
    bool NotRepeatTrigger = false;

    [[nodiscard]] virtual ETutorialActionType ActionType() const = 0;

    static void Describe(Fields<TutorialActionBase, TutorialNodeBase>& fields) {
        fields.Saved("NotRepeatTrigger", &TutorialActionBase::NotRepeatTrigger);
    }

protected:
    TutorialActionBase() = default;
};

} // namespace Tessvane::Tutorial
