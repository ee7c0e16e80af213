#pragma once

#include <cstdint>

namespace Tessvane::inline Platform {

/// A world's time. It moves only at the top of a frame, so all hooks of one frame see the same values.
/// All times are in seconds, and scaled by the time scale.
class FrameClock {
public:
    /// Time since the level began; a level restart sets it to 0.
    [[nodiscard]] float LevelTime() const noexcept { return static_cast<float>(_levelTime); }

    /// Time since the world began; nothing sets it back.
    [[nodiscard]] double GameTime() const noexcept { return _gameTime; }

    /// The length of the current frame.
    [[nodiscard]] float DeltaTime() const noexcept { return _deltaTime; }

    /// The number of frames begun.
    [[nodiscard]] std::uint64_t FrameCount() const noexcept { return _frameCount; }

    /// The number of level restarts. Keep it beside a stored level time to tell whether that time is of this level.
    [[nodiscard]] std::uint64_t RestartCount() const noexcept { return _restartCount; }

    [[nodiscard]] float TimeScale() const noexcept { return _timeScale; }

    /// Acts from the next frame; 0 pauses. A negative or non-finite scale is an `ArgumentOutOfRangeError`.
    void SetTimeScale(float timeScale);

private:
    friend class World;

    void Advance(float frameTime);
    void RestartLevel() noexcept;

    // Summed in double precision: a float sum would drift by seconds within an hour of play.
    double _levelTime = 0;
    double _gameTime = 0;
    float _deltaTime = 0;
    float _timeScale = 1;
    std::uint64_t _frameCount = 0;
    std::uint64_t _restartCount = 0;
};

} // namespace Tessvane::inline Platform
