#pragma once

#include "Platform/Tasks/FireAndForget.h"
#include "Platform/Tasks/TaskState.h"

#include <memory>
#include <utility>

namespace Tessvane::inline Platform {

/// The result of an operation that may have to wait. Copies share one result. Main thread only.
///
///     Task<int> Countdown() {
///         co_await Delay(1000);
///         co_return 7;
///     }
///
/// - A coroutine starts at once, so its task is complete on return when nothing had to wait.
/// - An awaiter resumes inside the call that completes the task.
/// - A coroutine runs on whether or not its task is kept, so it must own what it needs after a wait: a `Ref` to its
///   component, its own copy of a text.
/// - A fault passes to the awaiter. One that nobody looks at goes to `UnobservedErrors` with the last copy of the task.
/// - Cancellation is not an exception. The awaiter of a cancelled task is freed where it stands, with its locals
///   destroyed, and its own task is cancelled in turn. The end of the world does the same to all that still wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    // Declared so that a move copies: there is no such thing as an empty task.
    Task(const Task&) = default;
    Task& operator=(const Task&) = default;

    [[nodiscard]] TaskStatus Status() const noexcept { return _state->Status(); }

    /// True once the task has ended, in whichever way.
    [[nodiscard]] bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }

    /// Never waits. Raises the task's fault, an `OperationCancelledError`, or an `InvalidOperationError` while the
    /// task is pending.
    T Result() const { return _state->Result(); } // NOLINT(modernize-use-nodiscard): also called to raise the fault

    /// Lets the task run on by itself; its fault goes to `UnobservedErrors`.
    void Forget() const { Watch(*this); }

private:
    friend Detail::Coroutine;
    friend Detail::TaskPromiseBase<T>;
    template <class U>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) noexcept : _state(std::move(state)) {}

    static FireAndForget Watch(Task task) { co_await task; }

    std::shared_ptr<Detail::TaskStateOf<T>> _state;
};

} // namespace Tessvane::inline Platform
