#include "Platform/Tasks/TaskState.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Immortal.h"
#include "Platform/Tasks/FireAndForget.h"

namespace Tessvane::inline Platform::Detail {
namespace {

/// The list that the innermost `WakeAll` is working through.
IntrusiveList<Coroutine>* beingWoken = nullptr;

IntrusiveList<Coroutine>& AllSuspended() noexcept {
    static Immortal<IntrusiveList<Coroutine>> suspended;
    return suspended.Value;
}

} // namespace

TaskState::~TaskState() {
    if (_fault && !_faultObserved) UnobservedErrors::Report(_fault);
}

void TaskState::Settle(TaskStatus status) noexcept {
    _status = status;
    IntrusiveList<Coroutine> ready;
    ready.TakeFrom(_awaiters);
    Coroutine::WakeAll(ready);
}

void TaskState::SettleOnExit(TaskStatus status) noexcept {
    _status = status;
    // A coroutine can only have awaiters if it has been suspended, and only `WakeAll` takes it on from there.
    if (!_awaiters.IsEmpty()) beingWoken->TakeFrom(_awaiters);
}

void TaskState::ThrowUnlessSucceeded() {
    switch (_status) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Pending: throw InvalidOperationError("The task has no result yet: await it.");
    case TaskStatus::Cancelled: throw OperationCancelledError("The task was cancelled.");
    case TaskStatus::Faulted: _faultObserved = true; std::rethrow_exception(_fault);
    }
}

// Never inlined: Clang before 17 may keep the locals of an inlined await_suspend in the frame that this frees.
[[gnu::noinline]] void Coroutine::SuspendOn(TaskState& awaited, std::coroutine_handle<> frame) noexcept {
    if (awaited.Status() == TaskStatus::Cancelled) {
        frame.destroy();
        return;
    }
    _frame = frame;
    _awaited = &awaited;
    awaited._awaiters.PushBack(_queueLink);
    AllSuspended().PushBack(_suspendedLink);
}

bool Coroutine::RefusesToStart = false;

// Never inlined, for the same reason.
[[gnu::noinline]] void Coroutine::Start::await_suspend(std::coroutine_handle<> frame) const noexcept {
    frame.destroy();
}

void Coroutine::WakeAll(IntrusiveList<Coroutine>& ready) noexcept {
    IntrusiveList<Coroutine>* const outer = std::exchange(beingWoken, &ready);
    while (Coroutine* coroutine = ready.PopFront()) {
        coroutine->_suspendedLink.Unlink();
        const TaskStatus status = coroutine->_awaited->Status();
        if (status == TaskStatus::Succeeded || status == TaskStatus::Faulted) {
            coroutine->_frame.resume();
        } else {
            coroutine->_frame.destroy();
        }
    }
    beingWoken = outer;
}

bool Coroutine::IsAnySuspended() noexcept {
    return !AllSuspended().IsEmpty();
}

void Coroutine::CancelAllSuspended() noexcept {
    IntrusiveList<Coroutine> suspended;
    suspended.TakeFrom(AllSuspended());
    IntrusiveList<Coroutine> ready;
    while (Coroutine* coroutine = suspended.PopFront()) {
        // What it waits for is still pending, so waking it frees it.
        ready.PushBack(coroutine->_queueLink);
        WakeAll(ready);
    }
}

} // namespace Tessvane::inline Platform::Detail
