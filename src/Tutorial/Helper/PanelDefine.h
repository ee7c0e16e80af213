#pragma once

#include "Platform/Editor/Inspector.h"

#include <string>
#include <string_view>

namespace Tessvane::Tutorial {

/// Names a window of the game's UI.
struct PanelDefine {
    /// The id of no panel.
    static constexpr std::string_view Null = "Invalid";

    std::string Id{Null};

    static void Describe(Fields<PanelDefine>& fields) {
        fields.Saved("Id", &PanelDefine::Id, FieldCheck(&PanelDefine::PanelIdCheck));
    }

private:
    [[nodiscard]] bool PanelIdCheck() const { return Id != Null; }
};

} // namespace Tessvane::Tutorial
