#include "Platform/Tasks/TaskLoop.h"

#include "Platform/Core/Errors.h"

#include <limits>

namespace Tessvane::inline Platform {
namespace {

TaskLoop* currentLoop = nullptr;

// Frame times are floats, and 25 times 0.02f falls short of half a second by their rounding alone. Taking that much
// off a delay keeps it from lasting one frame longer than anyone would work out.
constexpr double SecondsPerMillisecond = 0.001 * (1 - double{std::numeric_limits<float>::epsilon()});

} // namespace

/// Lives in the frame of its `Delay`, and leaves the loop's list with it.
struct TaskLoop::Timer {
    Timer(TaskLoop& loop, std::int32_t milliseconds)
        : DueTime(loop._clock.GameTime() + milliseconds * SecondsPerMillisecond), StartFrame(loop._clock.FrameCount()) {
        loop._timers.PushBack(Link);
    }

    double DueTime;
    std::uint64_t StartFrame;
    CompletionSource<> Done;
    Detail::IntrusiveList<Timer>::Link Link{this};
};

Task<> Delay(std::int32_t milliseconds, CancellationToken token) {
    if (milliseconds < 0) throw ArgumentOutOfRangeError("milliseconds", "A delay cannot be negative");
    if (currentLoop == nullptr) throw InvalidOperationError("A delay needs a world to count its time.");

    TaskLoop::Timer timer(*currentLoop, milliseconds);
    const CancellationToken::Registration registration(token, timer.Done);
    const Task<> done = timer.Done.GetTask();
    co_await done;
}

TaskLoop::TaskLoop(const FrameClock& clock) noexcept : _clock(clock) {
    currentLoop = this;
}

TaskLoop::~TaskLoop() {
    currentLoop = nullptr;
    Detail::Coroutine::RefusesToStart = false;
}

void TaskLoop::Tick() {
    Detail::IntrusiveList<Timer> due;
    due.TakeFrom(_timers, [this](const Timer& timer) {
        return timer.StartFrame != _clock.FrameCount() && timer.DueTime <= _clock.GameTime();
    });
    while (Timer* timer = due.PopFront()) timer->Done.SetResult();
}

bool TaskLoop::IsAnyWaiting() noexcept {
    return Detail::Coroutine::IsAnySuspended();
}

void TaskLoop::CancelAll() noexcept {
    Detail::Coroutine::CancelAllSuspended();
}

void TaskLoop::RefuseNewTasks() noexcept {
    Detail::Coroutine::RefusesToStart = true;
}

} // namespace Tessvane::inline Platform
