#pragma once

#include "Platform/Core/FrameClock.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>

namespace Tessvane::inline Platform {

/// Ends at the task tick of the first later frame by which that much scaled game time has passed; never in the frame
/// that started it, even with 0. Delays that end at one tick do so in the order they were started.
///
/// The task faults with an `ArgumentOutOfRangeError` for a negative length, and with an `InvalidOperationError` when
/// there is no world.
Task<> Delay(std::int32_t milliseconds, CancellationToken token = {});

/// The running delays of a world, which owns and ticks it.
class TaskLoop {
public:
    explicit TaskLoop(const FrameClock& clock) noexcept;
    TaskLoop(const TaskLoop&) = delete;
    TaskLoop& operator=(const TaskLoop&) = delete;
    ~TaskLoop();

    /// Ends the delays that are due.
    void Tick();

    /// Frees every coroutine that is waiting now, for a delay or for anything else. Those that their destructors start
    /// are left.
    static void CancelAll() noexcept;

    /// For the rest of the loop's life, a new coroutine is cancelled before its first statement.
    static void RefuseNewTasks() noexcept;

    [[nodiscard]] static bool IsAnyWaiting() noexcept;

private:
    friend Task<> Delay(std::int32_t milliseconds, CancellationToken token);

    struct Timer;

    const FrameClock& _clock;
    Detail::IntrusiveList<Timer> _timers;
};

} // namespace Tessvane::inline Platform
