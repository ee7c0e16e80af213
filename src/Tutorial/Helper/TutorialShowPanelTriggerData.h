#pragma once

#include "Tutorial/Helper/PanelDefine.h"

namespace Tessvane::Tutorial {

/// The panel whose showing or hiding starts a tutorial.
struct TutorialShowPanelTriggerData {
    PanelDefine Panel;

    static void Describe(Fields<TutorialShowPanelTriggerData>& fields) {
        fields.Saved("Panel", &TutorialShowPanelTriggerData::Panel);
    }
};

} // namespace Tessvane::Tutorial
