/*
 * Holds the settings of one dialog as plain data with defaults, and lists them for saving in
 * `Describe`. Two of the fields are registered together with a private check, which reads the
 * object and changes nothing.
 */
#pragma once

#include "Platform/Editor/Inspector.h"
#include "Platform/Math/Vectors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tessvane::Tutorial {

/// The dialog that a step shows.
struct TutorialDialogInfo {
    // This default passes its check, while the text list below starts empty and fails its own
    // until an entry is added.
    std::string DialogHeadIcon = "hero_1";
    std::vector<std::string> DialogLocId; ///< The localisation id of each text.
    bool IsRelativePos = false;
    Vector2 DialogPos{168, 750};
    std::int64_t DialogAutoEndTime = 0; ///< In a unit of the runner's choice.
    std::string SoundVoice;
    bool AutoShowClickFingerDelay = true;
    std::int32_t ShowClickFingerDelayMillisecond = 0;

    // The saved names are string literals, separate from the members, so renaming a member does
    // not change them.
    static void Describe(Fields<TutorialDialogInfo>& fields) {
        fields.Saved("DialogHeadIcon", &TutorialDialogInfo::DialogHeadIcon,
                     FieldCheck(&TutorialDialogInfo::DialogHeadIconCheck));
        fields.Saved("DialogLocId", &TutorialDialogInfo::DialogLocId,
                     FieldCheck(&TutorialDialogInfo::DialogContextCheck));
        fields.Saved("IsRelativePos", &TutorialDialogInfo::IsRelativePos);
        fields.Saved("DialogPos", &TutorialDialogInfo::DialogPos);
        fields.Saved("DialogAutoEndTime", &TutorialDialogInfo::DialogAutoEndTime);
        fields.Saved("SoundVoice", &TutorialDialogInfo::SoundVoice);
        fields.Saved("AutoShowClickFingerDelay", &TutorialDialogInfo::AutoShowClickFingerDelay);
        fields.Saved("ShowClickFingerDelayMillisecond", &TutorialDialogInfo::ShowClickFingerDelayMillisecond);
    }

private:
    [[nodiscard]] bool DialogHeadIconCheck() const { return !DialogHeadIcon.empty(); }
    // Counts entries without reading them: a list holding one empty id passes.
    [[nodiscard]] bool DialogContextCheck() const { return !DialogLocId.empty(); }
};

} // namespace Tessvane::Tutorial
