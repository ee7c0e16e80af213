/*
 * Adds scaled frame times to two running totals, one of which restarts with the level.
 */
#include "Platform/Core/FrameClock.h"

#include "Platform/Core/Errors.h"

#include <cmath>

namespace Tessvane::inline Platform {

void FrameClock::SetTimeScale(float timeScale) {
    if (!std::isfinite(timeScale) || timeScale < 0) {
        throw ArgumentOutOfRangeError("timeScale", "The time scale must be finite and not negative");
    }
    _timeScale = timeScale;
}

void FrameClock::Advance(float frameTime) {
    const float scaled = frameTime * _timeScale;
    // Testing the product also catches an overflow. The check precedes every change, so a refused
    // frame leaves the clock as it was. At scale 0.5, a frame of 0.5 adds 0.25.
    if (!std::isfinite(scaled) || frameTime < 0) {
        throw ArgumentOutOfRangeError("frameTime", "The frame time must be finite and not negative");
    }
    _deltaTime = scaled;
    _levelTime += static_cast<double>(scaled);
    _gameTime += static_cast<double>(scaled);
    ++_frameCount;
}

void FrameClock::RestartLevel() noexcept {
    _levelTime = 0;
    ++_restartCount;
}

} // namespace Tessvane::inline Platform
