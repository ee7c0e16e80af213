/*
 * Links the registered level times into one shared list, so that a single call can subtract the
 * same seconds from each: after 10 seconds, 12 becomes 2.
 */
#include "Platform/Scene/LevelTimeCarrier.h"

#include "Platform/Core/Immortal.h"

namespace Tessvane::inline Platform {
namespace {

Detail::IntrusiveList<float>& CarriedTimes() noexcept {
    static Immortal<Detail::IntrusiveList<float>> times;
    return times.Value;
}

} // namespace

LevelTimeCarrier::LevelTimeCarrier(float& levelTime) noexcept : _link(&levelTime) {
    CarriedTimes().PushBack(_link);
}

void LevelTimeCarrier::SetAllBack(float seconds) noexcept {
    CarriedTimes().ForEach([seconds](float& time) { time -= seconds; });
}

} // namespace Tessvane::inline Platform
